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

// The parsed form the content tools store beside a text mesh, "<name>.meshb",
// so the game reads a mesh without parsing its text. Little-endian: the tag
// "zmeshb1\n", the vertex and index counts (uint32 each), then the positions,
// normals and uvs (floats) and the indices (uint32), nothing after.
inline constexpr const char* kBinaryExtension = ".meshb";
std::string WriteBinary(const MeshData& mesh);
// Logs "<source>: <problem>" and gives none unless `bytes` is exactly that
// form: its tag, sizes that match its counts, finite numbers, indices within
// the vertices, whole triangles, at least one.
std::optional<MeshData> ReadBinary(std::string_view bytes, std::string_view source);
// The stored form of a text mesh: exactly what parsing the text gives.
std::optional<std::string> BinaryOf(std::string_view text, std::string_view source);
// The mesh of the text file `path` (".mesh"): its parsed form beside it when
// that was written after the text and reads cleanly, else the text parsed.
std::optional<MeshData> ReadFile(const std::string& path);

}  // namespace meshfile
}  // namespace engine
