#pragma once

#include <string>

namespace zandrel {

class CGoal;

// What the goals show and ask of the pages: the HUD's goal list and pops,
// the run sheet's goal items, the training panel's ollie. The menus
// implement it.
class IGoalView {
public:
    // The entry page is open (goals are not tracked behind it).
    virtual bool InEntryMenu() const = 0;
    virtual void ClearStokens() = 0;
    virtual void GotGoal(const CGoal& goal, int activeGoalIndex) = 0;
    virtual void GotGoalObjective(const CGoal& goal, int activeGoalIndex) = 0;
    virtual void UpdateGoalObjective(const CGoal& goal, int activeGoalIndex) = 0;
    virtual void SetGoalItemDescription(int activeGoalIndex, const std::string& text) = 0;
    virtual void UpdateGoalItems() = 0;
    virtual void PlayBuyGoalFx(int activeGoalIndex) = 0;
    virtual void TrackOllie() = 0;

protected:
    ~IGoalView() = default;
};

}  // namespace zandrel
