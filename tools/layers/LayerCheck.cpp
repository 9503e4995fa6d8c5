/*
 * Checks that source files include only headers of their own layer or a lower one, apart from
 * listed exceptions. Paths are mapped to a layer by prefix, and an include is upward when the
 * header's layer number is greater than the file's. ReadList must run before the files are
 * checked, because CheckFile looks up each upward include in that list and marks the entry it
 * finds as used. CheckTree gathers the files, checks them in sorted order and then reports entries
 * left unmarked. Problems and counts pile up in members across calls.
 */
#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zandrel::tools {

namespace {

// '\r' is included so that lines of CRLF files compare like others. The result is a view into s
// and lives no longer than its text.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The part before the first slash: "skater/tricks/Flip.h" gives "skater". A path without a slash
// gives an empty view, which isGameFolder rejects.
std::string_view folderOf(std::string_view path) {
    const auto slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// The quoted path of an `#include "..."` line; empty for any other line.
std::string_view includedPath(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '#') return {};
    // Trimmed again because blanks may stand between '#' and "include".
    line = trim(line.substr(1));
    constexpr std::string_view kInclude = "include";
    if (!line.starts_with(kInclude)) return {};
    line = trim(line.substr(kInclude.size()));
    // Headers in angle brackets end here, so system and library includes are not judged.
    if (line.size() < 2 || line.front() != '"') return {};
    const auto close = line.find('"', 1);
    if (close == std::string_view::npos) return {};
    return line.substr(1, close - 1);
}

// The folders of the game itself, between which a include counts as crossing
// (the engine below them and the programs above are left out of the count).
bool isGameFolder(std::string_view folder) {
    return folder != "engine" && folder != "app" && folder != "tools" && !folder.empty();
}

// Files too large for a source are skipped rather than read whole.
constexpr std::uintmax_t kMaxSourceBytes = 4u << 20;

}  // namespace

// The order is the rule: a layer's index is its height, from engine at 0 to root at 4, so moving
// an entry changes what may include what. The dot ending prefixes such as "core/CGame." makes them
// match CGame.h and CGame.cpp but not a file like CGameState.h.
const std::vector<Layer>& LayerCheck::GameLayers() {
    static const std::vector<Layer> layers = {
        {"engine", {"engine/"}},
        // The base of core/ (save, XML, resources, news) is every core/ file
        // the root's prefixes below do not claim.
        {"rules", {"skater/", "world/", "progression/", "economy/", "core/"}},
        {"presentation", {"presentation/"}},
        {"pages", {"ui/", "screens/"}},
        {"root",
         {"core/CGame.", "core/DLoadingSteps.", "core/DRunCalls.", "core/GameComponents.", "app/",
          "tools/"}},
    };
    return layers;
}

// Folder names in the form CheckTree takes them, relative to the root and without a slash.
const std::vector<std::string>& LayerCheck::GameFolders() {
    static const std::vector<std::string> folders = {
        "engine",      "core",    "skater", "world",   "presentation",
        "progression", "economy", "ui",     "screens", "app"};
    return folders;
}

// The longest matching prefix wins, whatever the order of layers. "core/CGame.h" matches "core/"
// (5 characters, rules) and "core/CGame." (11, root), so it belongs to root. -1 means no prefix
// matches, and callers leave such paths out of the layer rule.
int LayerCheck::LayerOf(std::string_view path) const {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        for (const std::string& prefix : layers_[i].prefixes) {
            if (path.starts_with(prefix) && prefix.size() > bestLength) {
                best = static_cast<int>(i);
                bestLength = prefix.size();
            }
        }
    }
    return best;
}

void LayerCheck::ReadList(std::string_view text, const std::string& source) {
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // When no line break is left, end is npos and substr takes the rest, so a last line
        // without one is still read.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = trim(line);
        if (line.empty()) continue;
        const auto arrow = line.find("->");
        const std::string where = source + ":" + std::to_string(number);
        if (arrow == std::string_view::npos) {
            problems_.push_back(where + ": expected \"file -> header\"");
            continue;
        }
        Entry entry{std::string(trim(line.substr(0, arrow))),
                    std::string(trim(line.substr(arrow + 2)))};
        if (entry.first.empty() || entry.second.empty()) {
            problems_.push_back(where + ": expected \"file -> header\"");
            continue;
        }
        const int from = LayerOf(entry.first);
        const int to = LayerOf(entry.second);
        // An exception makes sense only for an include the rule would forbid. Entries within a
        // layer, downward, or with a path in no layer are reported and not stored.
        if (from < 0 || to < 0 || to <= from) {
            problems_.push_back(where + ": " + entry.first + " -> " + entry.second +
                                " is not an upward include; remove the entry");
            continue;
        }
        // The false stored with the entry means not used yet. A repeat leaves the first entry in
        // place.
        if (!list_.emplace(std::move(entry), false).second) {
            problems_.push_back(where + ": entry listed twice");
        }
    }
}

// The path must be relative to the source root with forward slashes, since it is matched against
// the layer prefixes and the listed files as text.
void LayerCheck::CheckFile(const std::string& path, std::string_view text) {
    const int from = LayerOf(path);
    if (from < 0) return;
    const std::string_view fromFolder = folderOf(path);
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        const std::string_view header = includedPath(line);
        if (header.empty()) continue;
        const int to = LayerOf(header);
        // A header written without a known folder in front, such as "Local.h", has no layer, so it
        // is neither judged nor counted.
        if (to < 0) continue;
        ++includes_;
        // This count is about folders, not layers: skater/ including world/ crosses folders though
        // both are in rules. It forbids nothing.
        if (folderOf(header) != fromFolder && isGameFolder(fromFolder) &&
            isGameFolder(folderOf(header))) {
            ++crossFolder_;
        }
        // For example, a file in skater/ (layer 1) including a header in ui/ (layer 3) goes on
        // from here, while the reverse stops. Listed exceptions are counted as upward too.
        if (to <= from) continue;
        ++upward_;
        const auto listed = list_.find(Entry{path, std::string(header)});
        if (listed != list_.end()) {
            // Marks the entry as still needed, which keeps ReportStale from reporting it.
            listed->second = true;
            continue;
        }
        problems_.push_back(path + ":" + std::to_string(number) + " -> " + std::string(header) +
                            ": " + layers_[from].name + " may not include " + layers_[to].name);
    }
}

void LayerCheck::CheckTree(const std::filesystem::path& root,
                           const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) {
        std::error_code ec;
        const std::filesystem::path top = root / folder;
        // A folder that is missing or cannot be examined is passed over without a problem.
        if (!std::filesystem::is_directory(top, ec)) continue;
        // The error_code forms keep the walk from throwing on file system errors; an error while
        // advancing ends the walk of this folder, and the next one still runs.
        for (auto it = std::filesystem::recursive_directory_iterator(top, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string extension = it->path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            if (it->file_size(ec) > kMaxSourceBytes || ec) continue;
            // generic_string gives forward slashes on Windows as well, which the prefixes in
            // GameLayers need.
            paths.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
        }
    }
    // Directory order is unspecified, so sorting keeps the problems in the same order from run to
    // run.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        std::ifstream in(root / path, std::ios::binary);
        if (!in) {
            problems_.push_back(path + ": cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        CheckFile(path, text.str());
    }
    // Has to come after the last file, when the used marks are complete. An entry whose file lies
    // outside the given folders is reported as stale, so pass the folders the list covers.
    ReportStale();
}

void LayerCheck::ReportStale() {
    for (const auto& [entry, used] : list_) {
        if (used) continue;
        problems_.push_back(entry.first + " -> " + entry.second +
                            ": listed, but no such include remains; remove the entry");
    }
}

}  // namespace zandrel::tools
