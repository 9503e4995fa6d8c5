/*
 * Reads a plain-text list of texts and labels and answers whether something is on it. Parse adds
 * to what earlier calls stored, and the queries only look there, so it has to run first.
 */
#include "tools/lint/PlainList.h"

#include <fmt/format.h>

namespace zandrel::tools {

namespace {

bool Under(std::string_view path, std::string_view prefix) {
    // The slash keeps matches to whole names: \"Menu/Title\" holds \"Menu/Title/Icon\" but not
    // \"Menu/TitleBar\".
    return path == prefix ||
           (path.size() > prefix.size() && path.starts_with(prefix) && path[prefix.size()] == '/');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

void PlainList::Parse(std::string_view text, const std::string& source,
                      std::vector<std::string>& problems) {
    int lineNumber = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::string_view line = Trim(text.substr(0, newline));
        // A last line without a newline leaves the text empty, which ends the loop.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const auto space = line.find(' ');
        const std::string_view verb = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : Trim(line.substr(space + 1));
        if (rest.empty() || (verb != "text" && verb != "label")) {
            problems.push_back(fmt::format("{}:{}: expected 'text TEXT' or 'label TEMPLATE[:PATH]'",
                                           source, lineNumber));
            continue;
        }
        if (verb == "text") {
            texts_.emplace(rest);
            continue;
        }
        // The first colon splits: \"Shop:Panel/Buy\" gives template \"Shop\" and object
        // \"Panel/Buy\". Without one the object path stays empty, which KeepsLabel takes as the
        // whole template.
        const auto colon = rest.find(':');
        labels_.push_back({std::string(rest.substr(0, colon)),
                           colon == std::string_view::npos ? std::string()
                                                           : std::string(rest.substr(colon + 1))});
    }
}

bool PlainList::KeepsText(std::string_view text) const {
    return texts_.find(text) != texts_.end();
}

bool PlainList::KeepsLabel(std::string_view templatePath, std::string_view objectPath) const {
    for (const Label& l : labels_) {
        if (l.templatePath != templatePath) continue;
        if (l.objectPath.empty() || Under(objectPath, l.objectPath)) return true;
    }
    return false;
}

bool PlainList::KeepsLiveLabel(std::string_view scenePath) const {
    for (const Label& l : labels_) {
        // With no object path there is nothing to look for in a scene path.
        if (l.objectPath.empty()) continue;
        for (auto at = scenePath.find(l.objectPath); at != std::string_view::npos;
             at = scenePath.find(l.objectPath, at + 1)) {
            // A match must begin right after a slash: \"Panel/Buy\" is found in
            // \"Canvas/Panel/Buy/Text\" but not in \"Canvas/SubPanel/Buy\". A failed spot moves
            // the search on by one character.
            const bool starts = at > 0 && scenePath[at - 1] == '/';
            if (starts && Under(scenePath.substr(at), l.objectPath)) return true;
        }
    }
    return false;
}

}  // namespace zandrel::tools
