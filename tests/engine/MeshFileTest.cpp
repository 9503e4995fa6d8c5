// Authored mesh files: parts and hand-made faces, bad lines, the round trip.
#include <gtest/gtest.h>

#include "engine/BuildPaths.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/mesh/MeshFile.h"
#include "engine/mesh/Primitives.h"

namespace {

using engine::meshfile::Parse;
using engine::meshfile::Write;

TEST(MeshFile, PartsAndFacesBuildOneMeshWithOutwardNormals) {
    const auto mesh = Parse(
        "zmesh 1\n"
        "# a box and a square\n"
        "part box 0,1,0 2,2,2\n"
        "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\n"
        "f 0 3 2 1\n",
        "square.mesh");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangleCount(), engine::primitives::Box().triangleCount() + 2);
    EXPECT_NEAR(mesh->normals.back().y, 1.0f, 1e-5);  // cross(b - a, c - a) faces up
    float top = -1e9f;
    for (const auto& p : mesh->positions)
        top = std::max(top, p.y);
    EXPECT_NEAR(top, 2.0f, 1e-5);  // the part is placed and scaled

    // The authored test model parses cleanly.
    engine::LogCapture log;
    const auto bench =
        engine::files::ReadAll(engine::build::AssetsDir() + "/Models/Test/Bench.mesh");
    ASSERT_TRUE(bench);
    EXPECT_TRUE(Parse(*bench, "Bench.mesh"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MeshFile, BadLinesAreLoggedWithTheirLineAndSkipped) {
    engine::LogCapture log;
    const auto mesh = Parse(
        "zmesh 1\n"
        "part sphere 0,0,0 1,1,1\n"  // 2: no such primitive
        "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
        "v 1 x 0\n"  // 6: not a number
        "f 0 1 9\n"  // 7: no vertex 9
        "f 0 2 1\n"
        "spline 1 2 3\n",  // 9: unknown
        "bad.mesh");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangleCount(), 1u);
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("bad.mesh:2:"));
    EXPECT_TRUE(log.Contains("bad.mesh:6:"));
    EXPECT_TRUE(log.Contains("bad.mesh:7:"));
    EXPECT_TRUE(log.Contains("bad.mesh:9:"));

    EXPECT_FALSE(Parse("v 0 0 0\n", "noheader.mesh"));
    EXPECT_FALSE(Parse("zmesh 1\nv 0 0 0\n", "nofaces.mesh"));
    EXPECT_FALSE(Parse("", "empty.mesh"));
}

TEST(MeshFile, WrittenMeshesReadBackTheSame) {
    const engine::MeshData original = engine::primitives::QuarterPipe(6);
    const auto back = Parse(Write(original), "pipe.mesh");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->indices, original.indices);
    ASSERT_EQ(back->positions.size(), original.positions.size());
    for (std::size_t i = 0; i < original.positions.size(); ++i) {
        EXPECT_NEAR(glm::distance(back->positions[i], original.positions[i]), 0.0f, 1e-5);
        EXPECT_NEAR(glm::distance(back->normals[i], original.normals[i]), 0.0f, 1e-5);
        EXPECT_NEAR(glm::distance(back->uvs[i], original.uvs[i]), 0.0f, 1e-5);
    }
}

}  // namespace
