#include "engine/render/SkinGroups.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Of the turn between a face and the line of sight, as a sine: a face
// nearer edge-on than this is kept, whatever rounding says of its side.
constexpr float kAwayMargin = 0.05f;
}  // namespace

void SkinGroups::Clear() {
    groups_.clear();
    members_.clear();
    vertices_.clear();
    indices_.clear();
}

bool SkinGroups::Add(int item, const Key& key, const MeshData& mesh, const Matrix4& model) {
    const std::size_t count = mesh.positions.size();
    if (count > kMaxVertices || mesh.indices.empty()) return false;
    if (std::any_of(mesh.indices.begin(), mesh.indices.end(),
                    [count](std::uint32_t i) { return i >= count; }))
        return false;
    // The last open gathering of the key: a full one is left for a new one.
    auto open = std::find_if(groups_.rbegin(), groups_.rend(), [&](const Group& g) {
        return g.key == key && static_cast<int>(g.members.size()) < palette_;
    });
    if (open == groups_.rend()) {
        groups_.push_back({key, {}, 0, 0});
        members_.emplace_back();
        open = groups_.rbegin();
    }
    const std::size_t g = static_cast<std::size_t>(groups_.rend() - open) - 1;
    groups_[g].members.push_back(item);
    members_[g].push_back({&mesh, model});
    return true;
}

bool SkinGroups::FacesAway(const Vector3& a, const Vector3& b, const Vector3& c,
                           const Vector3& eye) {
    const Vector3 n = glm::cross(b - a, c - a);
    const Vector3 toEye = eye - a;
    const float side = glm::dot(n, toEye);
    // Squared, to spare two roots a triangle.
    const float reach = kAwayMargin * kAwayMargin * glm::dot(n, n) * glm::dot(toEye, toEye);
    return side < 0.0f && std::isfinite(reach) && side * side > reach;
}

void SkinGroups::Finish(const Vector3& eye) {
    std::size_t kept = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (groups_[g].members.size() < 2) continue;
        if (kept != g) {
            groups_[kept] = std::move(groups_[g]);
            members_[kept] = std::move(members_[g]);
        }
        Group& group = groups_[kept];
        const std::vector<Member>& members = members_[kept];
        ++kept;
        group.firstIndex = static_cast<int>(indices_.size());
        // A mirroring matrix turns the winding round, and the renderer's
        // front face with it.
        for (std::size_t slot = 0; slot < members.size(); ++slot) {
            const MeshData& m = *members[slot].mesh;
            const Matrix4& model = members[slot].model;
            const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
            world_.resize(m.positions.size());
            for (std::size_t i = 0; i < m.positions.size(); ++i)
                world_[i] = Vector3(model * Vector4(m.positions[i], 1.0f));
            remap_.assign(m.positions.size(), -1);
            for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                const std::uint32_t* tri = &m.indices[t];
                const Vector3 &a = world_[tri[0]], &b = world_[tri[1]], &c = world_[tri[2]];
                if (!group.key.twoSided &&
                    (mirrored ? FacesAway(a, c, b, eye) : FacesAway(a, b, c, eye)))
                    continue;
                for (int k = 0; k < 3; ++k) {
                    std::int64_t& to = remap_[tri[k]];
                    if (to < 0) {
                        // As the upload of a mesh of its own has them.
                        const std::size_t i = tri[k];
                        const Vector3 n =
                            i < m.normals.size() ? m.normals[i] : Vector3(0.0f, 1.0f, 0.0f);
                        const Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2(0.0f);
                        to = static_cast<std::int64_t>(vertices_.size());
                        vertices_.push_back({m.positions[i], n, uv, static_cast<float>(slot)});
                    }
                    indices_.push_back(static_cast<std::uint32_t>(to));
                }
            }
        }
        group.indexCount = static_cast<int>(indices_.size()) - group.firstIndex;
    }
    groups_.resize(kept);
    members_.resize(kept);
}

}  // namespace engine
