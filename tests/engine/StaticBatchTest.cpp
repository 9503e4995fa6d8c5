// Static scenery merged by material: the merged meshes hold the same
// triangles in the same places, the originals stop drawing and come back
// when the subtree goes, colliders stay.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineComponents.h"
#include "engine/SceneObject.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StaticBatch.h"
#include "support/TestWorld.h"

namespace {

using engine::MeshRenderer;
using engine::StaticBatch;
using engine::Vector3;

struct ParkBatch : ::testing::Test {
    zandrel::testing::TestWorld w;
    // Initialised from the world, so w has to stay declared above it.
    engine::RenderSystem& render = *w->GetSystem<engine::RenderSystem>();
    engine::SceneObject* park = nullptr;
    std::vector<MeshRenderer*> renderers;

    void SetUp() override {
        // Registered before Instantiate, so that the prefab's component types are known when it is
        // built.
        engine::RegisterEngineComponents(w->resources().registry());
        park = w->resources().Instantiate("Prefabs/Test/Park");
        ASSERT_NE(park, nullptr);
        // Away from the origin, a merged mesh left in world space or placed twice would not match
        // the originals.
        park->transform().SetPosition({3.0f, -1.0f, 2.0f});  // the batch's space is the park's
        renderers = park->GetComponentsInChildren<MeshRenderer>();
        // Keeps the tests from passing on a nearly empty prefab, and makes the accesses to the
        // first renderers below valid.
        ASSERT_GT(renderers.size(), 10u);
    }
};

// Every triangle's corners in world space, sorted, for comparing two sets.
std::vector<Vector3> WorldCorners(const engine::MeshData& mesh, const engine::Matrix4& m) {
    // One point for each index, so a vertex shared by several triangles is repeated and the size
    // is three times the number of triangles.
    std::vector<Vector3> out;
    for (std::uint32_t i : mesh.indices)
        out.push_back(Vector3(m * engine::Vector4(mesh.positions[i], 1.0f)));
    return out;
}
// Every point of `a` has one of `b` within a millimetre.
bool Covered(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    // Works in one direction only and is true for an empty `a`, so callers ask both ways and
    // compare sizes too. Each point may be checked against all others, which is fine for a small
    // prefab.
    return std::all_of(a.begin(), a.end(), [&](const Vector3& p) {
        return std::any_of(b.begin(), b.end(),
                           [&](const Vector3& q) { return glm::distance(p, q) < 1e-3f; });
    });
}

TEST_F(ParkBatch, MergesByMaterialWithTheSameTrianglesInTheSamePlaces) {
    // Gathered while the originals still draw, each through its own matrix, as the reference for
    // the merged meshes.
    std::vector<Vector3> before;
    for (const MeshRenderer* r : renderers) {
        const auto corners = WorldCorners(*r->mesh, r->transform().localToWorldMatrix());
        before.insert(before.end(), corners.begin(), corners.end());
    }
    const std::size_t drawnBefore = render.meshRenderers().size();

    auto& batch = park->AddComponent<StaticBatch>();
    EXPECT_FALSE(batch.merged());  // waits until the subtree is in place
    w.Frames(1);
    ASSERT_TRUE(batch.merged());
    EXPECT_EQ(batch.mergedRenderers(), renderers.size());
    // Merged originals are disabled and so leave the render system's list, which shrinks by
    // exactly their number.
    EXPECT_EQ(render.meshRenderers().size(), drawnBefore - renderers.size());
    for (const MeshRenderer* r : renderers)
        EXPECT_FALSE(r->enabled()) << r->gameObject().name();

    // One part per colour here (no textures, one layer), each counted once.
    std::vector<engine::Vector4> colours;
    // Colour alone decides the grouping here, so the number of distinct colours is the number of
    // parts to expect.
    for (const MeshRenderer* r : renderers) {
        if (std::find(colours.begin(), colours.end(), r->color) == colours.end())
            colours.push_back(r->color);
    }
    ASSERT_EQ(batch.parts().size(), colours.size());
    int sources = 0;
    std::vector<Vector3> after;
    for (const StaticBatch::Part& part : batch.parts()) {
        sources += part.sources;
        // A part's vertices are in the park's space, so a single matrix takes all of them to the
        // world.
        const auto corners = WorldCorners(*part.mesh, park->transform().localToWorldMatrix());
        after.insert(after.end(), corners.begin(), corners.end());
    }
    EXPECT_EQ(sources, static_cast<int>(renderers.size()));
    // Coverage alone would miss a dropped or doubled triangle whose corners coincide with others;
    // the equal count catches that.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(Covered(before, after));
    EXPECT_TRUE(Covered(after, before));

    // The colliders are the park's as they were.
    for (const auto* c : park->GetComponentsInChildren<engine::MeshCollider>())
        EXPECT_TRUE(c->isActiveAndEnabled());
    // Brings the moved transforms into the physics before the cast. The ray starts above the
    // park's position and goes straight down, with a mask that holds bit 9 alone.
    w->GetSystem<engine::PhysicsSystem>()->SyncTransforms();
    engine::RaycastHit hit;
    EXPECT_TRUE(w->GetSystem<engine::PhysicsSystem>()->Raycast({3.0f, 5.0f, 2.0f}, {0, -1, 0},
                                                               20.0f, 1u << 9, hit));
}

TEST_F(ParkBatch, DeactivatingOrDestroyingGivesTheOriginalsBack) {
    auto& batch = park->AddComponent<StaticBatch>();
    w.Frames(1);
    ASSERT_TRUE(batch.merged());

    park->SetActive(false);
    // No frame is run in between: deactivating gives the originals back at once, while merging
    // again after activation takes a frame.
    EXPECT_FALSE(batch.merged());
    EXPECT_TRUE(batch.parts().empty());
    // Asks for enabled() alone, since under an inactive park no renderer is active whatever its
    // own flag says.
    for (const MeshRenderer* r : renderers)
        EXPECT_TRUE(r->enabled());
    EXPECT_TRUE(render.staticBatches().empty());

    park->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(batch.merged());
    EXPECT_EQ(batch.mergedRenderers(), renderers.size());

    // One piece of scenery going on its own: merged anew without it.
    w->Destroy(renderers.front()->gameObject());
    // The batch notices a missing piece during the frame, so the count is read only after one has
    // run.
    w.Frames(1);
    EXPECT_EQ(batch.mergedRenderers(), renderers.size() - 1);
    renderers[1]->gameObject().SetActive(false);
    w.Frames(1);
    EXPECT_EQ(batch.mergedRenderers(), renderers.size() - 2);
    renderers[1]->gameObject().SetActive(true);  // back as a renderer of its own
    EXPECT_TRUE(renderers[1]->isActiveAndEnabled());

    // The batch removed alone: everything draws by itself again.
    w->Destroy(batch);
    w.Frames(1);
    // Starts at 1 because the first renderer was destroyed above and its pointer must not be
    // followed.
    for (std::size_t i = 1; i < renderers.size(); ++i)
        EXPECT_TRUE(renderers[i]->isActiveAndEnabled()) << renderers[i]->gameObject().name();

    // The whole subtree going takes its batch along.
    park->AddComponent<StaticBatch>();
    w.Frames(1);
    ASSERT_EQ(render.staticBatches().size(), 1u);
    w->Destroy(*park);
    w.Frames(1);
    EXPECT_TRUE(render.staticBatches().empty());
    // The park held all the renderers of this world, so none may be left.
    EXPECT_TRUE(render.meshRenderers().empty());
}

TEST(StaticBatch, BakesMirroringAndTilingAndLeavesBlendedRenderersAlone) {
    zandrel::testing::TestWorld w;
    engine::SceneObject& root = w->CreateObject("Scenery");
    // With the root turned, baking has to bring positions and normals into the root's space, not
    // just copy them.
    root.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto add = [&](const char* name, Vector3 scale, engine::Vector4 color) -> MeshRenderer& {
        engine::SceneObject& o = w->CreateObject(name, &root.transform());
        o.transform().SetPosition({2.0f, 0.0f, 0.0f});
        o.transform().SetLocalScale(scale);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = std::make_shared<engine::MeshData>(engine::primitives::Box());
        r.color = color;
        r.tiling = {4.0f, 2.0f};
        return r;
    };
    add("Mirrored", {-2.0f, 1.0f, 1.0f}, {1, 1, 1, 1});
    // An alpha of 0.5 makes this one blended, so it stays out of the batch and goes on drawing by
    // itself.
    MeshRenderer& glass = add("Glass", {1.0f, 1.0f, 1.0f}, {1, 1, 1, 0.5f});
    auto& batch = root.AddComponent<StaticBatch>();
    // Called directly, so the test needs no frame.
    batch.Merge();

    ASSERT_EQ(batch.parts().size(), 1u);
    EXPECT_TRUE(glass.isActiveAndEnabled());
    const engine::MeshData& m = *batch.parts()[0].mesh;
    // Summed over a closed mesh, these products give six times the signed volume, positive when
    // triangles wind outwards. The box scaled by -2, 1, 1 has volume 2; without swapping the
    // winding for the mirroring the result would be -2. The box's offset cancels out.
    double volume = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        volume += glm::dot(m.positions[m.indices[i]], glm::cross(m.positions[m.indices[i + 1]],
                                                                 m.positions[m.indices[i + 2]]));
    }
    EXPECT_NEAR(volume / 6.0, 2.0, 1e-4) << "a mirrored box must still wind outwards";
    // The tiling is baked into the coordinates: a box's range of 0 to 1 becomes 0 to 4 and 0 to 2.
    float maxU = 0, maxV = 0;
    for (const auto& uv : m.uvs) {
        maxU = std::max(maxU, uv.x);
        maxV = std::max(maxV, uv.y);
    }
    EXPECT_FLOAT_EQ(maxU, 4.0f);
    EXPECT_FLOAT_EQ(maxV, 2.0f);
    // The uneven scale stretches normals, so they must be brought back to unit length when baked.
    for (const Vector3& n : m.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

}  // namespace
