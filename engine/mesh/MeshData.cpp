/*
 * Builds indexed triangle lists in which each added face brings its own vertices, so neighbouring
 * faces keep separate flat normals, and joins or inspects such lists. The adding methods grow
 * positions, normals and uvs in step and take the vertex count from before the insertion as the
 * base of the new indices.
 */
#include "engine/mesh/MeshData.h"

#include <cmath>

namespace engine {

namespace {
// The corner order decides the side: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping the
// last two gives (0,0,-1).
Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    return math::SafeNormalize(glm::cross(b - a, c - a));
}

// Far closer than a shade of light apart.
constexpr float kSameDirection = 1e-5f;

// Lengths are divided out, so (0,2,0) matches (0,1,0).
bool SameDirection(const Vector3& a, const Vector3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (!std::isfinite(la) || !std::isfinite(lb) || la <= 0.0f || lb <= 0.0f) return false;
    const Vector3 d = a / la - b / lb;
    return std::abs(d.x) <= kSameDirection && std::abs(d.y) <= kSameDirection &&
           std::abs(d.z) <= kSameDirection;
}
}  // namespace

// The normal comes from a, b and c alone, so d must lie in their plane. After 8 vertices the
// indices are 8 9 10 and 8 10 11.
void MeshData::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const Vector3 n = FaceNormal(a, b, c);
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), {a, b, c, d});
    normals.insert(normals.end(), {n, n, n, n});
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshData::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 n = FaceNormal(a, b, c);
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), {a, b, c});
    normals.insert(normals.end(), {n, n, n});
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {0, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshData::Append(const MeshData& other) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (std::uint32_t i : other.indices)
        indices.push_back(base + i);
}

bool MeshData::FacesAreFlat() const {
    auto normal = [&](std::uint32_t i) { return i < normals.size() ? normals[i] : math::kUp; };
    // One or two leftover indices are not looked at, and a mesh without triangles counts as flat.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) return false;
        const Vector3 n = normal(a);
        if (!SameDirection(n, normal(b)) || !SameDirection(n, normal(c))) return false;
    }
    return true;
}

}  // namespace engine
