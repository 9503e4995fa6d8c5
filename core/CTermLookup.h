#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace zandrel {

// The localisation terms by key, in English, from "Localization/Terms".
// A small lookup until the term table with its languages takes over.
class CTermLookup {
public:
    explicit CTermLookup(const engine::Resources& resources);

    // The term's text; the key itself (logged) when the term is missing.
    std::string Get(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> terms_;
};

}  // namespace zandrel
