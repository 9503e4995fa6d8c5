#include <gtest/gtest.h>

#include <limits>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CSave;
using zandrel::testing::GameWorld;

constexpr int kMax = std::numeric_limits<int>::max();

// A stored counter at the largest int stays there: the launch's counts, the
// minutes played and the run's crate sum saturate instead of wrapping.
TEST(Counters, TheGamesCountsStopAtTheLargestInt) {
    GameWorld g;
    ASSERT_TRUE(g.RunUntil([&] { return g.game().LoadingStepDone("menuPostInitialized"); }));
    CSave& save = *g.game().SaveManager->Save;
    save.BootTimes = kMax;
    save.MoreGamesTimesOpened = kMax;
    save.OpenTime = kMax;
    save.EarnedCommonCrates = kMax;
    save.EarnedRareCrates = kMax;
    save.EarnedEpicCrates = 1;
    ASSERT_TRUE(g.Boot());
    EXPECT_EQ(save.BootTimes, kMax);
    EXPECT_EQ(save.MoreGamesTimesOpened, kMax);
    g.game().openMinutes.incrementOpenTime = 0.0;  // the next frame counts a minute
    g.test().Frames(2);
    EXPECT_EQ(g.game().openMinutes.openTime, kMax);
    EXPECT_EQ(save.OpenTime, kMax);
    g.game().OnBeginRun();
    EXPECT_EQ(g.game().runStart.preRunEarnedCrates, kMax);
    EXPECT_EQ(save.EarnedCrates(), kMax);
}

// Counters only ever count up from 0: a stored negative one is damage.
TEST(Counters, TheLoadRepairSetsNegativeCountersToZero) {
    const engine::DateTime now(2026, 3, 14, 20, 0, 0, 0, engine::DateTime::Kind::Local);
    CSave s(now);
    ASSERT_TRUE(s.FromJsonText(
        R"({"BootTimes":-4,"OpenTime":-1,"EarnedEpicCrates":-2147483648,"EarnedRareCrates":-1,)"
        R"("Grabs":-9,"EndlessRuns":-3,"RecordScore":-5,"CratepacksRare":-3,"Quality":9})"));
    s.PostLoad();
    EXPECT_EQ(s.BootTimes, 0);
    EXPECT_EQ(s.OpenTime, 0);
    EXPECT_EQ(s.EarnedEpicCrates, 0);
    EXPECT_EQ(s.Grabs, 0);
    EXPECT_EQ(s.EndlessRuns, 0);
    EXPECT_EQ(s.EarnedCrates(), 0);
    EXPECT_EQ(s.RecordScore, -5) << "a record is no counter";
    EXPECT_EQ(s.CratepacksRare, 0) << "a stock, clamped as one";
    EXPECT_EQ(s.Quality, 9) << "the camera's to repair";
}

}  // namespace
