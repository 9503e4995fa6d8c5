#pragma once

#include <map>
#include <string>

#include "engine/Files.h"
#include "tools/content/PieceTable.h"
#include "tools/ride/EndlessRider.h"

namespace zandrel::testing {

// The ride line of every piece in the source tree's piece table, by name.
inline std::map<std::string, tools::RideLine> TableLines() {
    const std::string path = std::string(ZANDREL_SOURCE_DIR) + "/assets/Endless/Pieces.txt";
    std::map<std::string, tools::RideLine> lines;
    const auto text = engine::files::ReadAll(path);
    if (!text) return lines;
    for (auto& row : content::ParsePieceTable(*text, path).rows)
        lines.emplace(row.name, std::move(row.ride));
    return lines;
}

}  // namespace zandrel::testing
