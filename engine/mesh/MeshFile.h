#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/mesh/MeshData.h"

namespace engine {

// Authored models as text, one statement per line, so they diff well:
//
//   zmesh 1                                   first line: format and version
//   # a park bench                            comment
//   part box 0,0.45,0 1.6,0.1,0.4             a primitive (Primitives.h) at a position,
//   part cylinder 0,1,0 1,0.1,0.1 0,0,90        a scale and optional Euler degrees
//   v 0 0 0                                   a vertex: x y z
//   v 1 0 0  0 1 0  1 0                         or x y z nx ny nz u v
//   f 0 1 2                                   a triangle (or a quad: four indices);
//                                               indices count this file's v lines from 0
//
// Coordinates are the object's own units (+x right, +y up, +z forward), so
// the model is drawn at the object's scale. Faces wind like the primitives:
// cross(b - a, c - a) points out of the shape. Vertices without normals get
// the average of their faces' normals.
namespace meshfile {

// Logs "<source>:<line>: <problem>" for each bad line and skips it; none
// when nothing drawable is left.
std::optional<MeshData> Parse(std::string_view text, std::string_view source);
// The text form of a mesh (vertices with normals and uvs, then faces).
std::string Write(const MeshData& mesh);

}  // namespace meshfile
}  // namespace engine
