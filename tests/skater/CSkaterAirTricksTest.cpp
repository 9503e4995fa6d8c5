/*
 * Drives spins, flips, flip tricks and grabs through the fixed step and checks the queue, the
 * rotation and the score they leave. Each test puts the skater in SKATER_AIR, queues its moves by
 * hand and then attaches AirSteps, which runs the trick queue and then the rotations once per
 * fixed step. From there the rig's clock does the work, and the results are read from the skater,
 * the HUD, the trick manager and the sound trace.
 */
#include <gtest/gtest.h>

#include "SkaterRig.h"
#include "presentation/audio/CSoundManager.h"

using zandrel::CSkater;
using A = zandrel::CSkaterActionManager;
using zandrel::testing::SkaterRig;

namespace {

// Runs the air tricks of each fixed step, as the air handler does.
struct AirSteps : engine::Component {
    // Must be set before the first step runs, as FixedUpdate uses it without a null check.
    CSkater* skater = nullptr;
    void FixedUpdate() override {
        skater->runAirTrickQueue();
        skater->runAirRotations();
    }
};

}  // namespace

TEST(SkaterAirTricks, A540ReportsEachHalfTurnAndEndsAt180) {
    SkaterRig rig;
    rig.skater.SkaterState = CSkater::SKATER_AIR;
    rig.skater.Spin();
    rig.skater.Spin();
    rig.skater.Spin();
    EXPECT_EQ(rig.skater.targetSpin, 540);
    rig.skaterObject.AddComponent<AirSteps>().skater = &rig.skater;
    std::vector<int> shown;
    // 150 steps of 0.02 s make 3 s, enough for three half turns. A value is kept when it differs
    // from the last one, so the list shows the order of changes and not their timing.
    for (int i = 0; i < 150; ++i) {
        rig.Steps(1);
        if (shown.empty() || shown.back() != rig.hud.spinShown) shown.push_back(rig.hud.spinShown);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 180, 360, 540})) << "the HUD shows each half turn";
    // A whole turn of 360 is taken off 540 and leaves 180, matching the yaw, while totalSpin keeps
    // the full 540 for the landing.
    EXPECT_EQ(rig.skater.targetSpin, 180);
    EXPECT_EQ(rig.skater.currentYaw, 180.0f);
    EXPECT_EQ(rig.score.BaseScore(), 0) << "a spin scores at landing, not in the air";
    EXPECT_EQ(rig.skater.totalSpin, 540);

    rig.skater.PreviousSkaterState = CSkater::SKATER_AIR;
    EXPECT_FALSE(rig.skater.landedSideways());
    EXPECT_NE(rig.score.ActiveTrick().find("540"), std::string::npos) << rig.score.ActiveTrick();
}

TEST(SkaterAirTricks, AKickflipScoresWhenItStartsAndTheNextWaitsForIt) {
    SkaterRig rig;
    rig.skater.SkaterState = CSkater::SKATER_AIR;
    // A cutoff of -1 is already past, so slot 2 gives the air row's kickflip; a cutoff still ahead
    // would give ACTION_KICKFLIP.
    rig.skater.lateJumpCutoff = -1;
    rig.skater.queueAirTrick(2);  // east: the kickflip slot
    rig.skater.queueAirTrick(2);
    ASSERT_EQ(rig.skater.airTrickQueue.front(), A::ACTION_KICKFLIP_AIR);
    rig.skaterObject.AddComponent<AirSteps>().skater = &rig.skater;
    rig.Steps(1);
    EXPECT_EQ(rig.tricks.currentSkaterActionEnum, A::ACTION_KICKFLIP_AIR);
    EXPECT_GT(rig.score.BaseScore(), 0) << "scored as it starts";
    EXPECT_EQ(rig.skater.airTrickQueue.size(), 1u);
    const float duration = rig.tricks.GetAction(A::ACTION_KICKFLIP_AIR).AirTrickDuration();
    EXPECT_NEAR(rig.skater.airTrickEndTime, rig.Now() + duration, 0.021f);
    // The cast drops any part of a step: 0.51 s gives 25.5, so 25, and the 2 added steps cover
    // that rest and the start of the second trick.
    const int steps = static_cast<int>(duration / 0.02f) + 2;
    rig.Steps(steps);
    EXPECT_TRUE(rig.skater.airTrickQueue.empty())
        << "the second starts once the first has run its course";
    EXPECT_EQ(rig.Count("CSoundManager::SoundEvent(FLIPTRICK)"), 2) << "FLIPTRICK for each";
}

TEST(SkaterAirTricks, AGrabTappedAndLetGoPlaysItsRowThenTheRelease) {
    SkaterRig rig;
    rig.skater.SkaterState = CSkater::SKATER_AIR;
    rig.skater.lateJumpCutoff = -1;
    rig.skater.Grab(true);
    rig.skater.queueAirTrick(0);
    // The grab is let go before the first step, so it is already released when ACTION_INDY starts.
    rig.skater.Grab(false);
    ASSERT_EQ(rig.skater.airTrickQueue.front(), A::ACTION_INDY);
    rig.skaterObject.AddComponent<AirSteps>().skater = &rig.skater;
    rig.Steps(1);
    EXPECT_TRUE(rig.tricks.IsGrabbing());
    rig.Steps(100);
    EXPECT_EQ(rig.tricks.currentSkaterActionEnum, A::ACTION_INDY_OUT);
    EXPECT_EQ(rig.Count("CSoundManager::SoundEvent(STARTGRAB)"), 0) << "never held: no STARTGRAB";
    EXPECT_EQ(rig.Count("CSoundManager::SoundEvent(RELEASEGRAB)"), 1) << "RELEASEGRAB once";
}

TEST(SkaterAirTricks, FlipsTurnOneAfterAnotherAndScoreEachWholeTurn) {
    SkaterRig rig;
    rig.skater.SkaterState = CSkater::SKATER_AIR;
    rig.skater.OnFrontFlip();
    rig.skater.OnBackFlip();
    ASSERT_EQ(rig.skater.targetFlips, (std::deque<int>{-360, 360}));
    rig.skaterObject.AddComponent<AirSteps>().skater = &rig.skater;
    int steps = 0;
    while (rig.skater.targetFlips.size() == 2 && steps < 1000) {
        rig.Steps(1);
        ++steps;
        // Checked again because the step just run may have finished the front flip and removed its
        // -360; until then the pitch must not rise above 0.
        if (rig.skater.targetFlips.size() == 2) {
            EXPECT_LE(rig.skater.currentPitch, 0.0f);
        }
    }
    EXPECT_EQ(rig.skater.targetFlips, std::deque<int>{360});
    EXPECT_NE(rig.score.ActiveTrick().find("Frontflip"), std::string::npos)
        << rig.score.ActiveTrick();
    rig.Steps(1);
    EXPECT_GT(rig.skater.currentPitch, 0.0f) << "the back flip restarts from 0 upwards";
}
