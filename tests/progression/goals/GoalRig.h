#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace zandrel::testing {

// The booted game with its goal manager, and the goals a test sets by hand.
class GoalRig : public ::testing::Test {
protected:
    using K = CGoalKeywords;

    void SetUp() override { ASSERT_TRUE(g.Boot()); }

    CGame& game() { return g.game(); }
    CGoalManager& goals() { return *g.game().GoalManager; }
    CSave& save() { return *g.game().SaveManager->Save; }
    CMenuManager& menus() { return *g.game().MenuManager; }

    static CGoal Goal(K::eGoalType type, int times = 1) {
        CGoal goal;
        goal.GoalType = type;
        goal.Times = times;
        return goal;
    }
    static CGoal Trick(const std::string& name, K::eTrickType family, int times = 1) {
        CGoal goal = Goal(K::GOAL_TRICK, times);
        goal.TrickName = name;
        goal.TrickType = family;
        return goal;
    }
    // The run's working goals, as a run set-up would leave them.
    void Active(std::vector<CGoal> list) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            list[i].Index = i;
        goals().activeGoals = std::move(list);
    }
    CGoal& active(int i) { return goals().activeGoals.at(i); }

    // Every log line written while the rig lives.
    std::vector<std::string> logged;
    int listener = engine::Log::AddListener(
        [this](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    void TearDown() override { engine::Log::RemoveListener(listener); }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    GameWorld g;
};

}  // namespace zandrel::testing
