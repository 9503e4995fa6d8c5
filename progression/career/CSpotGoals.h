#pragma once

#include <array>
#include <vector>

#include "progression/goals/CGoal.h"

namespace zandrel {

// The goals of one career spot: all of them, in document order, and the
// three offered per goal tier, with each tier's run time.
class CSpotGoals {
public:
    std::vector<float> TimeLimit;  // s per goal tier 0, 1, 2
    std::vector<CGoal> Goals;
    std::array<std::vector<CGoal>, 3> GoalTiers;
};

// The goals of one city's spots, in the city's spot order.
class CCityGoals {
public:
    std::vector<CSpotGoals> SpotGoals;
};

}  // namespace zandrel
