#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Triangles with per-vertex normals and texture coordinates; shared by the
// renderer (drawing) and physics (mesh colliders).
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;  // three per triangle

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Adds a flat quad a-b-c-d (counter-clockwise seen from its front).
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    void Append(const MeshData& other);
    // Whether each triangle's three normals point the same way (a missing
    // normal points up), so light worked out at its corners is the light at
    // each of its pixels. A zero or non-finite normal, or an index past the
    // vertices, is not flat.
    bool FacesAreFlat() const;
};

}  // namespace engine
