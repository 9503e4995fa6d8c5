// The shipped endless goals document, as the game reads it from its stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "progression/goals/GoalRig.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"

namespace {

using zandrel::CGoalType;
using zandrel::CGoalTypePool;

class EndlessGoals : public zandrel::testing::GoalRig {};

// Checks the size of the listing, its first lines and its last, so the pools can grow without the
// expected text being rewritten.
TEST_F(EndlessGoals, TheListingNamesEveryPoolAndTemplate) {
    const auto& pools = goals().EndlessGoalTypePools;
    ASSERT_GE(pools.size(), 2u);
    // Anything logged before this point would spoil the exact line count and the fixed positions
    // below.
    logged.clear();
    goals().printEndlessGoalTypes();
    std::size_t templates = 0;
    for (const CGoalTypePool& pool : pools)
        templates += pool.GoalTypes.size();
    // One heading, one line for each pool and one for each template.
    ASSERT_EQ(logged.size(), 1 + pools.size() + templates);
    EXPECT_EQ(logged[0], "DEBUG: PRINTING ENDLESS GOAL TYPE POOLS");
    EXPECT_EQ(logged[1], "1) POOL RANGE min: 0 max: 9");
    // Ranges print as low, dash, high, so "-1--1" is a range whose two ends are both -1, while
    // "2-3" runs from 2 to 3.
    EXPECT_EQ(logged[2],
              "1-1) trick: KickFlip, type: TRICK_NONE, times: 2-3, height: -1--1, distance: "
              "-1--1, time: -1--1, one run: False, one combo:False, one jump:False");
    const std::string last = logged.back();
    // Numbering starts at 1, so the last line carries the number of pools and the size of the last
    // pool.
    EXPECT_TRUE(last.starts_with(std::to_string(pools.size()) + "-" +
                                 std::to_string(pools.back().GoalTypes.size()) + ") trick: "))
        << last;
}

// Every progression has its pool; every pool is big enough for three goals
// and grows harder; between them the pools use every goal of an endless run.
TEST_F(EndlessGoals, PoolsCoverTheProgressionAndEveryEndlessGoal) {
    const auto& pools = goals().EndlessGoalTypePools;
    for (int p = 0; p <= 100; ++p) {
        const bool covered =
            std::any_of(pools.begin(), pools.end(), [p](const CGoalTypePool& pool) {
                // Both ends belong to the range. The first pool covers 0 to 9, so some other pool
                // must include 10, or the check fails there.
                return pool.LevelRange.x <= p && p <= pool.LevelRange.y;
            });
        EXPECT_TRUE(covered) << "no pool for " << p << " %";
    }
    std::set<K::eGoalType> types;
    std::set<K::eTrickType> families;
    // These hold the previous pool's highest upper bounds. Starting at 0 and comparing strictly,
    // even the first pool needs a coin, a score and a combo template with a positive bound.
    float lastCoins = 0.0f, lastScore = 0.0f, lastCombo = 0.0f;
    const auto& tricks = *game().SkaterActionManager;
    for (const CGoalTypePool& pool : pools) {
        int plain = 0;
        float coins = 0.0f, score = 0.0f, combo = 0.0f;
        for (const CGoalType& t : pool.GoalTypes) {
            types.insert(t.GoalType);
            if (t.TrickType != K::TRICK_NONE) families.insert(t.TrickType);
            // Special goal types are left out of this count, so the minimum of six must be met by
            // ordinary templates alone.
            plain += K::IsSpecialGoalType(t.GoalType) ? 0 : 1;
            EXPECT_NE(t.GoalType, K::GOAL_NONE);
            EXPECT_FALSE(K::IsSpecialTrickType(t.TrickType));
            EXPECT_LE(t.TimesRange.x, t.TimesRange.y);
            if (t.GoalType == K::GOAL_FINDCOINS) coins = std::max(coins, t.TimesRange.y);
            if (t.GoalType == K::GOAL_SCORE) score = std::max(score, t.AmountRange.y);
            if (t.GoalType == K::GOAL_COMBO) combo = std::max(combo, t.AmountRange.y);
            // A named trick is a row of the trick table.
            const std::string name = K::Lower(t.TrickName);
            // These names stand for no particular row of the trick table, so looking them up would
            // fail. The comparison uses lower case on both sides, so capitals in the document
            // don't matter.
            if (name.empty() || name == "any" || name == "random" || name == "turnaround") continue;
            bool known = false;
            // Rows are numbered from 0 without gaps as far as this loop is concerned: it stops at
            // the first number that is not a row.
            for (int row = 0; tricks.IsRow(row); ++row) {
                known =
                    known ||
                    K::Lower(tricks
                                 .GetAction(
                                     static_cast<zandrel::CSkaterActionManager::eSkaterAction>(row))
                                 .DisplayName) == name;
            }
            EXPECT_TRUE(known) << t.TrickName;
        }
        EXPECT_GE(plain, 6) << "pool " << pool.LevelRange.x;
        EXPECT_GT(coins, lastCoins);
        EXPECT_GT(score, lastScore);
        EXPECT_GT(combo, lastCombo);
        // Pools are compared in their stored order, so a harder pool placed ahead of an easier one
        // fails the checks above.
        lastCoins = coins, lastScore = score, lastCombo = combo;
    }
    // The finish line and the career pickups belong to career spots.
    for (const auto& row : K::GoalRows()) {
        // A goal type added to the table must also appear in some pool, unless it is excluded here
        // as belonging to career spots.
        const bool career = row.type == K::GOAL_FINISH || row.type == K::GOAL_FINDCAREERPICKUP;
        if (row.type == K::GOAL_NONE || career) continue;
        EXPECT_TRUE(types.count(row.type)) << row.member;
    }
    // Counts through the enumerators, so it relies on the families having consecutive values. One
    // inserted between these two ends needs a template in some pool.
    for (int family = K::TRICK_FLIPTRICK; family <= K::TRICK_ROLL; ++family)
        EXPECT_TRUE(families.count(static_cast<K::eTrickType>(family))) << family;

    // The built pieces have what the goals need: gaps, coins, rails, manual pads.
    const auto table =
        engine::files::ReadAll(std::string(ZANDREL_SOURCE_DIR) + "/assets/Endless/Pieces.txt");
    // Stops the test if the file could not be read, since the searches below dereference the
    // result.
    ASSERT_TRUE(table);
    for (const char* feature : {"gap@", "coins@", "rail@", "manual@", "kicker@"})
        EXPECT_NE(table->find(feature), std::string::npos) << feature;
}

}  // namespace
