/*
 * Loads a tab-separated term table into a map at construction and answers lookups from that map
 * alone; without the resource each lookup falls back to its key.
 */
#include "core/CTermLookup.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace zandrel {

CTermLookup::CTermLookup(const engine::Resources& resources) {
    const auto text = resources.LoadText("Localization/Terms");
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    std::getline(in, line);  // the heading: Key, English, ...
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto keyEnd = line.find('\t');
        if (keyEnd == std::string::npos) continue;
        const auto textEnd = line.find('\t', keyEnd + 1);
        // Without a second tab textEnd is npos, and the count stays large enough to take the rest
        // of the line. emplace keeps the first of two equal keys.
        terms_.emplace(line.substr(0, keyEnd), line.substr(keyEnd + 1, textEnd - keyEnd - 1));
    }
}

std::string CTermLookup::Get(std::string_view key) const {
    if (auto it = terms_.find(key); it != terms_.end()) return it->second;
    engine::Log::Errorf("# # # MISSING TERM: {} !!!", key);
    return std::string(key);
}

}  // namespace zandrel
