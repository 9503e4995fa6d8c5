// Skin pieces that draw alike gathered into one draw each: in the order
// added, no more than the palette holds, a piece alone left to its own
// call, and the triangles that surely face away from the eye left out with
// the vertices only they use.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "engine/mesh/Primitives.h"
#include "engine/render/SkinGroups.h"

namespace {

using engine::Matrix4;
using engine::MeshData;
using engine::SkinGroups;
using engine::Vector3;

const MeshData kBox = engine::primitives::Box();
const Matrix4 kStill(1.0f);

SkinGroups::Key Look(unsigned texture, bool twoSided = true) {
    SkinGroups::Key k;
    k.texture = texture;
    k.twoSided = twoSided;
    return k;
}

TEST(SkinGroups, PiecesThatLookAlikeShareADrawInTheirOrderUpToThePalette) {
    SkinGroups groups(2);
    // Looks 1, 2, 1, 1, 2, 3: the third 1 finds the first gathering full,
    // and it and the 3 are alone.
    const unsigned looks[] = {1, 2, 1, 1, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(groups.Add(i, Look(looks[i]), kBox, kStill));
    groups.Finish(Vector3(0.0f, 0.0f, -10.0f));

    ASSERT_EQ(groups.groups().size(), 2u);
    EXPECT_EQ(groups.groups()[0].members, (std::vector<int>{0, 2}));
    EXPECT_EQ(groups.groups()[1].members, (std::vector<int>{1, 4}));
    // Drawn from both sides: every triangle and vertex, the second piece's
    // indices moved past the first's vertices and its vertices in slot 1.
    const auto& g = groups.groups()[1];
    EXPECT_EQ(g.firstIndex, 72);
    EXPECT_EQ(g.indexCount, 72);
    ASSERT_EQ(groups.vertices().size(), 4u * 24u);
    ASSERT_EQ(groups.indices().size(), 144u);
    EXPECT_EQ(groups.indices()[36], 24u + kBox.indices[0]);
    EXPECT_EQ(groups.vertices()[24].slot, 1.0f);
    EXPECT_EQ(groups.vertices()[24].position, kBox.positions[0]);
    EXPECT_EQ(groups.vertices()[47].normal, kBox.normals[23]);
    EXPECT_EQ(groups.vertices()[47].uv, kBox.uvs[23]);

    groups.Clear();
    EXPECT_TRUE(groups.groups().empty());
    EXPECT_TRUE(groups.vertices().empty());
}

TEST(SkinGroups, MeshesTooLargeOrBrokenAreLeftOutAndMissingNormalsPointUp) {
    SkinGroups groups(8);
    MeshData large;
    large.positions.resize(SkinGroups::kMaxVertices + 1);
    large.indices = {0, 1, 2};
    MeshData broken = kBox;
    broken.indices.back() = 24;
    EXPECT_FALSE(groups.Add(0, Look(1), large, kStill));
    EXPECT_FALSE(groups.Add(1, Look(1), broken, kStill));
    EXPECT_FALSE(groups.Add(2, Look(1), MeshData{}, kStill));

    MeshData bare;
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare.indices = {0, 1, 2};
    EXPECT_TRUE(groups.Add(3, Look(1), bare, kStill));
    EXPECT_TRUE(groups.Add(4, Look(1), bare, kStill));
    groups.Finish(Vector3(0.0f, 0.0f, -10.0f));
    ASSERT_EQ(groups.groups().size(), 1u);
    EXPECT_EQ(groups.groups()[0].members, (std::vector<int>{3, 4}));
    ASSERT_EQ(groups.vertices().size(), 6u);
    EXPECT_EQ(groups.vertices()[4].normal, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(groups.vertices()[4].uv, engine::Vector2(0.0f));
}

// A unit box seen from in front of its -z face, culled from one side.
TEST(SkinGroups, OnlyFacesSurelyTurnedAwayAreLeftOut) {
    const Vector3 eye(0.0f, 0.0f, -3.0f);
    const struct {
        const char* name;
        Matrix4 model;
        int triangles;  // of each box
    } cases[] = {
        {"still: the near face", kStill, 2},
        {"mirrored along x: still the near face", glm::scale(kStill, Vector3(-1, 1, 1)), 2},
        {"turned 45 degrees: two faces", glm::rotate(kStill, glm::radians(45.0f), {0, 1, 0}), 4},
        {"moved up past the eye: the near and bottom faces",
         glm::translate(kStill, Vector3(0.0f, 2.0f, 0.0f)), 4},
    };
    for (const auto& c : cases) {
        SkinGroups groups(4);
        groups.Add(0, Look(1, false), kBox, c.model);
        groups.Add(1, Look(1, false), kBox, c.model);
        groups.Finish(eye);
        ASSERT_EQ(groups.groups().size(), 1u) << c.name;
        EXPECT_EQ(groups.groups()[0].indexCount, 2 * 3 * c.triangles) << c.name;
        // The faces' corners are their own: four for each face kept.
        EXPECT_EQ(groups.vertices().size(), 2u * 2u * c.triangles) << c.name;
    }

    // Edge-on, or nearly: kept, whatever rounding says of its side.
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);  // faces +z
    EXPECT_FALSE(SkinGroups::FacesAway(a, b, c, {0.3f, 0.3f, 5.0f}));
    EXPECT_TRUE(SkinGroups::FacesAway(a, b, c, {0.3f, 0.3f, -5.0f}));
    EXPECT_FALSE(SkinGroups::FacesAway(a, b, c, {40.0f, 0.3f, 0.0f}));
    EXPECT_FALSE(SkinGroups::FacesAway(a, b, c, {40.0f, 0.3f, -0.5f}));
    EXPECT_TRUE(SkinGroups::FacesAway(a, b, c, {40.0f, 0.3f, -10.0f}));
}

}  // namespace
