/*
 * Checks the reward data for consistent totals and row counts, and that the advert settings reach
 * the booted game.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/CGame.h"
#include "progression/rewards/DRewards.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CRewardType;
using zandrel::DRewards;
using K = zandrel::RewardKinds;

// The 0.0f start value keeps the running total a float; an integer zero would cut off fractions at
// every step.
float Sum(const std::vector<CRewardType>& table) {
    return std::accumulate(table.begin(), table.end(), 0.0f,
                           [](float s, const CRewardType& row) { return s + row.Chance; });
}

TEST(RewardTables, EveryCrateTableAndTheEpicCategoriesSumToOneHundred) {
    const DRewards data;
    EXPECT_FLOAT_EQ(Sum(data.CommonCrateRewardTypes), 100.0f);
    EXPECT_FLOAT_EQ(Sum(data.RareCrateRewardTypes), 100.0f);
    EXPECT_FLOAT_EQ(Sum(data.EpicCrateRewardTypes), 100.0f);
    EXPECT_FLOAT_EQ(data.ChanceOfSpecialClothing() + data.ChanceOfSpecialTricks() +
                        data.ChanceOfSpecialTrickUpgrades() + data.ChanceOfSpecialPerkUpgrades(),
                    100.0f);
    EXPECT_EQ(data.CommonCrateRewardTypes.size(), 8u);
    EXPECT_EQ(data.RareCrateRewardTypes.size(), 6u);
    EXPECT_EQ(data.EpicCrateRewardTypes.size(), 7u);
    // An epic crate has no special row, while its special categories are checked separately above
    // to share out 100 between them.
    for (const CRewardType& row : data.EpicCrateRewardTypes)
        EXPECT_NE(row.Type, K::REWARD_SPECIAL);
}

TEST(RewardTables, TheDailyDaysPayTwoCratesRisingToEpic) {
    const DRewards data;
    const K::eRewardType expected[] = {K::REWARD_COMMONCRATE, K::REWARD_COMMONCRATE,
                                       K::REWARD_RARECRATE, K::REWARD_RARECRATE,
                                       K::REWARD_EPICCRATE};
    ASSERT_EQ(data.DailyChallengeRewardTypes.size(), 5u);
    for (std::size_t day = 0; day < 5; ++day) {
        EXPECT_EQ(data.DailyChallengeRewardTypes[day].Type, expected[day]);
        // Both ends of the range are 2, so the amount is fixed whatever is rolled between them.
        EXPECT_EQ(data.DailyChallengeRewardTypes[day].ValueRange, engine::Vector2(2, 2));
    }
}

TEST(RewardTables, TheAdvertPercentageReachesTheGameRootAsAFraction) {
    // Needs a booted game because the values are read from the game root, not from the table.
    // There, 30 percent has become 0.30.
    zandrel::testing::GameWorld g;
    ASSERT_TRUE(g.Boot());
    EXPECT_FLOAT_EQ(g.game().adRules.chanceOfAdBeforeChanceOfAdThreshold, 0.30f);
    EXPECT_EQ(g.game().adRules.tipThreshold, 5);
    EXPECT_EQ(g.game().adRules.chanceAdThreshold, 15);
    EXPECT_FLOAT_EQ(g.game().adRules.minimumTimeSinceAd, 40.0f);
    EXPECT_EQ(g.game().SponsorAdRewardTime(), 30);
}

}  // namespace
