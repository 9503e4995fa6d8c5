#pragma once

#include <string>

#include "progression/goals/CGoalKeywords.h"

namespace zandrel {

// One goal of a run, career or endless; the run counts on copies of it.
class CGoal {
public:
    using eGoalType = CGoalKeywords::eGoalType;
    using eTrickType = CGoalKeywords::eTrickType;

    eGoalType GoalType = CGoalKeywords::GOAL_NONE;
    // A trick's display name, "any" for the whole family, "turnaround"; or empty.
    std::string TrickName;
    eTrickType TrickType = CGoalKeywords::TRICK_NONE;
    std::string Description;
    int Times = 0;     // objectives; coins, goals bought, challenges done
    int Amount = 0;    // points of a score or combo goal
    int Height = 0;    // m of apex height
    int Distance = 0;  // m of jump length, or of balance for a trick goal
    int Time = 0;      // s of grab
    // Endless slot 0 to 2, or the place 0 to 8 among its spot's goals.
    int Index = 0;
    bool InOneRun = false;
    bool InOneCombo = false;
    bool InOneJump = false;
    bool InOneBalance = false;
    bool InOneGrab = false;
    // After the last objective the goal waits for the finish line.
    bool AndFinish = false;
    bool Completed = false;
    bool Purchased = false;
    int CurrentTimes = 0;
    float BalancePrevious = 0.0f;  // the skater's x at the last balance update
    float BalanceDistance = 0.0f;  // m since the last restart
    int IntBalanceDistance = 0;    // whole m last shown
    float GrabTime = 0.0f;         // s since the last restart

    // A trick goal held for metres, or for seconds; otherwise it counts tricks.
    bool IsDistanceGoal() const { return GoalType == CGoalKeywords::GOAL_TRICK && Distance > 0; }
    bool IsTimeGoal() const {
        return GoalType == CGoalKeywords::GOAL_TRICK && Distance <= 0 && Time > 0;
    }
    bool IsCountGoal() const {
        return GoalType == CGoalKeywords::GOAL_TRICK && Distance == 0 && Time == 0;
    }
};

}  // namespace zandrel
