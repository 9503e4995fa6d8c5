/*
 * Checks how a landing is judged by writing spin, flip, roll and grind fields straight onto a
 * rig's skater and calling the judging methods, so no flight is simulated. The table tests build a
 * fresh rig for each row, which keeps a score or a closed flip in one row from leaking into the
 * next. Judging also changes state: it snaps the yaw, takes closed flips off their queue and
 * scores them, so the rows check those effects beside the returned verdict.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkaterRig.h"

using zandrel::CGame;
using zandrel::CSkater;
using A = zandrel::CSkaterActionManager;
using zandrel::testing::SkaterRig;

// The verdict uses the angle wrapped to one turn and cut to whole degrees: 150.9 counts as 150 and
// is sideways, 151 is not. Landing short of a half turn snaps forward and earns it, so 151 becomes
// 180 with credit, while 209 falls back to 180 without.
TEST(SkaterLanding, TheSidewaysTableAtItsEdges) {
    struct Row {
        float yaw;
        int targetSpin, credited;
        bool sideways;
    };
    // One spin input (target 180) landed at each angle; a 540 for the far ones.
    const Row rows[] = {
        {-5, 0, 0, false},    {29.9f, 0, 0, false},   {30, 0, 0, true},       {150, 0, 0, true},
        {150.9f, 0, 0, true}, {151, 180, 180, false}, {179, 180, 180, false}, {180, 180, 0, false},
        {209, 180, 0, false}, {210, 180, 0, true},    {330, 180, 0, true},    {331, 0, 180, false},
        {359, 0, 180, false}, {389, 0, 0, false},
    };
    for (const Row& r : rows) {
        SkaterRig rig;
        rig.skater.PreviousSkaterState = CSkater::SKATER_AIR;
        rig.skater.currentYaw = r.yaw;
        rig.skater.targetSpin = 540;
        EXPECT_EQ(rig.skater.landedSideways(), r.sideways) << r.yaw;
        EXPECT_EQ(rig.skater.targetSpin, r.targetSpin) << r.yaw;
        EXPECT_EQ(rig.skater.currentYaw, static_cast<float>(r.targetSpin)) << r.yaw;
        // The wrap keeps the sign and drops full turns: -5 stays -5 and 389 gives 29.
        EXPECT_EQ(rig.skater.landingAngle, static_cast<int>(std::fmod(r.yaw, 360.0f))) << r.yaw;
        // The credited half turn is scored as a 180 at once.
        EXPECT_EQ(rig.score.BaseScore() > 0, r.credited > 0) << r.yaw;
        EXPECT_EQ(rig.skater.totalSpin, 0);
    }
}

TEST(SkaterLanding, ASpinIsJudgedOnlyFromTheAirAndAFinishedOneStillScores) {
    SkaterRig rig;
    rig.skater.PreviousSkaterState = CSkater::SKATER_ROLLING;
    rig.skater.currentYaw = 90;
    rig.skater.targetSpin = 180;
    EXPECT_FALSE(rig.skater.landedSideways()) << "a ground state never lands sideways";
    EXPECT_EQ(rig.skater.currentYaw, 90.0f);

    rig.skater.PreviousSkaterState = CSkater::SKATER_AIR;
    rig.skater.currentYaw = 0;
    rig.skater.targetSpin = 0;
    rig.skater.totalSpin = 360;
    EXPECT_FALSE(rig.skater.landedSideways());
    EXPECT_EQ(rig.score.ActiveTrick().find("360") != std::string::npos, true)
        << rig.score.ActiveTrick();
    EXPECT_EQ(rig.hud.spinShown, 0);
}

// The slop is 30 degrees: 330 of 360 closes, 329 does not. A negative flip closes at its far end,
// so -5 still counts as upside down.
TEST(SkaterLanding, FlipsAndRollsCloseWithinTheSlopOnlyTowardsAWholeTurn) {
    struct Row {
        int head;
        float angle;
        bool upsideDown;
    };
    const Row rows[] = {
        {360, 5, false},    {360, 30, false},    {360, 31, true},
        {360, 329, true},   {360, 330, false},   {-360, -5, true},
        {-360, -329, true}, {-360, -330, false}, {-360, -359, false},
    };
    for (const Row& r : rows) {
        SkaterRig rig;
        rig.skater.PreviousSkaterState = CSkater::SKATER_AIR;
        // Two equal entries are queued so that closing one can be told from emptying the queue.
        rig.skater.targetFlips = {r.head, r.head};
        rig.skater.currentPitch = r.angle;
        EXPECT_EQ(rig.skater.landedUpsidedown(), r.upsideDown) << r.head << " at " << r.angle;
        EXPECT_EQ(rig.skater.targetFlips.size(), r.upsideDown ? 2u : 1u)
            << "only the head is closed";
        EXPECT_EQ(rig.score.BaseScore() > 0, !r.upsideDown);
    }
    SkaterRig rig;
    rig.skater.PreviousSkaterState = CSkater::SKATER_AIR;
    rig.skater.targetRolls = {-360};
    rig.skater.currentRoll = -100;
    EXPECT_TRUE(rig.skater.landedUpsidedown()) << "rolls are judged the same way";
}

// Negative lane, regular stance and yaw 0 make frontside; changing one of the three reverses it. A
// lane of exactly 0 counts with the positive side.
TEST(SkaterLanding, IsFrontsideByLaneSideStanceAndYaw) {
    struct Row {
        float grindZ;
        CSkater::eStance stance;
        float yaw;
        bool frontside;
    };
    const Row rows[] = {
        {-0.5f, CSkater::REGULAR, 0, true},  {-0.5f, CSkater::REGULAR, 180, false},
        {-0.5f, CSkater::GOOFY, 180, true},  {0.5f, CSkater::REGULAR, 180, true},
        {0.5f, CSkater::GOOFY, 0, true},     {0.0f, CSkater::REGULAR, 180, true},
        {0.5f, CSkater::REGULAR, 90, false},
    };
    for (const Row& r : rows) {
        SkaterRig rig;
        rig.skater.grindZ = r.grindZ;
        rig.skater.Stance = r.stance;
        rig.skater.currentYaw = r.yaw;
        EXPECT_EQ(rig.skater.IsFrontside(), r.frontside)
            << r.grindZ << " " << r.stance << " " << r.yaw;
    }
}

TEST(SkaterLanding, MidTrickIsStrictlyBeforeTheTricksEnd) {
    SkaterRig rig;
    rig.Steps(5);
    rig.skater.airTrickEndTime = rig.Now() + 0.01f;
    EXPECT_TRUE(rig.skater.landedMidTrick());
    // An end time equal to the present already counts as finished.
    rig.skater.airTrickEndTime = rig.Now();
    EXPECT_FALSE(rig.skater.landedMidTrick());
}
