#pragma once

#include <string>

#include "engine/Math.h"
#include "progression/goals/CGoalKeywords.h"

namespace zandrel {

// An endless goal template: each range is inclusive (x lower, y upper); a
// height, distance or time range whose lower bound is not above 0 is unused.
class CGoalType {
public:
    CGoalKeywords::eGoalType GoalType = CGoalKeywords::GOAL_NONE;
    std::string TrickName;
    CGoalKeywords::eTrickType TrickType = CGoalKeywords::TRICK_NONE;
    engine::Vector2 TimesRange{1.0f, 1.0f};
    engine::Vector2 AmountRange{0.0f, 0.0f};
    engine::Vector2 HeightRange{-1.0f, -1.0f};
    engine::Vector2 DistanceRange{-1.0f, -1.0f};
    engine::Vector2 TimeRange{-1.0f, -1.0f};
    bool InOneRun = false;
    bool InOneCombo = false;
    bool InOneJump = false;
    bool InOneBalance = false;
    bool InOneGrab = false;
};

}  // namespace zandrel
