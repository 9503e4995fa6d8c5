#include "engine/render/MeshCells.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

namespace {

using Key = std::tuple<int, int, int>;

Key KeyOf(const Vector3& p, float size) {
    const Vector3 k = glm::floor(p / size);
    const float limit = 1e9f;  // far-flung or broken positions share the outermost cell
    auto clamp = [&](float v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    return {clamp(k.x), clamp(k.y), clamp(k.z)};
}

bool IndicesInRange(const MeshData& mesh) {
    return std::all_of(mesh.indices.begin(), mesh.indices.end(),
                       [&](std::uint32_t i) { return i < mesh.positions.size(); });
}

}  // namespace

void MeshCells::Build(const MeshData& mesh) {
    indices.clear();
    cells.clear();
    const std::size_t triangles = mesh.indices.size() / 3;
    std::vector<std::vector<std::uint32_t>> members;  // triangle numbers by cell
    if (triangles >= static_cast<std::size_t>(std::max(minTriangles, 1)) && cellSize > 0.0f &&
        std::isfinite(cellSize) && IndicesInRange(mesh)) {
        std::map<Key, std::size_t> cellOf;
        for (std::size_t t = 0; t < triangles; ++t) {
            const Vector3 centre =
                (mesh.positions[mesh.indices[3 * t]] + mesh.positions[mesh.indices[3 * t + 1]] +
                 mesh.positions[mesh.indices[3 * t + 2]]) /
                3.0f;
            const auto [it, added] = cellOf.try_emplace(KeyOf(centre, cellSize), members.size());
            if (added) members.emplace_back();
            members[it->second].push_back(static_cast<std::uint32_t>(t));
        }
    }
    if (triangles == 0) return;
    if (members.size() <= 1) {
        members.assign(1, std::vector<std::uint32_t>(triangles));
        for (std::size_t t = 0; t < triangles; ++t)
            members[0][t] = static_cast<std::uint32_t>(t);
    }
    for (const std::vector<std::uint32_t>& list : members) {
        Cell cell;
        cell.first = static_cast<int>(indices.size());
        Vector3 lo(1e30f), hi(-1e30f);
        for (std::uint32_t t : list) {
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t i = mesh.indices[3 * t + k];
                indices.push_back(i);
                if (i >= mesh.positions.size()) continue;
                lo = glm::min(lo, mesh.positions[i]);
                hi = glm::max(hi, mesh.positions[i]);
            }
        }
        cell.count = static_cast<int>(indices.size()) - cell.first;
        if (lo.x <= hi.x) {
            cell.centre = (lo + hi) * 0.5f;
            for (std::size_t n = static_cast<std::size_t>(cell.first); n < indices.size(); ++n) {
                if (indices[n] < mesh.positions.size())
                    cell.radius = std::max(cell.radius,
                                           glm::distance(mesh.positions[indices[n]], cell.centre));
            }
        }
        cells.push_back(cell);
    }
}

}  // namespace engine
