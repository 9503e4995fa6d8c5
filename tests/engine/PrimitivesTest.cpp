#include <gtest/gtest.h>

#include "engine/mesh/Primitives.h"

namespace {

// Every face of a closed unit shape points away from the centre of the cube,
// and every vertex lies inside it.
TEST(Primitives, UnitShapesFaceOutwards) {
    for (const char* name : {"box", "wedge", "quarterpipe", "cylinder", "stairs"}) {
        const auto mesh = engine::primitives::ByName(name);
        ASSERT_TRUE(mesh) << name;
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        EXPECT_EQ(mesh->positions.size(), mesh->normals.size());
        double signedVolume = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto& a = mesh->positions[mesh->indices[i]];
            const auto& b = mesh->positions[mesh->indices[i + 1]];
            const auto& c = mesh->positions[mesh->indices[i + 2]];
            signedVolume += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
        EXPECT_GT(signedVolume, 0.0) << name << " winds inwards";
        for (const auto& p : mesh->positions) {
            EXPECT_LE(std::fabs(p.x), 0.5f + 1e-5f) << name;
            EXPECT_LE(std::fabs(p.y), 0.5f + 1e-5f) << name;
            EXPECT_LE(std::fabs(p.z), 0.5f + 1e-5f) << name;
        }
    }
    EXPECT_FALSE(engine::primitives::ByName("teapot"));
}

TEST(Primitives, VolumesMatchTheirShapes) {
    auto volume = [](const engine::MeshData& m) {
        double v = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            v += glm::dot(m.positions[m.indices[i]], glm::cross(m.positions[m.indices[i + 1]],
                                                                m.positions[m.indices[i + 2]])) /
                 6.0;
        }
        return v;
    };
    EXPECT_NEAR(volume(engine::primitives::Box()), 1.0, 1e-5);
    EXPECT_NEAR(volume(engine::primitives::Wedge()), 0.5, 1e-5);
    EXPECT_NEAR(volume(engine::primitives::Stairs(4)), (1 + 2 + 3 + 4) / 16.0, 1e-5);
    EXPECT_NEAR(volume(engine::primitives::QuarterPipe(64)), 1.0 - 3.14159265 / 4, 1e-3);
    EXPECT_NEAR(volume(engine::primitives::Cylinder(64)), 3.14159265 / 4, 2e-3);
}

}  // namespace
