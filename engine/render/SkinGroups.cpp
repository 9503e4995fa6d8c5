#include "engine/render/SkinGroups.h"

#include <algorithm>

namespace engine {

void SkinGroups::Clear() {
    groups_.clear();
    meshes_.clear();
    vertices_.clear();
    indices_.clear();
}

bool SkinGroups::Add(int item, const Key& key, const MeshData& mesh) {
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
        meshes_.emplace_back();
        open = groups_.rbegin();
    }
    const std::size_t g = static_cast<std::size_t>(groups_.rend() - open) - 1;
    groups_[g].members.push_back(item);
    meshes_[g].push_back(&mesh);
    return true;
}

void SkinGroups::Finish() {
    std::size_t kept = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (groups_[g].members.size() < 2) continue;
        if (kept != g) {
            groups_[kept] = std::move(groups_[g]);
            meshes_[kept] = std::move(meshes_[g]);
        }
        Group& group = groups_[kept];
        const std::vector<const MeshData*>& meshes = meshes_[kept];
        ++kept;
        group.firstIndex = static_cast<int>(indices_.size());
        for (std::size_t slot = 0; slot < meshes.size(); ++slot) {
            const MeshData& m = *meshes[slot];
            const auto base = static_cast<std::uint32_t>(vertices_.size());
            for (std::size_t i = 0; i < m.positions.size(); ++i) {
                // As the upload of a mesh of its own has them.
                const Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3(0.0f, 1.0f, 0.0f);
                const Vector2 t = i < m.uvs.size() ? m.uvs[i] : Vector2(0.0f);
                vertices_.push_back({m.positions[i], n, t, static_cast<float>(slot)});
            }
            for (const std::uint32_t i : m.indices)
                indices_.push_back(base + i);
        }
        group.indexCount = static_cast<int>(indices_.size()) - group.firstIndex;
    }
    groups_.resize(kept);
    meshes_.resize(kept);
}

}  // namespace engine
