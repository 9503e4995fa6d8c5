// A large mesh's triangles grouped by place: every triangle kept once, each
// cell's sphere holding its triangles, and meshes too small, too compact or
// with a broken index left whole in their own order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/mesh/Primitives.h"
#include "engine/render/MeshCells.h"

namespace {

using engine::MeshCells;
using engine::MeshData;
using engine::Vector3;

// `count` unit boxes `step` metres apart along x, clear of the cell
// boundaries at 0.
MeshData Row(int count, float step) {
    MeshData row;
    for (int i = 0; i < count; ++i) {
        MeshData box = engine::primitives::Box();
        for (Vector3& p : box.positions)
            p += Vector3(1.0f + static_cast<float>(i) * step, 1.0f, 1.0f);
        row.Append(box);
    }
    return row;
}

std::vector<std::array<std::uint32_t, 3>> Triangles(const std::vector<std::uint32_t>& indices) {
    std::vector<std::array<std::uint32_t, 3>> out;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        out.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return out;
}

TEST(MeshCells, ALongMeshSplitsByPlaceKeepingEveryTriangleOnceInsideItsCell) {
    const MeshData row = Row(100, 4.0f);  // 1200 triangles over 400 m
    MeshCells cells;
    cells.Build(row);

    ASSERT_GE(cells.cells.size(), 400u / 32u);
    auto before = Triangles(row.indices), after = Triangles(cells.indices);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);

    int next = 0;
    for (const MeshCells::Cell& cell : cells.cells) {
        EXPECT_EQ(cell.first, next) << "cells follow each other in the index buffer";
        next = cell.first + cell.count;
        EXPECT_LE(cell.radius, cells.cellSize * 1.8f);
        for (int i = cell.first; i < cell.first + cell.count; ++i)
            EXPECT_LE(glm::distance(row.positions[cells.indices[i]], cell.centre),
                      cell.radius + 1e-4f);
    }
    EXPECT_EQ(next, static_cast<int>(cells.indices.size()));
    // Cells come in the order of their first triangle: along the row here.
    for (std::size_t i = 1; i < cells.cells.size(); ++i)
        EXPECT_LT(cells.cells[i - 1].centre.x, cells.cells[i].centre.x);
}

TEST(MeshCells, WhatIsNotWorthSplittingStaysOneCellInItsOwnOrder) {
    MeshData broken = Row(100, 4.0f);
    broken.indices[7] = static_cast<std::uint32_t>(broken.positions.size());
    const struct {
        std::string what;
        MeshData mesh;
    } cases[] = {
        {"too few triangles", Row(40, 10.0f)},
        {"all in one cell", Row(100, 0.1f)},
        {"an index past the vertices", broken},
    };
    for (const auto& c : cases) {
        MeshCells cells;
        cells.Build(c.mesh);
        ASSERT_EQ(cells.cells.size(), 1u) << c.what;
        EXPECT_EQ(cells.indices, c.mesh.indices) << c.what;
        EXPECT_EQ(cells.cells[0].count, static_cast<int>(c.mesh.indices.size())) << c.what;
    }
    MeshCells none;
    none.Build(MeshData{});
    EXPECT_TRUE(none.cells.empty());
}

}  // namespace
