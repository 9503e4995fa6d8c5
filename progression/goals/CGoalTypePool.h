#pragma once

#include <vector>

#include "engine/Math.h"
#include "progression/goals/CGoalType.h"

namespace zandrel {

// The templates drawn from at endless progressions LevelRange.x to .y (%).
class CGoalTypePool {
public:
    engine::Vector2 LevelRange{0.0f, 0.0f};
    std::vector<CGoalType> GoalTypes;
};

}  // namespace zandrel
