#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::jsontext {

// Nothing the game stores or reads nests more than a few levels: a deeper
// document is damaged or hostile.
inline constexpr int kMaxDepth = 64;

// Parses `text` without exceptions. A text that is not JSON, or that nests
// deeper than kMaxDepth, gives a discarded value, and `problem` says which.
nlohmann::json Parse(std::string_view text, std::string* problem = nullptr);
// The same, keeping the members in their written order.
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* problem = nullptr);

}  // namespace engine::jsontext
