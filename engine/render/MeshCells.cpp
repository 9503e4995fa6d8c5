/*
 * Groups a mesh's triangles by the grid cube holding their centroid and rewrites the index list so
 * each group is one contiguous run with a bounding sphere. Build clears the output, gets triangle
 * numbers per cube from Split, then copies each list's indices and calls AddCell. That call must
 * directly follow the copy, because a cell takes everything from `first` to the end of `indices`.
 * Vertices stay where they are, so the new indices still refer to the mesh's own positions.
 */
#include "engine/render/MeshCells.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

namespace {

using Key = std::tuple<int, int, int>;

Key KeyOf(const Vector3& p, float size) {
    // Floor, not truncation, keeps the cubes on either side of zero apart: with size 32, x = 5
    // gives 0 and x = -5 gives -1.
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
    if (triangles == 0) return;
    const std::vector<std::vector<std::uint32_t>> members = Split(mesh, triangles);
    // No lists means Split declined, one means every triangle shares a cube; either way the mesh's
    // order is kept, less any trailing indices that make no whole triangle.
    if (members.size() <= 1) {
        indices.assign(mesh.indices.begin(),
                       mesh.indices.begin() + static_cast<std::ptrdiff_t>(3 * triangles));
        AddCell(mesh, 0);
        return;
    }
    for (const std::vector<std::uint32_t>& list : members) {
        const std::size_t first = indices.size();
        for (std::uint32_t t : list)
            indices.insert(indices.end(), mesh.indices.begin() + 3 * t,
                           mesh.indices.begin() + 3 * t + 3);
        AddCell(mesh, first);
    }
}

std::vector<std::vector<std::uint32_t>> MeshCells::Split(const MeshData& mesh,
                                                         std::size_t triangles) const {
    std::vector<std::vector<std::uint32_t>> members;  // triangle numbers by cell
    // Written as !(cellSize > 0) so that NaN fails too. The index check guards the unchecked
    // position reads below.
    if (triangles < static_cast<std::size_t>(std::max(minTriangles, 1)) || !(cellSize > 0.0f) ||
        !std::isfinite(cellSize) || !IndicesInRange(mesh))
        return members;
    std::map<Key, std::size_t> cellOf;
    for (std::size_t t = 0; t < triangles; ++t) {
        const Vector3 centre =
            (mesh.positions[mesh.indices[3 * t]] + mesh.positions[mesh.indices[3 * t + 1]] +
             mesh.positions[mesh.indices[3 * t + 2]]) /
            3.0f;
        // The would-be value is the next free slot in `members`, so a new cube gets that number
        // and a known one keeps its own.
        const auto [it, added] = cellOf.try_emplace(KeyOf(centre, cellSize), members.size());
        if (added) members.emplace_back();
        members[it->second].push_back(static_cast<std::uint32_t>(t));
    }
    return members;
}

void MeshCells::AddCell(const MeshData& mesh, std::size_t first) {
    Cell cell;
    cell.first = static_cast<int>(first);
    cell.count = static_cast<int>(indices.size() - first);
    // Starting inverted leaves lo above hi when no index is valid, and the cell then keeps its
    // zero centre and radius.
    Vector3 lo(1e30f), hi(-1e30f);
    for (std::size_t n = first; n < indices.size(); ++n) {
        if (indices[n] >= mesh.positions.size()) continue;
        lo = glm::min(lo, mesh.positions[indices[n]]);
        hi = glm::max(hi, mesh.positions[indices[n]]);
    }
    if (lo.x <= hi.x) {
        cell.centre = (lo + hi) * 0.5f;
        for (std::size_t n = first; n < indices.size(); ++n) {
            if (indices[n] < mesh.positions.size())
                cell.radius =
                    std::max(cell.radius, glm::distance(mesh.positions[indices[n]], cell.centre));
        }
    }
    cells.push_back(cell);
}

}  // namespace engine
