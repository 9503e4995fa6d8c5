/*
 * Checks how swipes and triggers change the skater: slow motion, manuals, queued tricks, spins,
 * flips, transfers, speed changes and grinds. Each test sets the state by hand, calls the control
 * directly and reads the outcome at once, stepping the clock only where a time limit matters. Much
 * of it concerns refusals, so the same call is often made twice, first where it must do nothing
 * and then where it must act.
 */
#include <gtest/gtest.h>

#include "SkaterRig.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "world/level/CTriggerSpeedTransition.h"

using zandrel::CSkater;
using A = zandrel::CSkaterActionManager;
using zandrel::testing::SkaterRig;

TEST(SkaterControls, SlowMotionRoundTripScalesTheStepAndTheSpeedsOnce) {
    SkaterRig rig;
    rig.skater.horizontalSpeed = 0.3f;
    rig.skater.verticalSpeed = -0.1f;
    rig.skater.SlowTime();
    // The second call must change nothing; scaling twice would take 0.3 to 0.012 instead of 0.06.
    // The fixed step shrinks by the same factor, from 0.02 to 0.004.
    rig.skater.SlowTime();
    EXPECT_FLOAT_EQ(rig.w->clock().timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(rig.w->clock().fixedDeltaTime(), 0.004f);
    EXPECT_FLOAT_EQ(rig.skater.horizontalSpeed, 0.06f) << "scaled once";
    EXPECT_FLOAT_EQ(rig.skater.verticalSpeed, -0.02f);
    EXPECT_TRUE(rig.skater.TimeSlowed());
    rig.skater.RestoreTime();
    // A repeated restore must also do nothing, or 0.3 would grow to 1.5. The speeds are compared
    // with a tolerance because scaling down and back up can round.
    rig.skater.RestoreTime();
    EXPECT_FLOAT_EQ(rig.w->clock().timeScale(), 1.0f);
    EXPECT_NEAR(rig.skater.horizontalSpeed, 0.3f, 1e-6f);
    EXPECT_NEAR(rig.skater.verticalSpeed, -0.1f, 1e-6f);
}

TEST(SkaterControls, AManualBySwipeOnlyAfterOneAndAHalfSecondsFromTheLastBalance) {
    SkaterRig rig;
    rig.skater.SkaterState = CSkater::SKATER_ROLLING;
    rig.Steps(10);
    rig.skater.endBalance();
    const float ended = rig.Now();
    rig.Steps(75);  // exactly 1.5 s later
    ASSERT_NEAR(rig.Now() - ended, 1.5f, 1e-4f);
    // At exactly 1.5 s the swipe is still refused: the time passed has to be greater than the
    // limit, which one more step of 0.02 s achieves.
    rig.skater.OnManualTrigger(0);  // west
    EXPECT_EQ(rig.tricks.currentSkaterActionEnum, A::ACTION_NONE) << "not yet at 1.5 s";
    rig.Steps(1);
    rig.skater.OnManualTrigger(0);
    EXPECT_EQ(rig.tricks.currentSkaterActionEnum, A::ACTION_MANUAL) << "west: a manual";
    EXPECT_EQ(rig.skater.SkaterState, CSkater::SKATER_CROUCHED);
    EXPECT_TRUE(rig.skater.crouchOnLand());
    EXPECT_FLOAT_EQ(rig.hud.SwipeAngle, 6 * -45.0f);

    // An east swipe would start a nose manual, so an action still at ACTION_MANUAL shows that it
    // was ignored.
    rig.skater.OnManualTrigger(4);
    EXPECT_EQ(rig.tricks.currentSkaterActionEnum, A::ACTION_MANUAL)
        << "no second start while balancing";
}

TEST(SkaterControls, EastSwipeNoseManualsWithoutAPurchaseTest) {
    SkaterRig rig;
    rig.skater.SkaterState = CSkater::SKATER_CROUCHED;
    rig.skater.endBalanceTime = -10;
    rig.tricks.GetAction(A::ACTION_NOSEMANUAL).SetPurchased(false);
    rig.skater.OnManualTrigger(4);  // east
    EXPECT_EQ(rig.tricks.currentSkaterActionEnum, A::ACTION_NOSEMANUAL);
}

TEST(SkaterControls, SwipeTricksQueueTheGroundRowUntilTheLateJumpCutoffAndGrabsWhileHeld) {
    SkaterRig rig;
    rig.Steps(5);
    struct Row {
        CSkater::eSkaterState state;
        // Added to the current time when the row runs: -1 is a cutoff already past, 1 one still
        // ahead.
        float cutoffFromNow;
        bool grab;
        A::eSkaterAction expected;
        // Whether the trick counts as done from the ground. That follows state and cutoff, not the
        // grab: the rolling skater's nosegrab is from the ground, the late one in the air is not.
        bool fromGround;
    };
    const Row rows[] = {
        {CSkater::SKATER_ROLLING, -1, false, A::ACTION_KICKFLIP, true},
        {CSkater::SKATER_AIR, 1, false, A::ACTION_KICKFLIP, true},
        {CSkater::SKATER_AIR, -1, false, A::ACTION_KICKFLIP_AIR, false},
        {CSkater::SKATER_AIR, -1, true, A::ACTION_NOSEGRAB, false},
        {CSkater::SKATER_ROLLING, -1, true, A::ACTION_NOSEGRAB, true},
    };
    for (const Row& r : rows) {
        // Emptied for each row, so the front entry is the one this row queued.
        rig.skater.airTrickQueue.clear();
        rig.skater.SkaterState = r.state;
        rig.skater.lateJumpCutoff = rig.Now() + r.cutoffFromNow;
        rig.skater.Grab(r.grab);
        rig.skater.queueAirTrick(2);
        ASSERT_EQ(rig.skater.airTrickQueue.size(), 1u);
        EXPECT_EQ(rig.skater.airTrickQueue.front(), r.expected) << r.state << " " << r.grab;
        EXPECT_EQ(rig.skater.trickFromGround, r.fromGround);
    }
    // The ground trick is the one locked, yet the air swipe changes: the purchase of
    // ACTION_KICKFLIP also decides about its air version. The cutoff of the last row still holds
    // and is past, so the air row is used.
    rig.tricks.GetAction(A::ACTION_KICKFLIP).SetPurchased(false);
    rig.skater.SkaterState = CSkater::SKATER_AIR;
    rig.skater.Grab(false);
    rig.skater.airTrickQueue.clear();
    rig.skater.queueAirTrick(2);
    EXPECT_EQ(rig.skater.airTrickQueue.front(), A::ACTION_POPSHOVEIT_AIR)
        << "unpurchased: the pop shove-it";
}

TEST(SkaterControls, SpinFlipsAndTransferActOnlyInTheirStates) {
    SkaterRig rig;
    rig.skater.SkaterState = CSkater::SKATER_RUNSTART;
    rig.skater.Spin();
    EXPECT_EQ(rig.skater.targetSpin, 0);
    rig.skater.SkaterState = CSkater::SKATER_ROLLING;
    // Each call adds a half turn, 3 * 180 = 540, and the target builds up even while rolling.
    rig.skater.Spin();
    rig.skater.Spin();
    rig.skater.Spin();
    EXPECT_EQ(rig.skater.targetSpin, 540);
    EXPECT_EQ(rig.Count("CSoundManager::SoundEvent(SPIN)"), 0) << "no SPIN sound on the ground";
    rig.skater.OnFrontFlip();
    EXPECT_TRUE(rig.skater.targetFlips.empty()) << "no flips on the ground";

    rig.tricks.currentSkaterActionEnum = A::ACTION_MANUAL;
    // During a manual the transfer button turns the skater round and adds 50 to this value, so 2
    // becomes 52.
    rig.skater.manualTime = 2;
    rig.skater.Transfer();
    EXPECT_TRUE(rig.skater.transferPressed) << "a turnaround";
    EXPECT_FLOAT_EQ(rig.skater.manualTime, 52.0f);

    // Cleared because the turnaround set it, so that a true value below could only come from the
    // call in the air.
    rig.skater.transferPressed = false;
    rig.skater.SkaterState = CSkater::SKATER_AIR;
    rig.skater.Transfer();
    EXPECT_FALSE(rig.skater.transferPressed) << "no transfer trigger in reach";
}

TEST(SkaterControls, SpeedTriggersActForTheirDirectionAndGrindLanesOnlyFromTheAir) {
    SkaterRig rig;
    engine::SceneObject& o = rig.w->CreateObject("Speed");
    auto& t = o.AddComponent<zandrel::CTriggerSpeedTransition>();
    t.Direction = zandrel::CTriggerSpeedTransition::LEFT;
    t.Speed = zandrel::CTriggerSpeedTransition::SPEED_3;
    // The skater travels right, so a trigger for LEFT leaves the speed at index 0.
    rig.skater.TriggeredSpeedChange(t);
    EXPECT_EQ(rig.skater.SpeedIndex(), 0);
    t.Direction = zandrel::CTriggerSpeedTransition::RIGHT;
    rig.skater.TriggeredSpeedChange(t);
    // SPEED_3 is index 2, as the index counts from 0.
    EXPECT_EQ(rig.skater.SpeedIndex(), 2);
    EXPECT_EQ(rig.Count("CFxManager::DoSkaterEffect(SPEED_UP)"), 1) << "SPEED_UP";
    // Index 2 is already the current one, so no speed changes, but the camera state is set a
    // second time, giving two entries in the trace.
    rig.skater.ChangeSpeed(2, true);
    EXPECT_EQ(rig.trace.Matching("CCameraManager::SetState(CAM_TIER3, ").size(), 2u)
        << "the tier camera even without a change";

    rig.skater.SkaterState = CSkater::SKATER_ROLLING;
    // Refused on the ground, so the lane offset stays 0; the same call from the air below takes it
    // over.
    rig.skater.EnterGrind(0.6f);
    EXPECT_EQ(rig.skater.grindZ, 0.0f);
    rig.skater.SkaterState = CSkater::SKATER_AIR;
    rig.skater.EnterGrind(0.6f);
    EXPECT_EQ(rig.skater.grindZ, 0.6f);
    EXPECT_TRUE(rig.skater.IsLipslide());
    rig.skater.ExitGrind();
    EXPECT_EQ(rig.skater.grindZ, 0.0f);
}
