#pragma once

#include <map>
#include <string>

#include "engine/Files.h"
#include "tools/ride/EndlessRider.h"

namespace zandrel::testing {

// The ride line of every piece in the source tree's piece table, by name.
inline std::map<std::string, tools::RideLine> TableLines() {
    const std::string path = std::string(ZANDREL_SOURCE_DIR) + "/assets/Endless/Pieces.txt";
    const auto text = engine::files::ReadAll(path);
    return text ? tools::EndlessRider::Lines(*text, path)
                : std::map<std::string, tools::RideLine>{};
}

}  // namespace zandrel::testing
