// Goals tracked over an endless run on the build's pieces, ridden as the ride
// check rides each piece: the skater's and the world's events complete them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RideLines.h"
#include "core/CGame.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "tools/content/PieceTable.h"
#include "tools/ride/EndlessRider.h"
#include "tools/ride/RideWorld.h"

namespace {

using zandrel::testing::TableLines;

using zandrel::CGoal;
using K = zandrel::CGoalKeywords;

CGoal Goal(K::eGoalType type, int times, const std::string& trick = {},
           K::eTrickType family = K::TRICK_NONE) {
    CGoal goal;
    goal.GoalType = type;
    goal.Times = times;
    goal.TrickName = trick;
    goal.TrickType = family;
    return goal;
}

std::string Listing(const zandrel::CGoalManager& goals) {
    std::string out;
    for (const CGoal& goal : goals.activeGoals) {
        out += K::GoalMemberName(goal.GoalType) + " " + goal.Description + ": " +
               std::to_string(goal.CurrentTimes) + "/" + std::to_string(goal.Times) +
               (goal.Completed ? " completed" : "") + "\n";
    }
    return out;
}

CGoal Jump(int height, int distance) {
    CGoal goal = Goal(K::GOAL_JUMP, 1);
    goal.Height = height;
    goal.Distance = distance;
    return goal;
}

CGoal Combo(int points) {
    CGoal goal = Goal(K::GOAL_COMBO, 1);
    goal.Amount = points;
    return goal;
}

// Two runs, three goals each, of the kinds the first endless pool sets.
TEST(GoalsRide, AnEndlessRunCompletesGoalsOfThreeKinds) {
    const auto lines = TableLines();
    ASSERT_FALSE(lines.empty());
    const std::vector<std::vector<CGoal>> runs = {
        {Goal(K::GOAL_TRICK, 3, "any", K::TRICK_GRINDORSLIDE), Goal(K::GOAL_GAP, 1),
         Goal(K::GOAL_FINDCOINS, 5)},
        {Jump(2, 0), Jump(0, 6), Combo(300)},
    };
    for (const std::vector<CGoal>& set : runs) {
        zandrel::tools::RideWorld world({});
        ASSERT_TRUE(world.booted());
        zandrel::CGame& game = world.game();
        zandrel::CGoalManager& goals = *game.GoalManager;
        goals.EndlessGoals = set;
        for (int i = 0; i < 3; ++i) {
            goals.EndlessGoals[i].Index = i;
            goals.SetGoalDescription(goals.EndlessGoals[i], false);
        }
        ASSERT_TRUE(world.StartEndless("STREETS"));
        ASSERT_EQ(goals.activeGoals.size(), 3u);
        zandrel::tools::EndlessRider rider(game, lines);
        // The rows streamed depend on the shared random numbers, which the loading
        // page's tip draws from too while it covers a tier: a generous ride.
        const int frames = static_cast<int>(600.0 / engine::Clock::kFixedStepSeconds);
        auto allDone = [&] {
            for (const CGoal& goal : goals.activeGoals) {
                if (!goal.Completed) return false;
            }
            return true;
        };
        for (int frame = 0; frame < frames && !allDone(); ++frame) {
            rider.BeforeFrame();
            world.Frame();
            rider.AfterFrame();
        }
        EXPECT_TRUE(allDone()) << Listing(goals);
        EXPECT_EQ(goals.goalsCompletedThisRun, 3);
        EXPECT_EQ(goals.goalsCompletedThisEntireRun, 3);
    }
}

}  // namespace
