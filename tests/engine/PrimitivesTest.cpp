/*
 * Checks the generated unit shapes by geometry instead of by stored vertex lists. Winding and size
 * both come from one sum, the signed volumes of the tetrahedra that each triangle forms with the
 * origin. The last test changes copies of these meshes to find where FacesAreFlat stops calling a
 * mesh flat.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/mesh/Primitives.h"

namespace {

// Every face of a closed unit shape points away from the centre of the cube,
// and every vertex lies inside it.
TEST(Primitives, UnitShapesFaceOutwards) {
    for (const char* name : {"box", "wedge", "quarterpipe", "cylinder", "stairs"}) {
        const auto mesh = engine::primitives::ByName(name);
        ASSERT_TRUE(mesh) << name;
        // The loop below reads indices in threes, so a leftover index would send it past the end.
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        EXPECT_EQ(mesh->positions.size(), mesh->normals.size());
        double signedVolume = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto& a = mesh->positions[mesh->indices[i]];
            const auto& b = mesh->positions[mesh->indices[i + 1]];
            const auto& c = mesh->positions[mesh->indices[i + 2]];
            // A triangle and the origin span a tetrahedron of volume a·(b×c)/6, positive when the
            // triangle winds counter-clockwise seen from the side away from the origin. Over a
            // closed mesh the sum is the enclosed volume, and it turns negative if the whole mesh
            // is wound inwards.
            signedVolume += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
        EXPECT_GT(signedVolume, 0.0) << name << " winds inwards";
        for (const auto& p : mesh->positions) {
            // The small allowance is for float rounding on vertices that lie on the cube's faces.
            EXPECT_LE(std::fabs(p.x), 0.5f + 1e-5f) << name;
            EXPECT_LE(std::fabs(p.y), 0.5f + 1e-5f) << name;
            EXPECT_LE(std::fabs(p.z), 0.5f + 1e-5f) << name;
        }
    }
    // An unknown name gives an empty result, not a default shape.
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
    // Four steps, each a quarter deep and 1/4, 2/4, 3/4 and 4/4 high, add up to 10/16 = 0.625.
    EXPECT_NEAR(volume(engine::primitives::Stairs(4)), (1 + 2 + 3 + 4) / 16.0, 1e-5);
    // A unit cube less a quarter cylinder of radius 1, about 0.2146.
    EXPECT_NEAR(volume(engine::primitives::QuarterPipe(64)), 1.0 - 3.14159265 / 4, 1e-3);
    // Facets fall short of the true circle. A 64-sided prism inscribed in radius 0.5 has a volume
    // of about 0.78414, some 0.00126 below π/4, which 2e-3 allows and 1e-3 would not.
    EXPECT_NEAR(volume(engine::primitives::Cylinder(64)), 3.14159265 / 4, 2e-3);
}

// A mesh is flat where each triangle's normals agree (within far less than a
// shade of light): the shapes made of planes are, the round barrel is not,
// and a normal that cannot be lit or an index past the vertices is not.
TEST(Primitives, FlatShapesAreToldFromSmoothOnes) {
    using engine::MeshData;
    using Change = std::function<void(MeshData&)>;
    // An empty change leaves the shape as generated. The two turned corners bracket the tolerance:
    // 1e-6 still counts as flat, 1e-3 does not. Only direction matters, so a doubled normal
    // passes.
    const struct {
        const char* name;
        const char* shape;
        Change change;
        bool flat;
    } cases[] = {
        {"box", "box", {}, true},
        {"plane", "plane", {}, true},
        {"wedge", "wedge", {}, true},
        {"stairs", "stairs", {}, true},
        {"quarter pipe's facets", "quarterpipe", {}, true},
        {"round barrel", "cylinder", {}, false},
        {"no normals, all up", "box", [](MeshData& m) { m.normals.clear(); }, true},
        {"a corner a millionth off", "box",
         [](MeshData& m) { m.normals[0] = glm::normalize(m.normals[0] + engine::Vector3(1e-6f)); },
         true},
        {"a corner a thousandth off", "box",
         [](MeshData& m) { m.normals[0] = glm::normalize(m.normals[0] + engine::Vector3(1e-3f)); },
         false},
        {"a normal twice as long", "box", [](MeshData& m) { m.normals[0] *= 2.0f; }, true},
        {"a zero normal", "plane", [](MeshData& m) { m.normals.assign(4, engine::Vector3(0.0f)); },
         false},
        {"a normal not a number", "plane",
         [](MeshData& m) { m.normals[2].y = std::numeric_limits<float>::quiet_NaN(); }, false},
        {"an index past the vertices", "plane", [](MeshData& m) { m.indices[4] = 99; }, false},
    };
    for (const auto& c : cases) {
        // Works on a fresh copy, so one case's change can't reach the next.
        MeshData mesh = *engine::primitives::ByName(c.shape);
        // Calling an empty std::function throws, hence the test first.
        if (c.change) c.change(mesh);
        EXPECT_EQ(mesh.FacesAreFlat(), c.flat) << c.name;
    }
}

}  // namespace
