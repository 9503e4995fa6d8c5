/*
 * Checks the achievement table, the pips of a single counter, and the way counts and names travel
 * between the reward manager, the save and the localization. The first two tests work on the
 * static rows alone. The others boot a game, because a raised count reaches the save only through
 * UpdateAchievements.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Localization.h"
#include "progression/achievements/DAchievements.h"
#include "progression/rewards/CRewardManager.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CAchievement;
using zandrel::DAchievements;

TEST(Achievements, TheTableHasARowPerCounterInOrderWithRisingThresholds) {
    const auto& rows = DAchievements::Rows();
    // Row i must carry type i because the table is indexed by the enum, as the next test does with
    // OLLIES.
    for (int i = 0; i < CAchievement::NUM_ACHIEVEMENTS; ++i) {
        EXPECT_EQ(rows[i].type, i);
        for (int s = 1; s < CAchievement::kSteps; ++s)
            EXPECT_LT(rows[i].steps[s - 1], rows[i].steps[s]) << rows[i].text;
    }
}

TEST(Achievements, PipsLightOnePerThresholdReached) {
    CAchievement ollies("Ollies: ", DAchievements::Rows()[CAchievement::OLLIES].steps);
    // One counter runs through all cases and can only go up, so the counts must be listed in
    // rising order. A threshold counts once it is reached: 49 gives no pip and 50 the first, 14999
    // gives nine and 15000 the tenth.
    for (const auto& [count, pips] : {std::pair{49, 0}, {50, 1}, {14999, 9}, {15000, 10}}) {
        while (ollies.Count() < count)
            ollies.Increment();
        EXPECT_EQ(ollies.Pips(), pips) << count;
    }
}

class AchievementCounters : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test touches a game that
    // did not boot.
    void SetUp() override { ASSERT_TRUE(g.Boot()); }
    zandrel::CRewardManager& rewards() { return *g.game().RewardManager; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    zandrel::testing::GameWorld g;
};

TEST_F(AchievementCounters, OwnedCountsReachTheSaveAtTheUpdateAndTotalsAreMirrored) {
    const int ollies = save().Ollies;
    rewards().IncrementAchievement(CAchievement::OLLIES);
    EXPECT_EQ(save().Ollies, ollies);  // a raise changes only the count until the update
    rewards().UpdateAchievements();
    EXPECT_EQ(save().Ollies, ollies + 1);
    // Coins run the other way: the save's total overwrites the count, so the raise below leaves
    // 4321 and not one more.
    save().EarnedCoins = 4321;
    rewards().IncrementAchievement(CAchievement::COINS);
    rewards().UpdateAchievements();
    EXPECT_EQ(rewards().AchievementCount(CAchievement::COINS), 4321);
    EXPECT_EQ(save().EarnedCoins, 4321);
    // An id outside the table reads as 0.
    EXPECT_EQ(rewards().GetSavedAchievementCount(99), 0);
    rewards().SaveAchievementCount(-1, 5);  // nothing to write, nothing breaks
}

TEST_F(AchievementCounters, TheNamesFollowTheLanguage) {
    auto& localization = g->localization();
    auto& achievements = rewards().data.Achievements;
    ASSERT_EQ(achievements.size(), static_cast<std::size_t>(CAchievement::NUM_ACHIEVEMENTS));
    EXPECT_EQ(achievements[CAchievement::BAILS].DisplayName, "Bails");
    ASSERT_TRUE(localization.SetCurrentLanguage("German"));
    // DisplayName is a stored string, so the names are rebuilt after the language changes.
    rewards().data.UpdateAchievementNames(localization);
    EXPECT_EQ(achievements[CAchievement::BAILS].DisplayName, "Stürze");
    EXPECT_EQ(achievements[CAchievement::BIRDSSTARTLED].DisplayName, "Aufgescheuchte Vögel");
    for (const CAchievement& a : achievements)
        EXPECT_FALSE(a.DisplayName.empty());
}

}  // namespace
