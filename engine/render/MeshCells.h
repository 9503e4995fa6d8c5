#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/mesh/MeshData.h"

namespace engine {

// A large mesh's triangles grouped by the cube of space their centre lies
// in, so a view can skip the groups outside it. A merged street of
// scenery is hundreds of metres long and the camera sees a few cells of
// it; a software renderer transforms and sets up every triangle it is
// given, on the game's thread.
class MeshCells {
public:
    struct Cell {
        int first = 0;  // index into `indices`; three per triangle
        int count = 0;
        Vector3 centre{0.0f};  // bounding sphere of its triangles, in the mesh's space
        float radius = 0.0f;
    };

    float cellSize = 32.0f;  // metres a side
    int minTriangles = 512;  // a smaller mesh stays one cell: each cell drawn is a draw call

    // The mesh's indices in cell order, cells in the order their first
    // triangle comes in the mesh (a batch merged near things first keeps
    // that), triangles in a cell in their own order. A mesh too small or
    // too compact to split gives one cell.
    void Build(const MeshData& mesh);

    std::vector<std::uint32_t> indices;
    std::vector<Cell> cells;

private:
    // The mesh's triangle numbers by cell; empty when it is not to be split.
    std::vector<std::vector<std::uint32_t>> Split(const MeshData& mesh,
                                                  std::size_t triangles) const;
    // A cell of `indices` from `first` to the end, with its bounding sphere.
    void AddCell(const MeshData& mesh, std::size_t first);
};

}  // namespace engine
