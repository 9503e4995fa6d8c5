#include "progression/career/CSpotGoals.h"

namespace zandrel {

void CSpotGoals::SetTiers() {
    for (std::vector<CGoal>& tier : GoalTiers)
        tier.clear();
    if (Goals.empty()) return;
    GoalTiers[0].push_back(Goals[0]);
    if (Goals.size() < 2) return;
    // A spot of 2 to 8 goals is a broken document: the tiers take what there is.
    for (std::size_t i = 1; i < 9 && i < Goals.size(); ++i)
        GoalTiers[i / 3].push_back(Goals[i]);
}

}  // namespace zandrel
