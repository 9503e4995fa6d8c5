#pragma once

#include <optional>
#include <string_view>

#include "engine/mesh/MeshData.h"

namespace engine::primitives {

// Unit shapes inside the cube -0.5..0.5 on each axis, sized by the object's
// scale. Faces wind counter-clockwise seen from outside.
MeshData Box();
// A square on y = 0 facing up.
MeshData Plane();
// A ramp rising along +z from the bottom front edge to the top back edge.
MeshData Wedge();
// A concave quarter circle rising along +z from flat at the front to
// vertical at the back (a quarter pipe's transition).
MeshData QuarterPipe(int segments = 12);
// A cylinder along x (rails, poles turned upright), diameter 1, length 1.
MeshData Cylinder(int segments = 16);
// Steps rising along +z.
MeshData Stairs(int steps = 4);

// By name: "box", "plane", "wedge", "quarterpipe", "cylinder", "stairs".
std::optional<MeshData> ByName(std::string_view name);

}  // namespace engine::primitives
