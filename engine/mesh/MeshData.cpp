#include "engine/mesh/MeshData.h"

namespace engine {

namespace {
Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    return math::SafeNormalize(glm::cross(b - a, c - a));
}
}  // namespace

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

}  // namespace engine
