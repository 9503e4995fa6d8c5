/*
 * Puts a camera manager on a small test world and checks where the camera ends up in follow, menu,
 * trigger, crate and continue views. A test places the skater by hand, usually calls Follow to
 * snap to a known start, then asks for a view and runs fixed steps of 0.02 s, in which the rig's
 * stepper calls UpdateCamera. Those steps do not call UpdatePlatform, so tests that need the rig
 * to follow call it themselves. Follow views keep the camera a child of the rig and are checked by
 * local position; override views detach it and are checked in world space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraRig.h"
#include "engine/Log.h"
#include "engine/ui/UiText.h"
#include "presentation/camera/CCameraManager.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using zandrel::CCameraManager;
using zandrel::CCameraNode;
using zandrel::CSkater;
using zandrel::Xyzw;
using zandrel::testing::CameraRig;
using M = CCameraManager;

// The tolerance bounds the straight-line distance between the points, not each component on its
// own.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    return glm::distance(a, b) < tolerance;
}
// Orientations, whatever the sign.
float Degrees(const Quaternion& a, const Quaternion& b) {
    // The tables hold rotations that are not unit length, such as (0, 0.2, 0, 1) with length 1.02,
    // so both sides are normalised before the angle is taken.
    return engine::math::Angle(CCameraNode::Normalised(a), CCameraNode::Normalised(b));
}

TEST(CameraMoves, AMoveOfTheDefaultLengthEasesToTheMirroredNode) {
    CameraRig r;
    r.Place({5, 0, 0});
    r.Follow();
    const Vector3 from = r.cam().localPosition();
    EXPECT_TRUE(Near(from, {0, 1.25f, -7})) << "the snap puts the camera at the node";
    EXPECT_TRUE(Near(r.rig().position(), {5, 0, 0})) << "and the rig on the skater";

    r.skater.horizontalDirection = -1;
    // A length of -1 asks for the default of 2 s. The skater's speedIndex is still 0 here, so it
    // is the state passed in that picks the tier 2 node, while the skater's direction picks its
    // mirror image.
    r.camera.SetState(M::CAM_TIER2, -1.0f, false);
    const Vector3 to{0, 1.25f, -10};
    const Quaternion mirrored = Xyzw(0, 0.2f, 0, -1);
    // A quarter of the way in time gives 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the distance, so z
    // goes from -7 to about -7.47.
    r.Steps(25);  // 0.5 s of 2: smoothstep gives 0.15625
    EXPECT_TRUE(Near(r.cam().localPosition(), from + (to - from) * 0.15625f, 2e-3f));
    r.Steps(25);  // 1 s of 2: half
    EXPECT_TRUE(Near(r.cam().localPosition(), from + (to - from) * 0.5f, 2e-3f))
        << r.cam().localPosition().z;
    r.Steps(49);
    EXPECT_FALSE(r.camera.atDestination) << "still moving at 1.98 s";
    r.Steps(2);
    EXPECT_TRUE(r.camera.atDestination);
    EXPECT_EQ(r.cam().localPosition(), to) << "an arrival is exact";
    EXPECT_LT(Degrees(r.cam().localRotation(), mirrored), 1e-3f);
    EXPECT_EQ(r.camera.overrideMoveTime, -1.0f);
}

TEST(CameraMoves, ASnapAndAGivenLength) {
    CameraRig r;
    r.Place({0, 0, 0});
    r.Follow();
    r.Place({20, 3, 1}, 2, 1);
    // No step runs between this call and the checks, so a length of 0 has to place both camera and
    // rig inside SetState itself.
    r.camera.SetState(M::CAM_TIER3, 0.0f, false);
    EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -13));
    EXPECT_TRUE(Near(r.rig().position(), {20, 3, 1}));
    EXPECT_TRUE(r.camera.atDestination);

    r.skater.speedIndex = 0;
    r.camera.SetState(M::CAM_TIER1, 0.75f, false);
    // 0.75 s is 37.5 steps, so the move is still open after 37 and has to be over after 39.
    r.Steps(37);
    EXPECT_FALSE(r.camera.atDestination) << "0.74 s of 0.75";
    r.Steps(2);
    EXPECT_TRUE(r.camera.atDestination);
    EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -7));
}

TEST(CameraMoves, AMoveInterruptedStartsAgainFromWhereTheCameraIs) {
    CameraRig r;
    r.Place({0, 0, 0});
    r.Follow();
    // Tier 3 lies at z -13, so 50 steps, half of the default 2 s, bring the camera from -7 to
    // about -10.
    r.camera.SetState(M::CAM_TIER3, -1.0f, false);
    r.Steps(50);
    const Vector3 halfway = r.cam().localPosition();
    EXPECT_NEAR(halfway.z, -10.0f, 2e-2f);
    // The new move takes its start from the current position, not from the node it was leaving, so
    // the picture does not jump. Half of its 1 s then gives (-10 - 7) / 2 = -8.5.
    r.camera.SetState(M::CAM_TIER1, 1.0f, false);
    EXPECT_EQ(r.camera.startPosition, halfway);
    r.Steps(25);
    EXPECT_NEAR(r.cam().localPosition().z, (halfway.z - 7.0f) / 2.0f, 2e-2f) << "half of 1 s";
    r.Steps(27);
    EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -7));
}

TEST(CameraMoves, WallPlantAndWallDropWindowsShortenEveryMove) {
    struct Case {
        CSkater::eSkaterState state;
        float asked;
        int stepsToArrive;  // the first whole step past the window's length
    };
    // The window's length replaces the one asked for in both directions: a wall plant cuts 2 s to
    // about 1 s but also stretches 0.75 s to it, and a wall drop gives about 0.4 s. Rolling opens
    // no window and keeps its 0.75 s.
    const Case cases[] = {{CSkater::SKATER_WALLPLANT, 0.75f, 51},
                          {CSkater::SKATER_WALLPLANT, 2.0f, 51},
                          {CSkater::SKATER_WALLDROP, 2.0f, 21},
                          {CSkater::SKATER_ROLLING, 0.75f, 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " " << c.asked);
        CameraRig r;
        r.Place({0, 0, 0});
        r.Follow();
        r.skater.SkaterState = c.state;
        r.camera.SetState(M::CAM_TIER2, c.asked, false);
        // Brackets the arrival within two steps: for a wall plant it is open at 0.98 s and done at
        // 1.02 s, even where 0.75 s was asked.
        r.Steps(c.stepsToArrive - 2);
        EXPECT_FALSE(r.camera.atDestination);
        r.Steps(2);
        EXPECT_TRUE(r.camera.atDestination);
    }
    // The next move in another state closes the window: the default again.
    CameraRig r;
    r.Place({0, 0, 0});
    r.Follow();
    r.skater.SkaterState = CSkater::SKATER_WALLPLANT;
    r.camera.SetState(M::CAM_TIER2, -1.0f, false);
    EXPECT_GT(r.camera.wallplantUpdateEndTime, 0.0f);
    r.skater.SkaterState = CSkater::SKATER_AIR;
    r.camera.SetState(M::CAM_TIER3, -1.0f, false);
    // -100 marks a closed window.
    EXPECT_EQ(r.camera.wallplantUpdateEndTime, -100.0f);
    // 1.96 s is long past a wall plant window but short of the 2 s default, so a window left open
    // would already have ended this move.
    r.Steps(98);
    EXPECT_FALSE(r.camera.atDestination);
}

TEST(CameraMoves, VertAndExitVertFollowTheSpeedTier) {
    CameraRig r;
    r.Place({0, 0, 0}, 1);
    r.Follow();
    // Unlike the tier states, CAM_VERT and CAM_EXITVERT name no tier, so the manager reads
    // speedIndex. It counts from 0: index 1 picks the tier 2 nodes.
    r.camera.SetState(M::CAM_VERT, 0.0f, false);
    EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -10)) << "normal's vert node at speed 2";
    r.skater.horizontalDirection = -1;
    r.camera.ChangeProfile(M::CLOSEFSGRIND, M::CAM_EXITVERT, 0.0f, false);
    EXPECT_EQ(r.cam().localPosition(), Vector3(1.33f, 1.22f, -5.65f)) << "its tier 2, leftwards";
    // An index outside the three tiers has no node, and the camera then stays where it was instead
    // of moving to an empty one.
    r.skater.speedIndex = 5;
    r.camera.SetState(M::CAM_VERT, 0.0f, false);
    EXPECT_EQ(r.cam().localPosition(), Vector3(1.33f, 1.22f, -5.65f)) << "no such tier: kept";
}

TEST(CameraRigFollow, ExactAlongXLaggingInHeightAndDepth) {
    CameraRig r;
    r.Place({0, 0, 0});
    r.Follow();
    // One call closes 40 % of the gap in height and 20 % in depth: 0.4 * 10 = 4 and 0.2 * 5 = 1.
    // The second call works on the rest, 4 + 0.4 * 6 = 6.4 and 1 + 0.2 * 4 = 1.8.
    r.camera.UpdatePlatform({3, 10, 5});
    EXPECT_TRUE(Near(r.rig().position(), {3, 4, 1}));
    r.camera.UpdatePlatform({3, 10, 5});
    EXPECT_TRUE(Near(r.rig().position(), {3, 6.4f, 1.8f})) << "40 % of what is left";
    r.w->clock().SetTimeScale(0.2f);
    // The time scale of 0.2 multiplies both rates. The target leaves gaps of 10 and 5, so height
    // gains 0.08 * 10 = 0.8 and depth 0.04 * 5 = 0.2, while x still follows in full.
    r.camera.UpdatePlatform({7, 16.4f, 6.8f});
    EXPECT_TRUE(Near(r.rig().position(), {7, 7.2f, 2.0f})) << "8 % and 4 % in slow motion";

    r.camera.FreezeCamera();
    r.camera.UpdatePlatform({50, 0, 0});
    EXPECT_TRUE(Near(r.rig().position(), {7, 7.2f, 2.0f})) << "frozen";
    // CAM_TIER1 is already the current state, so it is the call that ends the freeze, not a
    // different value.
    r.camera.SetState(M::CAM_TIER1, -1.0f, false);
    r.camera.UpdatePlatform({50, 0, 0});
    EXPECT_EQ(r.rig().position().x, 50.0f) << "any state change lifts the freeze";
}

TEST(CameraLookAt, TurnsInPlaceThenMovesLookingAtTheSkater) {
    CameraRig r;
    r.Place({0, 0, 0});
    r.Follow();
    // The last argument asks for a look-at move, which has two phases: the camera first turns
    // towards the skater, and once atLookAt is set it travels to the node.
    r.camera.SetState(M::CAM_TIER3, 1.0f, true);
    r.Steps(5);
    EXPECT_FALSE(r.camera.atLookAt);
    EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -7)) << "the turn does not move it";
    r.Steps(6);
    EXPECT_TRUE(r.camera.atLookAt);
    r.Steps(60);
    EXPECT_TRUE(r.camera.atDestination);
    EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -13));
    const Vector3 toSkater = glm::normalize(r.skater.transform().position() - r.cam().position());
    EXPECT_GT(glm::dot(r.cam().forward(), toSkater), 0.9999f);
    // Seen from z -13, this shift changes the downward angle from about 5.5 to 4.2 degrees. A
    // camera that stopped turning on arrival would score about 0.99975 and miss the limit.
    r.Place({0, 0, 4});
    r.Steps(1);
    const Vector3 still = glm::normalize(r.skater.transform().position() - r.cam().position());
    EXPECT_GT(glm::dot(r.cam().forward(), still), 0.9999f) << "and keeps looking after arriving";
}

TEST(CameraViews, MenuViewsDetachAndKeepTheRunsState) {
    CameraRig r;
    r.Place({10, 0, 0});
    r.Follow();
    r.rig().SetPosition({10, 0, 0});
    // Coming from a follow view the 1 s is ignored and the camera jumps, since it leaves the rig
    // for a place elsewhere in the world. The perks state shares the outfits node.
    r.camera.MenuCamera(M::CAM_SHOPPERKS, 1.0f);
    EXPECT_EQ(r.camera.cameraProfile, M::OVERRIDE);
    EXPECT_EQ(r.cam().parent(), nullptr);
    EXPECT_TRUE(Near(r.cam().position(), r.data().ShopOutfitsNode.Position)) << "a snap";
    EXPECT_EQ(r.camera.CameraState, M::CAM_TIER1) << "the menu state only chooses the view";

    // A chosen view is copied into OverrideNode, so an unknown state must leave that copy as it
    // was.
    r.camera.MenuCamera(static_cast<M::eCameraState>(8), 1.0f);
    EXPECT_TRUE(Near(r.data().OverrideNode.Position, r.data().ShopOutfitsNode.Position))
        << "not a menu state: nothing";

    // From one menu view to another the length does count: 51 steps are 1.02 s, just past the 1 s
    // asked.
    r.camera.MenuCamera(M::CAM_SHOPTRICKS, 1.0f);
    r.Steps(51);
    EXPECT_TRUE(Near(r.cam().position(), r.data().ShopTricksNode.Position));
    EXPECT_LT(Degrees(r.cam().rotation(), r.data().ShopTricksNode.Rotation), 1e-3f);
}

TEST(CameraViews, EnteringOverrideStartsFromTheCamerasWorldPosition) {
    CameraRig r;
    r.Place({4, 2, 0});
    r.Follow();
    // Adding the two positions gives the world position because the rig is neither turned nor
    // scaled: (4, 2, 0) + (0, 1.25, -7) = (4, 3.25, -7).
    const Vector3 before = r.rig().position() + r.cam().localPosition();
    r.camera.TriggeredCamera(M::OVERRIDE, {30, 5, -20}, Xyzw(0, 0, 0, 1), -1.0f, false);
    EXPECT_TRUE(Near(r.cam().position(), before));
    EXPECT_TRUE(Near(r.camera.startPosition, before));
}

// A trigger volume's fixed view while inside, its follow view on the way
// out, either way the skater travels.
TEST(CameraViews, ATriggerViewEnteredAndLeftBothWays) {
    for (const int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        CameraRig r;
        r.Place({0, 0, 0}, 0, direction);
        r.Follow();
        r.camera.TriggeredCamera(M::OVERRIDE, {12, 4, -9}, Xyzw(0, 0.5f, 0, 1), 0.0f, false);
        EXPECT_TRUE(Near(r.cam().position(), {12, 4, -9}));
        r.skater.speedIndex = 2;
        r.camera.SetState(M::CAM_TIER3, -1.0f, false);  // the skater speeds up inside
        r.Place({6, 0, 0}, 2, direction);
        // The rig goes on following the skater during the fixed view. The detached camera does not
        // move with it, and the rig is in place when the view ends.
        r.camera.UpdatePlatform({6, 0, 0});
        r.Steps(10);
        EXPECT_TRUE(Near(r.cam().position(), {12, 4, -9})) << "nothing changes on screen";
        EXPECT_EQ(r.camera.CameraState, M::CAM_TIER3) << "but the state is recorded";

        // Follow profiles take their node from the table, so the position and rotation passed here
        // are deliberately absurd and must have no effect.
        r.camera.TriggeredCamera(M::FAR1, {99, 99, 99}, Xyzw(1, 0, 0, 0), 0.0f, false);
        EXPECT_EQ(r.cam().parent(), &r.rig());
        EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -16) * Vector3(direction, 1, 1))
            << "far 1 at the tier recorded inside";
        EXPECT_TRUE(Near(r.rig().position(), {6, 0, 0}));
    }
}

TEST(CameraViews, AnEndlessTriggerViewIsAnOffsetFromTheCurrentPiece) {
    CameraRig r;
    engine::SceneObject& managerObject = r.w->CreateObject("Endless");
    managerObject.SetActive(false);
    auto& endless = managerObject.AddComponent<zandrel::CEndlessManager>();
    engine::SceneObject& pieceObject = r.w->CreateObject("Piece");
    pieceObject.SetActive(false);
    pieceObject.transform().SetPosition({200, -4, 0});
    endless.currentPiece = &pieceObject.AddComponent<zandrel::CEndlessPiece>();
    r.game.EndlessManager = &endless;
    r.game.SetGameMode(zandrel::CGame::MODE_ENDLESS);
    r.Place({0, 0, 0});
    r.Follow();
    r.camera.TriggeredCamera(M::OVERRIDE, {1, 2, 3}, Xyzw(0, 0, 0, 1), 0.0f, false);
    // The piece's position plus the offset: (200, -4, 0) + (1, 2, 3) = (201, -2, 3).
    EXPECT_TRUE(Near(r.cam().position(), {201, -2, 3}));
    r.game.SetGameMode(zandrel::CGame::MODE_CAREER);
    r.camera.TriggeredCamera(M::OVERRIDE, {1, 2, 3}, Xyzw(0, 0, 0, 1), 0.0f, false);
    EXPECT_TRUE(Near(r.cam().position(), {1, 2, 3})) << "career levels give world positions";
}

TEST(CameraViews, TheCrateViewGivesBackATriggersView) {
    CameraRig r;
    r.Place({0, 0, 0});
    r.Follow();
    r.camera.TriggeredCamera(M::OVERRIDE, {12, 4, -9}, Xyzw(0, 0.5f, 0, 1), 0.0f, false);
    // This has to come before MenuCamera, which overwrites OverrideNode with the crate's node;
    // afterwards the trigger's view could no longer be read from there.
    r.camera.OnGoToCrate();
    r.camera.MenuCamera(M::CAM_SHOPCRATE, 0.0f);
    EXPECT_TRUE(Near(r.cam().position(), r.data().ShopCrateNode.Position));
    r.camera.OnReturnFromCrate();
    EXPECT_TRUE(Near(r.cam().position(), {12, 4, -9})) << "not the crate view";
    EXPECT_LT(Degrees(r.cam().rotation(), Xyzw(0, 0.5f, 0, 1)), 1e-3f);

    // From a follow view: back at the follow node at once.
    r.camera.TriggeredCamera(M::NORMAL, {}, Xyzw(0, 0, 0, 1), 0.0f, false);
    r.camera.OnGoToCrate();
    r.camera.MenuCamera(M::CAM_SHOPCRATE, 0.0f);
    r.camera.OnReturnFromCrate();
    EXPECT_EQ(r.camera.cameraProfile, M::NORMAL);
    EXPECT_EQ(r.cam().localPosition(), Vector3(0, 1.25f, -7));
}

TEST(CameraViews, TheContinueViewStandsOffTheRespawnPoint) {
    CameraRig r;
    r.Place({0, 0, 0});
    r.Follow();
    engine::SceneObject& point = r.w->CreateObject("Checkpoint");
    point.SetActive(false);
    point.transform().SetPosition({100, 2, 0});
    r.game.RespawnPoint = &point.AddComponent<zandrel::CCheckpoint>();
    r.camera.OnContinue();
    // The node serves as an offset here, not as a place in the world: (100, 2, 0) + (-8.19, 3.79,
    // -9.91) = (91.81, 5.79, -9.91).
    EXPECT_TRUE(Near(r.cam().position(), Vector3(100, 2, 0) + r.data().ContinueNode.Position));
    EXPECT_EQ(r.camera.cameraProfile, M::OVERRIDE);
}

TEST(CameraViews, WithoutARespawnPointTheContinueViewFramesTheSkater) {
    CameraRig r;
    r.Place({40, 1, 0});
    r.Follow();
    // The capture has to exist before OnContinue, which logs the message during the call.
    engine::LogCapture logs;
    r.camera.OnContinue();
    EXPECT_TRUE(logs.Contains("# # # NO RESPAWN POINT"));
    EXPECT_TRUE(Near(r.cam().position(), Vector3(40, 1, 0) + r.data().ContinueNode.Position));
}

TEST(CameraViews, TheHudsDeveloperLabelNamesTheProfile) {
    CameraRig r;
    engine::SceneObject& menus = r.w->CreateObject("Menus");
    menus.SetActive(false);
    auto& manager = menus.AddComponent<zandrel::CMenuManager>();
    auto& hud = menus.AddComponent<zandrel::CMenuHud>();
    auto& label = menus.AddComponent<engine::UiText>();
    manager.menuHud = &hud;
    hud.DevActiveCamera = &label;
    // The manager reaches the label through the game, its menu manager and the HUD, so all three
    // links must be set before the first profile change.
    r.game.MenuManager = &manager;
    r.Place({0, 0, 0});
    r.camera.ChangeProfile(M::FARFLATWALLDOWN, M::CAM_TIER1, 0.0f, false);
    EXPECT_EQ(label.text(), "farFlatWallDown");
    r.camera.MenuCamera(M::CAM_MAINMENU, 0.0f);
    EXPECT_EQ(label.text(), "Override");
}

TEST(CameraViews, WithoutTablesOrACameraTheCallsOnlyRecord) {
    CameraRig r;
    // This second manager is never initialised and gets no CameraTransform, so each call below has
    // to cope without tables and without a camera.
    CCameraManager& bare = r.root.AddComponent<CCameraManager>();
    bare.ChangeProfile(M::FINISH, M::CAM_TIER2, 1.0f, false);
    bare.MenuCamera(M::CAM_MAINMENU, 0.0f);
    bare.OnContinue();
    bare.UpdateCamera();
    bare.UpdatePlatform({1, 2, 3});
    // MenuCamera and OnContinue would switch a working manager to OVERRIDE; here the profile and
    // state from ChangeProfile must survive them.
    EXPECT_EQ(bare.cameraProfile, M::FINISH);
    EXPECT_EQ(bare.CameraState, M::CAM_TIER2);
}

}  // namespace
