/*
 * Fills one goal row from the goal manager's active goals and handles its buy button. Initialize
 * works out the texts, the check mark and whether the goal can be bought, and stores the price
 * that btnBuy later hands to the goal manager.
 */
#include "ui/CMenuGoalsItem.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

void CMenuGoalsItem::Initialize(CGame& g, CGoalManager& goals, int index) {
    game = &g;
    goalManager = &goals;
    goalIndex = index;
    if (goalIndex < 0 || goalIndex >= static_cast<int>(goals.activeGoals.size())) {
        gameObject().SetActive(false);
        return;
    }
    const CGoal& goal = goals.activeGoals[goalIndex];
    CMenuPage::SetText(Description, CGoalManager::GetGoalDescription(goal));
    // Progress is shown only for goals that need several goes: CurrentTimes 1 of Times 3 gives
    // "1/3", while Times 1 gives an empty, hidden text.
    const bool counted = goal.Times > 1;
    CMenuPage::SetText(
        Progress, counted ? std::to_string(goal.CurrentTimes) + "/" + std::to_string(goal.Times)
                          : std::string());
    if (Progress) Progress->gameObject().SetActive(counted);
    const bool career = g.GameMode() == CGame::MODE_CAREER;
    CMenuPage::SetShown(CareerCheckMark, career && goal.Completed);
    CMenuPage::SetShown(EndlessCheckMark, !career && goal.Completed);
    const CMenuManager* menus = g.MenuManager.get();
    const bool entry = menus && menus->MenuState() == CMenuManager::MENU_ENTRY;
    const bool training = g.CareerManager && g.CareerManager->InTrainingLevel();
    // A goal is for sale only while it is not completed, outside the menus before a run and
    // outside a training level.
    const bool buyable = !goal.Completed && !entry && !training;
    if (buyable) {
        // Kept so that btnBuy passes the same price the row displays.
        cost = goals.GetPurchaseCost();
        CMenuPage::SetText(Cost, std::to_string(cost));
    }
    if (BuyButton) BuyButton->gameObject().SetActive(buyable);
    gameObject().SetActive(true);
}

// The goal manager sounds the purchase, plays its effect and redraws the rows.
void CMenuGoalsItem::btnBuy() {
    // A refused purchase ends here, so the sheet is not marked for saving.
    if (!game || !goalManager || !goalManager->TryBuyGoal(goalIndex, cost)) return;
    if (CMenuRunStats* sheet = RunStatsOf(game)) sheet->SetSaveOnExit();
}

}  // namespace zandrel
