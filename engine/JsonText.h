#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::jsontext {

// Nothing the game stores or reads nests more than a few levels: a deeper
// document is damaged or hostile.
inline constexpr int kMaxDepth = 64;
// Nor does any object of it hold more than a few hundred members (a save's
// record about a hundred); a wider one is hostile.
inline constexpr std::size_t kMaxMembers = 10000;

// Parses `text` without exceptions, in time linear in its length. A text
// that is not JSON, that nests deeper than kMaxDepth or that holds an object
// of more than kMaxMembers members gives a discarded value, and `problem`
// says which.
nlohmann::json Parse(std::string_view text, std::string* problem = nullptr);
// The same, keeping the members in their written order.
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* problem = nullptr);

}  // namespace engine::jsontext
