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

    // Tier 0 takes goal 0, and with at least two goals also goals 1 and 2;
    // tiers 1 and 2 take goals 3 to 5 and 6 to 8. Later goals are in no tier.
    void SetTiers();
};

// The goals of one city's spots, in the city's spot order.
class CCityGoals {
public:
    std::vector<CSpotGoals> SpotGoals;
};

}  // namespace zandrel
