// The menu's fixed views against the shop scenery of the game's scene: each
// shop view stands inside the shop and frames the model's node, and nothing
// of the street in front stands inside the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/camera/CCameraManager.h"
#include "support/GameWorld.h"

namespace {

using engine::Vector3;
using zandrel::testing::GameWorld;
using M = zandrel::CCameraManager;

// The shop's inside in world units: the scenery stands 40 m left of the origin.
const Vector3 kShopMin{-36.3f, 0.0f, 4.6f};
// Both tests share this box, 24.6 m wide, 4.6 m high and 19.4 m deep. If the shop scenery moves,
// these two corners have to move with it.
const Vector3 kShopMax{-11.7f, 4.6f, 24.0f};

// The comparisons are strict, so a point exactly on a wall, such as x = -11.7, counts as outside.
bool Inside(const Vector3& p, const Vector3& lo, const Vector3& hi) {
    return p.x > lo.x && p.y > lo.y && p.z > lo.z && p.x < hi.x && p.y < hi.y && p.z < hi.z;
}

TEST(MenuViews, TheShopViewsStandInTheShopAndFrameTheModel) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    zandrel::CGame& game = g.game();
    M& camera = *game.CameraManager;
    struct Row {
        M::eCameraState state;
        engine::Transform* node;
    };
    // The consumables view has no node of its own here: it is checked against the outfits node, as
    // the outfits view is.
    const Row rows[] = {{M::CAM_MAINMENU, game.skateshop.SkateshopMainNode.get()},
                        {M::CAM_SHOPCONSUMABLES, game.skateshop.SkateshopOutfitsNode.get()},
                        {M::CAM_SHOPOUTFITS, game.skateshop.SkateshopOutfitsNode.get()},
                        {M::CAM_SHOPTRICKS, game.skateshop.SkateshopTricksNode.get()},
                        {M::CAM_SHOPINFO, game.skateshop.SkateshopInfoNode.get()}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        ASSERT_NE(r.node, nullptr);
        // The position is read straight after this call with no frame run between, so the view has
        // to be in place at once.
        camera.MenuCamera(r.state, 0.0f);
        const Vector3 at = camera.CameraTransform->position();
        EXPECT_TRUE(Inside(at, kShopMin, kShopMax)) << at.x << " " << at.y << " " << at.z;
        // The model's middle, a metre up, well inside the picture.
        const Vector3 seen =
            camera.GameCamera->WorldToViewportPoint(r.node->position() + Vector3(0, 1, 0));
        // Depth is checked apart from x and y, because a point behind the camera can still project
        // to coordinates inside the picture.
        EXPECT_GT(seen.z, 1.0f);
        EXPECT_TRUE(seen.x > 0.15f && seen.x < 0.85f && seen.y > 0.1f && seen.y < 0.9f)
            << seen.x << " " << seen.y;
    }
}

TEST(MenuViews, NothingOfTheStreetStandsInsideTheShop) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    engine::SceneObject& shop = *g.game().skateshop.SkateshopObject;
    engine::Transform* scenery = shop.transform().Find(
        "static/buildings/SkateshopStreet (Clone)/"
        "static/buildings/SkateshopScenery (Clone)");
    // The loop below dereferences this pointer, so a changed path or name has to end the test
    // here.
    ASSERT_NE(scenery, nullptr);
    int checked = 0;
    for (const engine::MeshRenderer* r : shop.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Transform& t = r->transform();
        // The scenery is the shop's own interior and belongs inside the box. A renderer without a
        // mesh has no vertices to measure.
        if (t.IsChildOf(*scenery) || !r->mesh) continue;
        // The limits start inverted so that the first vertex sets both.
        Vector3 lo(1e9f), hi(-1e9f);
        for (const Vector3& p : r->mesh->positions) {
            // Every vertex goes through the transform, so the box fits a turned or scaled mesh in
            // world space, on the same axes as the shop's box.
            lo = glm::min(lo, t.TransformPoint(p));
            hi = glm::max(hi, t.TransformPoint(p));
        }
        ++checked;
        // Two boxes overlap when their ranges cross on all three axes. A bench reaching from z = 2
        // to z = 4 fails hi.z > 4.6 and so stands clear, whatever its x and y are.
        const bool overlaps = lo.x < kShopMax.x && hi.x > kShopMin.x && lo.y < kShopMax.y &&
                              hi.y > kShopMin.y && lo.z < kShopMax.z && hi.z > kShopMin.z;
        EXPECT_FALSE(overlaps) << t.gameObject().name() << " " << lo.x << ".." << hi.x << ", "
                               << lo.z << ".." << hi.z;
    }
    // Without this count the test would also pass if the loop had found no street meshes at all.
    EXPECT_GT(checked, 5) << "the street's benches, lamps and ground";
}

}  // namespace
