/*
 * Drives the skater on the test park through real fixed steps of 0.02 s, and in places by direct
 * SetState, Teleport or probe calls. A typical case places the skater with RollFrom, overwrites a
 * few public fields, runs some steps and reads back state, position, speed or the calls recorded
 * in the trace. Order matters: fields are set after the placement, and the trace is cleared just
 * before the part whose calls are counted. Timers are mostly absolute clock times, so tests set
 * them relative to now().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkaterOnParkFixture.h"
#include "core/CGame.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerTeleport.h"

namespace {

using engine::Vector3;
using zandrel::CGame;
using zandrel::CSkater;
using zandrel::testing::GameWorld;
using Action = zandrel::CSkaterActionManager;

class SkaterOnPark : public zandrel::testing::SkaterOnParkFixture {
protected:
    float now() { return g->clock().time(); }
};

// Speed is in units per step. Above the minimum of 0.21 a step takes off 0.0001, so 0.211 becomes
// 0.2109; below it a step adds 0.0016, so 0.2 becomes 0.2016.
TEST_F(SkaterOnPark, GroundSpeedSettlesAtTheTierMinimumOnFlatGround) {
    struct Case {
        float start;
        float afterOneStep;
    };
    // Tier 0 at time scale 1: deceleration 0.005 x 0.02, acceleration 0.08 x 0.02.
    const Case cases[] = {{0.211f, 0.2109f}, {0.2f, 0.2016f}, {0.21f, 0.21f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        RollFrom({-10.0f, 0.0f, 0.0f});
        skater().horizontalSpeed = c.start;
        Steps(1);
        EXPECT_NEAR(skater().horizontalSpeed, c.afterOneStep, 1e-6f);
        // The position moves by the speed after its update, which fixes the order inside a step:
        // first the speed, then the move.
        EXPECT_NEAR(skater().transform().position().x, -10.0f + c.afterOneStep, 1e-4f);
    }
    RollFrom({-10.0f, 0.0f, 0.0f});
    skater().horizontalSpeed = 0.215f;
    // From 0.215 the minimum is 0.005 away, which takes 50 steps. The ten extra steps show that
    // the speed rests there and does not swing around it.
    Steps(60);  // 50 steps of 0.0001 bring it down
    EXPECT_FLOAT_EQ(skater().horizontalSpeed, 0.21f) << "it settles at the minimum";
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
}

TEST_F(SkaterOnPark, SlopeEdgeAndNoClampDownhill) {
    // A normal leaning 0.1 towards the travel is not downhill; 0.1001 is.
    struct Case {
        float slope;
        float gain;
    };
    const Case cases[] = {{0.1f, 0.0f}, {0.1001f, 0.6f * 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        RollFrom({-10.0f, 0.0f, 0.0f});
        skater().horizontalSpeed = 0.22f;
        // The y part is worked out so that the normal keeps length 1. The deck here is flat, so
        // the gain can only come from this stored normal: the step must use it for the speed
        // before a new probe replaces it.
        skater().groundNormal = {c.slope, std::sqrt(1.0f - c.slope * c.slope), 0.0f};
        Steps(1);
        EXPECT_NEAR(skater().horizontalSpeed, 0.22f + c.gain, 1e-6f);
    }

    // Down the drop-in the speed passes the maximum and stays there.
    RollFrom({46.0f, -0.2f, 0.0f});
    // A downhill step adds 0.6 x 0.02 = 0.012, so three steps can add at most 0.036. The start has
    // to be close enough to the maximum to cross it within them.
    skater().horizontalSpeed = 0.239f;
    Steps(3);
    ASSERT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
    EXPECT_GT(skater().horizontalSpeed, skater().maxSpeed());
    EXPECT_LT(skater().transform().position().y, -0.2f) << "it follows the slope";
    const float over = skater().horizontalSpeed;
    Steps(3);
    EXPECT_FLOAT_EQ(skater().horizontalSpeed, over)
        << "no clamp and no more gain above the maximum";
}

TEST_F(SkaterOnPark, TheWallSweepIgnoresLowWallsAndPushesOffHighOnesAtTheFace) {
    // The low wall (0.2 high) is below the third ray: never a wall push.
    // Its top is ground: the skater rolls up onto it as onto a curb, drops off
    // its far side and lands rolling.
    RollFrom({26.5f, 0.0f, 0.0f});
    // Both flags are latched over the whole run, because a push or a short flight could be over
    // again by the time the final state is read.
    bool pushed = false;
    bool flewOnto = false;
    float highest = 0.0f;
    // About 27 steps at 0.21 cover the 5.5 units to x 32; the limit of 40 ends the loop if the
    // skater gets stuck.
    for (int i = 0; i < 40 && skater().transform().position().x < 32.0f; ++i) {
        Steps(1);
        const float x = skater().transform().position().x;
        pushed = pushed || skater().SkaterState == CSkater::SKATER_WALLPUSH;
        // Only a flight before x 28.4 counts as flying onto the wall. Being in the air further on
        // is expected, when the skater drops off the far side.
        flewOnto = flewOnto || (x < 28.4f && skater().SkaterState == CSkater::SKATER_AIR);
        highest = std::max(highest, skater().transform().position().y);
    }
    EXPECT_FALSE(pushed);
    EXPECT_FALSE(flewOnto);
    EXPECT_NEAR(highest, 0.21f, 1e-3f) << "up on its top";
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
    EXPECT_GT(skater().transform().position().x, 31.0f);

    // The high wall's face is at x 360; the third ray (0.3 up) meets it.
    RollFrom({358.0f, -4.0f, 0.0f});
    // The loop stops on the very step that changes the state, so the checks below see the start of
    // the push. The face is 2 units away, about ten steps.
    for (int i = 0; i < 20 && skater().SkaterState == CSkater::SKATER_ROLLING; ++i)
        Steps(1);
    ASSERT_EQ(skater().SkaterState, CSkater::SKATER_WALLPUSH);
    EXPECT_NEAR(skater().transform().position().x, 360.0f, 1e-3f);
    // TransitionTime is a point in time, not a length. The push lasts 0.075 s, and the tolerance
    // leaves room for one step of 0.02 s.
    EXPECT_NEAR(skater().TransitionTime(), now() + 0.075f, 0.021f);
    // The push ends in the previous state, facing away.
    Steps(5);
    // Five steps are 0.1 s, just longer than the push of 0.075 s.
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
    EXPECT_EQ(skater().HorizontalDirection(), -1);
}

TEST_F(SkaterOnPark, TheGroundProbeReachAndTheGrindLaneRule) {
    struct Case {
        const char* what;
        float height;    // above the start deck (top at 0)
        bool longReach;  // a wall, transfer or vert landing less than 2 s ago
        float lane;      // skater depth; off 0.1 counts as a grind lane
        bool grounded;
    };
    const Case cases[] = {
        {"a step's drop is followed", 0.2f, false, 0.0f, true},
        {"a deeper drop leaves the ground", 1.0f, false, 0.0f, false},
        {"the long reach follows 2 units more", 1.0f, true, 0.0f, true},
        {"the long reach ends below that", 2.4f, true, 0.0f, false},
        {"on a lane the floor under the skater counts", 0.0f, false, 0.5f, true},
        {"on a lane a floor below the skater does not", 0.5f, false, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RollFrom({-10.0f, c.height, c.lane});
        skater().grindZ = c.lane;
        // Despite its name this field holds the time at which the long reach ends, so it is set 2
        // s ahead of the clock.
        if (c.longReach) skater().vertLandDuration = now() + 2.0f;
        Steps(1);
        EXPECT_EQ(skater().SkaterState == CSkater::SKATER_ROLLING, c.grounded)
            << skater().SkaterState;
        if (c.grounded) {
            // A grounded skater is put right on the deck within the one step, even from 1.0 above
            // it.
            EXPECT_NEAR(skater().transform().position().y, 0.0f, 1e-3f);
        }
    }
}

// The cooldown is followed by counting steps: the first turn uses 1, the refused one comes at step
// 52, and 200 more bring the count to 252, or 5.04 s, just past the limit. Changing a step count
// here means working out the expected values again.
TEST_F(SkaterOnPark, TurnaroundsHaveAFiveSecondCooldown) {
    RollFrom({120.0f, -2.0f, 0.0f});
    // A value of -1 stands for no cooldown running.
    EXPECT_EQ(skater().TurnaroundCooldownTime(), -1.0f)
        << "the first one after a placement is allowed";
    const float speed = skater().horizontalSpeed;
    // The transfer button's flag also asks for a turnaround when the skater is on the ground.
    skater().transferPressed = true;
    Steps(1);
    EXPECT_EQ(skater().HorizontalDirection(), -1);
    // A turnaround costs 30 percent of the speed.
    EXPECT_NEAR(skater().horizontalSpeed, speed * 0.7f, 0.01f);
    EXPECT_NEAR(skater().TurnaroundCooldownTime(), 5.0f - 0.02f, 1e-4f)
        << "counted down from the same step";
    EXPECT_EQ(Count("CMenuHud::TurnedAround"), 1u);
    EXPECT_EQ(Count("CGoalManager::OnTurnaround"), 1u);

    Steps(50);
    skater().transferPressed = true;
    Steps(1);
    EXPECT_EQ(skater().HorizontalDirection(), -1) << "refused within 5 s";
    EXPECT_EQ(Count("CSoundManager::DoSoundTrigger(TURNAROUNDDENIED)"), 1u) << "TURNAROUNDDENIED";
    // A refused press is used up too. If it stayed set, the skater would turn by itself as soon as
    // the cooldown ended.
    EXPECT_FALSE(skater().transferPressed);
    EXPECT_NEAR(skater().TurnaroundCooldownTime(), 5.0f - 52 * 0.02f, 1e-3f)
        << "the HUD counts it down";
    EXPECT_NEAR(game().MenuManager->menuHud->turnAroundCooldown, skater().TurnaroundCooldownTime(),
                1e-6f);

    // Free rolling for 200 steps would carry the skater some 40 units off this deck, so it is put
    // back before each step while the cooldown runs.
    for (int i = 0; i < 200; ++i) {
        skater().transform().SetPosition({120.0f, -2.0f, 0.0f});  // kept on the deck
        Steps(1);
    }
    skater().transferPressed = true;
    Steps(1);
    EXPECT_EQ(skater().HorizontalDirection(), 1);
    EXPECT_EQ(Count("CMenuHud::TurnedAround"), 2u);
}

// Some states hand over to another one during their own entry. A single SetState call then ends in
// the follow-on state, and the previous state is the one passed through, not the one the call
// started from. The follow-on can depend on the start: an ollie from rolling ends in the air, one
// from vert ends in vert again.
TEST_F(SkaterOnPark, PassThroughStatesGoOnInsideOneCall) {
    struct Case {
        CSkater::eSkaterState from;
        CSkater::eSkaterState request;
        CSkater::eSkaterState lands;
        CSkater::eSkaterState previous;
    };
    const Case cases[] = {
        {CSkater::SKATER_ROLLING, CSkater::SKATER_OLLIE, CSkater::SKATER_AIR,
         CSkater::SKATER_OLLIE},
        {CSkater::SKATER_VERT, CSkater::SKATER_OLLIE, CSkater::SKATER_VERT, CSkater::SKATER_OLLIE},
        {CSkater::SKATER_AIR, CSkater::SKATER_BOOST, CSkater::SKATER_AIR, CSkater::SKATER_BOOST},
        {CSkater::SKATER_AIR, CSkater::SKATER_TRANSFER, CSkater::SKATER_AIR,
         CSkater::SKATER_TRANSFER},
        {CSkater::SKATER_AIR, CSkater::SKATER_TELEPORT, CSkater::SKATER_ROLLING,
         CSkater::SKATER_TELEPORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // The state is written directly so that entry actions of the starting state do not run.
        skater().SkaterState = c.from;
        skater().SetState(c.request);
        EXPECT_EQ(skater().SkaterState, c.lands);
        EXPECT_EQ(skater().PreviousSkaterState, c.previous);
    }

    // In endless mode the start state passes on to the run-in at once, with the skater placed at
    // the skateshop node's x.
    game().SetGameMode(CGame::MODE_ENDLESS);
    skater().SetState(CSkater::SKATER_START);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_RUNSTART);
    EXPECT_EQ(skater().PreviousSkaterState, CSkater::SKATER_START);
    EXPECT_EQ(skater().transform().position(),
              Vector3(game().skateshop.SkateshopInfoNode->position().x, 0.0f, 2.0f));

    // The same state again runs its entry actions again.
    g.trace().Clear();
    // SetState has no early exit for a state that is already active, so two calls give two sounds.
    skater().SetState(CSkater::SKATER_WALLPUSH);
    skater().SetState(CSkater::SKATER_WALLPUSH);
    EXPECT_EQ(Count("CSoundManager::SoundEvent(WALLPLANT)"), 2u);
}

// The force grows linearly from 9 to 14.5 over a charge of 1.5 s, so half a charge gives 11.75.
// Leaving a kicker adds 4.25 times a tier factor: tier 1 gives 14.5 + 5.1 = 19.6. Wallplants use
// their own base of 16, which shrinks with repeated plants and is 0 at the eighth. Their half
// charge starts from 70 percent: 11.2 + 2.4 = 13.6.
TEST_F(SkaterOnPark, TheOllieForceTable) {
    struct Case {
        const char* what;
        CSkater::eSkaterState from;
        float chargeSeconds;  // of the 1.5 s full charge
        int speedIndex;
        // Negative means that the ground rises in the direction of travel. The kicker bonus needs
        // more than 0.1 of lean, so -0.1 itself gets nothing.
        float slope;  // ground normal x against the travel
        int wallplants;
        float force;
    };
    const float partial = 9.0f + 0.5f * (14.5f - 9.0f);
    const Case cases[] = {
        {"full charge", CSkater::SKATER_CROUCHED, 1.5f, 0, 0.0f, 0, 14.5f},
        {"half charge", CSkater::SKATER_CROUCHED, 0.75f, 0, 0.0f, 0, partial},
        {"kicker tier 0", CSkater::SKATER_CROUCHED, 1.5f, 0, -0.3f, 0, 14.5f + 4.25f},
        {"kicker tier 1", CSkater::SKATER_CROUCHED, 1.5f, 1, -0.3f, 0, 14.5f + 4.25f * 1.2f},
        {"kicker tier 2", CSkater::SKATER_CROUCHED, 1.5f, 2, -0.3f, 0, 14.5f + 4.25f * 1.35f},
        {"no kicker at -0.1", CSkater::SKATER_CROUCHED, 1.5f, 2, -0.1f, 0, 14.5f},
        {"wallplant 1", CSkater::SKATER_WALLPLANT, 1.5f, 0, 0.0f, 1, 16.0f},
        {"wallplant 4", CSkater::SKATER_WALLPLANT, 1.5f, 0, 0.0f, 4, 16.0f * 0.8f},
        {"wallplant 8", CSkater::SKATER_WALLPLANT, 1.5f, 0, 0.0f, 8, 0.0f},
        {"wallplant 9 stops at 0", CSkater::SKATER_WALLPLANT, 1.5f, 0, 0.0f, 9, 0.0f},
        {"wallplant half charge", CSkater::SKATER_WALLPLANT, 0.75f, 0, 0.0f, 1,
         0.7f * 16.0f + 0.5f * 0.3f * 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skater().OnBeginRun();
        skater().SkaterState = c.from;
        skater().speedIndex = c.speedIndex;
        skater().groundNormal = {c.slope, std::sqrt(1.0f - c.slope * c.slope), 0.0f};
        skater().wallplantCount = c.wallplants;
        // A cutoff of 0 lies in the past and keeps the late jump fade out of these rows.
        skater().lateJumpCutoff = 0.0f;
        // crouchTime is the moment the charge began, so moving it back by the wanted seconds gives
        // that charge without stepping the clock.
        skater().crouchTime = now() - c.chargeSeconds;
        skater().SetState(CSkater::SKATER_OLLIE);
        EXPECT_NEAR(skater().LastOllieForce, c.force, 1e-3f);
        EXPECT_GE(skater().LastOllieForce, 0.0f);
    }

    // A late jump fades linearly to nothing at the cutoff.
    skater().SkaterState = CSkater::SKATER_AIR;
    skater().speedIndex = 0;
    skater().groundNormal = {0.0f, 1.0f, 0.0f};
    skater().crouchTime = now() - 1.5f;
    // The fade starts 0.12 s after leaving the ground. With 0.5 s of it gone and 0.5 s left until
    // the cutoff, half the force remains: 14.5 x 0.5 = 7.25.
    skater().airStartTime = now() - 0.12f - 0.5f;  // the fade began 0.5 s ago
    skater().lateJumpCutoff = now() + 0.5f;
    skater().SetState(CSkater::SKATER_OLLIE);
    EXPECT_NEAR(skater().LastOllieForce, 14.5f * 0.5f, 1e-2f);
}

// Fields are first filled with values a reset would not leave, so each later check shows that
// Teleport itself wrote or kept the value. A new field that belongs to a run should be added in
// both halves.
TEST_F(SkaterOnPark, TeleportResetsEverythingARunLeftBehind) {
    CSkater& s = skater();
    auto* checkpoint = &g->CreateObject("Cp").AddComponent<zandrel::CCheckpoint>();
    game().RespawnPoint = checkpoint;
    s.SkaterState = CSkater::SKATER_AIR;
    // This also changes the clock's time scale, which is why the scale is checked afterwards along
    // with the skater's own flag.
    s.SlowTime();
    s.loadPause = true;
    s.timePaused = true;
    s.horizontalDirection = -1;
    s.grindZ = 0.7f;
    s.skaterZ = 0.6f;
    s.speedIndex = 1;
    s.horizontalSpeed = 3.0f;
    s.verticalSpeed = -2.0f;
    s.verticalAcceleration = 7.0f;
    s.Velocity = {1.0f, 2.0f, 0.0f};
    s.airTrickEndTime = 50.0f;
    s.airTrickQueue.push_back(Action::ACTION_KICKFLIP);
    s.grabHeld = true;
    s.atRotation = false;
    s.totalSpin = 360;
    s.targetSpin = 540;
    s.spin180 = 90.0f;
    s.currentYaw = 200.0f;
    // The yaw lives twice, as a number and as the node's rotation. Both are set here because
    // resetting one alone would leave the picture and the landing logic apart.
    s.yaw->SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
    s.targetFlips = {360, -360};
    s.currentPitch = 40.0f;
    s.targetRolls = {360};
    s.currentRoll = 30.0f;
    s.vertLandDuration = s.vertLandTime = s.lateJumpCutoff = s.rollOffCutoff = 9.0f;
    s.turnAroundCooldownTime = 3.0f;
    s.transferPressed = s.transferedThisAir = s.crouchPressed = s.crouchReleased = true;
    s._crouchOnLand = s.hitBailTrigger = s.HitFailsafeTrigger = true;
    s.wallplantCount = 5;
    s.crouchTime = 4.0f;
    s.boostAmount = 2.0f;
    s.Stance = CSkater::GOOFY;

    const Vector3 target{12.0f, 1.0f, 0.25f};
    s.Teleport(target, 1);

    EXPECT_FALSE(s.TimeSlowed());
    EXPECT_FLOAT_EQ(g->clock().timeScale(), 1.0f);
    EXPECT_FALSE(s.loadPause);
    EXPECT_FALSE(s.timePaused);
    EXPECT_EQ(s.HorizontalDirection(), 1);
    EXPECT_EQ(s.grindZ, 0.0f);
    // The skater's depth comes from the target, while the grind lane goes back to 0.
    EXPECT_EQ(s.skaterZ, 0.25f);
    EXPECT_EQ(s.transform().position(), target);
    EXPECT_EQ(s.transform().rotation(), engine::math::kIdentity);
    EXPECT_EQ(s.speedIndex, 1) << "the tier is kept";
    // The speed follows from the kept tier: tier 1 starts at 0.33, not at the 3.0 set above.
    EXPECT_FLOAT_EQ(s.horizontalSpeed, 0.33f);
    EXPECT_EQ(s.verticalSpeed, 0.0f);
    EXPECT_EQ(s.verticalAcceleration, 0.0f);
    EXPECT_EQ(s.Velocity, Vector3(0.0f));
    // An end time far in the past means that no air trick counts as still running.
    EXPECT_EQ(s.airTrickEndTime, -100.0f);
    EXPECT_TRUE(s.airTrickQueue.empty());
    EXPECT_EQ(game().SkaterActionManager->currentSkaterActionEnum, Action::ACTION_NONE);
    EXPECT_EQ(game().RespawnPoint, nullptr);
    EXPECT_FALSE(s.GrabHeld());
    EXPECT_TRUE(s.atRotation);
    EXPECT_EQ(s.totalSpin, 0);
    EXPECT_EQ(s.targetSpin, 0);
    EXPECT_EQ(s.spin180, 0.0f);
    EXPECT_EQ(s.currentYaw, 0.0f);
    EXPECT_TRUE(s.targetFlips.empty());
    EXPECT_TRUE(s.targetRolls.empty());
    EXPECT_EQ(s.currentPitch, 0.0f);
    EXPECT_EQ(s.currentRoll, 0.0f);
    for (const auto& node : {s.yaw, s.pitch, s.roll})
        EXPECT_EQ(node->localRotation(), engine::math::kIdentity);
    // Stance survives the teleport and is shown by mirroring the roll node along z.
    EXPECT_EQ(s.roll->localScale(), Vector3(1.0f, 1.0f, -1.0f)) << "the goofy stance shows";
    EXPECT_EQ(s.playerOrientationScale->localScale(), Vector3(1.0f)) << "facing the travel";
    EXPECT_EQ(game().MenuManager->menuHud->spinShown, 0);
    EXPECT_EQ(s.vertLandDuration, 0.0f);
    EXPECT_EQ(s.vertLandTime, 0.0f);
    EXPECT_EQ(s.lateJumpCutoff, 0.0f);
    EXPECT_EQ(s.rollOffCutoff, 0.0f);
    EXPECT_EQ(s.TurnaroundCooldownTime(), -1.0f);
    EXPECT_FALSE(s.transferPressed || s.transferedThisAir || s.crouchPressed || s.crouchReleased);
    EXPECT_FALSE(s.crouchOnLand() || s.hitBailTrigger || s.HitFailsafeTrigger);
    EXPECT_EQ(s.TransferTrigger, nullptr);
    EXPECT_EQ(s.wallplantCount, 0);
    EXPECT_EQ(s.crouchTime, 4.0f) << "the charge time is kept";
    EXPECT_EQ(s.boostAmount, 2.0f) << "a pending boost is kept";
    // Teleport called directly only places and resets. Rolling on afterwards belongs to the
    // teleport state, which the next test goes through.
    EXPECT_EQ(s.SkaterState, CSkater::SKATER_AIR) << "no follow-on from another state";
}

// Entering the volume only stores the trigger; the next step goes through the teleport state,
// clears the trigger and ends rolling.
TEST_F(SkaterOnPark, ATeleportVolumePlacesTheSkaterAtItsNodeAndRollsOn) {
    zandrel::CTriggerTeleport& trigger =
        park->Find("Teleport")->transform().gameObject().AddComponent<zandrel::CTriggerTeleport>();
    trigger.TeleportNode = park->Find("Teleport/TeleportNode")->transform();
    RollFrom({148.0f, -2.0f, 0.0f});
    skater().speedIndex = 2;
    skater().OnEnterTeleportTrigger(&trigger);
    g.trace().Clear();
    Steps(1);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
    EXPECT_EQ(skater().PreviousSkaterState, CSkater::SKATER_TELEPORT);
    // The match is exact, so the step that teleports does not also roll the skater forward.
    EXPECT_EQ(skater().transform().position(), trigger.TeleportNode->position());
    EXPECT_EQ(skater().teleportTrigger, nullptr);
    // Speed and camera both follow the kept tier: index 2 gives 0.45 and, as the camera counts
    // from one, CAM_TIER3.
    EXPECT_FLOAT_EQ(skater().horizontalSpeed, 0.45f);
    EXPECT_EQ(g.trace().Matching("CCameraManager::SetState"),
              std::vector<std::string>{"CCameraManager::SetState(CAM_TIER3, -1)"})
        << "the default transition";

    // Ignored while bailing, and not kept for later.
    skater().SkaterState = CSkater::SKATER_BAIL;
    skater().OnEnterTeleportTrigger(&trigger);
    // A trigger kept through a bail would move the skater once the bail is over.
    EXPECT_EQ(skater().teleportTrigger, nullptr);
}

// The HUD is called after a wait that depends on the price of continuing: 10 s when it costs
// something, 2 s when it is free.
TEST_F(SkaterOnPark, ABailEndsInExactlyOneHudCall) {
    struct Case {
        int drinkCost;
        float wait;
        const char* call;
    };
    const Case cases[] = {{1, 10.0f, "CMenuHud::Bail"}, {0, 2.0f, "CMenuHud::btnBailContinue"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Each case boots the game again, so the bail of the first cannot affect the second.
        ASSERT_TRUE(g.Boot());
        RollFrom({-10.0f, 0.0f, 0.0f});
        game().InventoryManager->runDrinkCost = c.drinkCost;
        // The steps give the skater a velocity, which is reversed below and handed to Bail.
        Steps(2);
        g.trace().Clear();
        game().Bail(CGame::BAIL_CRASHED, -skater().Velocity);
        ASSERT_EQ(skater().SkaterState, CSkater::SKATER_BAIL);
        ASSERT_TRUE(game().CasManager->ragdollCasModel);
        EXPECT_TRUE(game().CasManager->ragdollCasModel->gameObject().activeSelf());
        // Stopping 0.1 s before the wait ends pins down its lower bound.
        g.test().RunFor(c.wait - 0.1, 0.02);
        EXPECT_EQ(Count("CMenuHud::Bail") + Count("CMenuHud::btnBailContinue"), 0u)
            << "still waiting";
        // Eight more seconds pass the end of the wait by far, so a call repeated on later steps
        // would show in the counts.
        g.test().RunFor(8.0, 0.02);
        // The free continue goes on through Bail, which hands the run to the end sheet.
        EXPECT_EQ(Count(c.call), 1u);
        EXPECT_EQ(Count("CMenuHud::Bail"), 1u);
        // Back to the menus; the next run starts afresh.
        game().MenuManager->SetState(zandrel::CMenuManager::MENU_FRONTEND);
    }
}

// A continue uses RespawnPoint first, then the checkpoint the skater remembers, and restarts the
// run if it has neither. The parts below build on each other: the second fills the memory that the
// third and fourth rely on.
TEST_F(SkaterOnPark, AContinueNeverMeetsAnEmptyRespawnPoint) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    auto& cpObject = g->CreateObject("Checkpoint");
    cpObject.transform().SetPosition({20.0f, 0.0f, 0.0f});
    auto* checkpoint = &cpObject.AddComponent<zandrel::CCheckpoint>();

    // Without any checkpoint used the run restarts.
    skater().SkaterState = CSkater::SKATER_BAIL;
    skater().SetState(CSkater::SKATER_CONTINUE);
    EXPECT_EQ(skater().PreviousSkaterState, CSkater::SKATER_START) << "restarted, then rolling in";
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_RUNSTART);

    // A continue at a checkpoint clears the respawn point...
    game().RespawnPoint = checkpoint;
    skater().SetState(CSkater::SKATER_CONTINUE);
    EXPECT_EQ(game().RespawnPoint, nullptr);
    // The skater is put 0.1 before the checkpoint and 0.1 above it.
    EXPECT_EQ(skater().transform().position(), Vector3(19.9f, 0.1f, 0.0f));
    // ...and a second bail before it is crossed again continues there too.
    skater().transform().SetPosition({30.0f, 0.0f, 0.0f});
    // It was moved to x 30 first, so standing at 19.9 again shows a real second placement.
    skater().SetState(CSkater::SKATER_BAIL);
    skater().SetState(CSkater::SKATER_CONTINUE);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_CONTINUE);
    EXPECT_EQ(skater().transform().position(), Vector3(19.9f, 0.1f, 0.0f));

    // The failsafe falls back to that checkpoint too...
    skater().transform().SetPosition({30.0f, 0.0f, 0.0f});
    skater().SkaterState = CSkater::SKATER_AIR;
    // The flag is only a request; the next step acts on it.
    skater().HitFailsafeTrigger = true;
    Steps(1);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_CONTINUE);
    EXPECT_NEAR(skater().transform().position().x, 19.9f, 0.5f);

    // ...and restarts the run only when no checkpoint was ever used.
    skater().lastCheckpoint = nullptr;
    skater().SkaterState = CSkater::SKATER_AIR;
    skater().HitFailsafeTrigger = true;
    Steps(1);
    EXPECT_EQ(skater().PreviousSkaterState, CSkater::SKATER_START);
}

// Rider and board are mirrored when the yaw is exactly 180 while travelling in direction 1, or
// exactly 0 in direction -1. Since 179.99 does not count, the comparison has to use the stored
// number and not an angle recovered from the node.
TEST_F(SkaterOnPark, MirroringReadsTheYawTheSkaterSet) {
    struct Case {
        int direction;
        float yaw;
        float scale;
    };
    const Case cases[] = {{1, 180.0f, -1.0f}, {1, 0.0f, 1.0f},    {-1, 0.0f, -1.0f},
                          {-1, 180.0f, 1.0f}, {1, 179.99f, 1.0f}, {-1, 90.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        skater().horizontalDirection = c.direction;
        skater().currentYaw = c.yaw;
        // The node's rotation read back would be off by a hair.
        skater().yaw->SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        skater().UpdateScaleX();
        EXPECT_EQ(skater().playerOrientationScale->localScale().x, c.scale);
        EXPECT_EQ(skater().boardOrientationScale->localScale().x, c.scale);
    }
}

TEST_F(SkaterOnPark, ProbesClassifyByTagAndFindTheGroundNormal) {
    EXPECT_EQ(skater().getCollisionTypeForTag(*park->Find("QuarterPipe")), CSkater::VERT);
    EXPECT_EQ(skater().getCollisionTypeForTag(*park->Find("Ceiling")), CSkater::NONE);
    EXPECT_EQ(skater().getCollisionTypeForTag(*park->Find("Rail")), CSkater::GRIND_COLLISION);
    EXPECT_EQ(skater().getCollisionTypeForTag(*park->Find("LayerBoundary")), CSkater::LAYER);

    skater().transform().SetPosition({-10.0f, 0.0f, 0.0f});
    const Vector3 flat = skater().getGroundNormal();
    EXPECT_NEAR(flat.y, 1.0f, 1e-4f);
    // With no ground below, the result is the reversed velocity, here (-0.2, 0.1, 0). It is not
    // scaled to length 1, so callers cannot rely on a unit normal.
    skater().transform().SetPosition({104.0f, -1.0f, 0.0f});  // over the gap
    skater().Velocity = {0.2f, -0.1f, 0.0f};
    // The capture has to exist before the probe runs, or the warning would be missed.
    engine::LogCapture logs;
    EXPECT_EQ(skater().getGroundNormal(), Vector3(-0.2f, 0.1f, 0.0f));
    EXPECT_TRUE(logs.Contains("getGroundNormal() didn't hit ground, returning reverse velocity"));
}

}  // namespace
