#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CGoalManager;

// One goal row of the HUD and of the run statistics sheet: the goal's text,
// its progress, a check mark per mode, and the price to buy it.
class CMenuGoalsItem : public engine::Component {
public:
    engine::Ref<engine::SceneObject> CareerCheckMark;
    engine::Ref<engine::SceneObject> EndlessCheckMark;
    engine::Ref<engine::UiText> Description;
    engine::Ref<engine::UiText> Progress;
    engine::Ref<engine::UiText> Cost;
    engine::Ref<engine::UiButton> BuyButton;

    CGame* game = nullptr;
    CGoalManager* goalManager = nullptr;
    int goalIndex = 0;
    int cost = 0;  // drinks shown on the buy button

    // The run statistics sheet's row: fills itself from active goal `goalIndex`, or hides
    // when there is none.
    void Initialize(CGame& game, CGoalManager& goalManager, int goalIndex);
    // Buys the goal with drinks; a bought goal saves the game when the sheet closes.
    void btnBuy();
};

}  // namespace zandrel
