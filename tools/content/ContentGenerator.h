#pragma once

#include <string>
#include <string_view>
#include <vector>

// Everything the content generator writes under an asset folder: the
// endless pieces of the piece table, the shop scenery's street, the shared
// resources and the meshes they draw, then a manifest of the files
// (Models/Content/Manifest.txt); files an earlier run left that this one did
// not write are removed from the folders it owns.
namespace zandrel::content {

struct ContentResult {
    std::vector<std::string> problems;  // one a line; any means the content is not good
    std::size_t pieces = 0;
    std::size_t levels = 0;
    std::size_t templates = 0;
    std::size_t meshes = 0;
};

ContentResult WriteContent(const std::string& assetsDir, std::string_view table,
                           const std::string& tableSource);
// The same, and the career levels of the level table under CareerLevels/.
ContentResult WriteContent(const std::string& assetsDir, std::string_view table,
                           const std::string& tableSource, std::string_view levels,
                           const std::string& levelsSource);

// The piece rows' names, for a caller that wants to check them.
std::vector<std::string> TableNames(std::string_view table, const std::string& tableSource);

}  // namespace zandrel::content
