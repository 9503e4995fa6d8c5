#pragma once

#include <string>
#include <vector>

// The effect resources, the skybox textures and the area profiles, from two
// tables a reviewer can read:
//   assets/Effects/Effects.txt  one row per particle system or trail
//   assets/Effects/Areas.txt    one row per sky set and per area profile
// Written under an asset folder as Prefabs/Effects/<name>.tpl,
// Textures/Skies/<set>{Side,Up,Down}.png and Managers/Ambience.tpl, with
// Prefabs/Effects/Manifest.txt listing every file.
namespace zandrel::effectsgen {

struct Problems {
    std::vector<std::string> lines;
    bool empty() const { return lines.empty(); }
};

// Reads both tables and writes everything; the problems, one a line, name
// the table and row.
Problems Generate(const std::string& effectsTable, const std::string& areasTable,
                  const std::string& assetsDir);

}  // namespace zandrel::effectsgen
