#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zandrel::tools {

// The game's layers, from the bottom: a file may include its own layer and
// those below. Each layer is a list of path prefixes under the source root:
// a folder ("world/") or the start of a file's name ("core/CGame."); the
// longest prefix that matches a path names its layer.
struct Layer {
    std::string name;
    std::vector<std::string> prefixes;
};

// Reads every `#include "folder/..."` of the game's sources and judges it
// against the layers. An include upward is a problem unless the list of the
// upward includes still present holds it (one "file -> header" a line, "#"
// starts a comment); an entry of that list no include needs is a problem too,
// so the list can only shrink.
class LayerCheck {
public:
    // The game's own table (engine; the rules; presentation; the pages; the
    // root and the programs).
    static const std::vector<Layer>& GameLayers();
    // The folders whose sources are read.
    static const std::vector<std::string>& GameFolders();

    explicit LayerCheck(std::vector<Layer> layers = GameLayers()) : layers_(std::move(layers)) {}

    // Fills the list of allowed upward includes; each line it cannot read is a problem.
    void ReadList(std::string_view text, const std::string& source);
    // Checks every .h and .cpp under `root`/`folder` for each of `folders`,
    // then reports the list's entries no include used.
    void CheckTree(const std::filesystem::path& root, const std::vector<std::string>& folders);
    // Checks one file's text; `path` is relative to the source root ("world/level/CLevel.cpp").
    void CheckFile(const std::string& path, std::string_view text);
    // The list's entries no checked include used, as problems.
    void ReportStale();

    // -1 when no layer holds `path`.
    int LayerOf(std::string_view path) const;

    const std::vector<std::string>& problems() const { return problems_; }
    int includes() const { return includes_; }        // of a header in a layer
    int crossFolder() const { return crossFolder_; }  // between two game folders above the engine
    int upward() const { return upward_; }            // upward, listed or not
    int listed() const { return static_cast<int>(list_.size()); }

private:
    using Entry = std::pair<std::string, std::string>;  // file, header

    std::vector<Layer> layers_;
    std::map<Entry, bool> list_;  // entry -> used by an include
    std::vector<std::string> problems_;
    int includes_ = 0;
    int crossFolder_ = 0;
    int upward_ = 0;
};

}  // namespace zandrel::tools
