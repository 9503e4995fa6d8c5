#pragma once

#include <string>

#include "tools/meshkit/KitPalette.h"

// The kit's development scenes: one strip per layer with every shape of that
// layer in rows by depth (ridden things on the line, pickups and actors in
// front, props, vehicles, facades and the skyline behind), on the layer's
// ground, under its sky and light, with the skater on the line to judge
// against every background. Opened with `zandrel --scene Scenes/Test/Kit`
// (the three strips stacked, rooftops over streets over subways) or
// `--scene Scenes/Test/KitStreets` (and KitSubways, KitRooftops).
namespace zandrel::meshkit {

// "Scenes/Test/KitStreets", without the extension.
std::string ShowcasePath(Layer layer);
// "Scenes/Test/Kit".
std::string ShowcasePath();

std::string ShowcaseScene(Layer layer);
std::string ShowcaseOverview();

}  // namespace zandrel::meshkit
