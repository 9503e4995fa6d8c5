#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/CMenuCrate.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CMenuCrateObject;

// The crate waits in the skateshop: reveal it, read what it can hold, or go back.
class CMenuCrateMain : public engine::Component {
public:
    enum eState : int { OPENING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3, OFF = 4 };

    CMenuPage page;
    float OpenTweenDuration = 1.0f;  // s, the crate's drop-in
    engine::Ref<engine::SceneObject> CrateRewardsButton;
    engine::Ref<engine::SceneObject> RevealButton;
    engine::Ref<engine::SceneObject> CrateTypePanel;
    engine::Ref<engine::UiText> CrateTypeText;
    engine::Ref<engine::SceneObject> CrateInstruction;
    std::vector<engine::Ref<engine::SceneObject>> CrateTypeIcons;  // six, filled by the main menu
    std::vector<engine::Ref<engine::UiText>> CrateTypeAmountTexts;
    // Index = crate type.
    std::array<std::string, 6> crateTypeNames;

    void Initialize(CGame& game, CMenuCrate& menuCrate, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop);
    // The names in the current language: the shipments' from their shop rows,
    // the crates' from their terms. The settings page calls it after a change.
    void UpdateCrateTypeNames();
    void setCrateType();
    void SetState(eState state);
    eState State() const { return state; }
    eState StatePrevious() const { return statePrevious; }
    CMenuCrateObject* currentCrateObject() const { return currentObject.get(); }

    void btnReveal();
    void btnRewards();
    void Back();

    void Update() override;

private:
    bool runContext() const;
    // The first owned type in the order 0..5; TOTAL when nothing is owned.
    CRewardManager::eCrateType firstOwnedType() const;
    void open();
    void closed();
    void showCrate();

    CMenuCrate* menuCrate = nullptr;
    eState state = OFF;
    eState statePrevious = OFF;
    CMenuCrate::eState nextCrateState = CMenuCrate::OFF;
    float transitionTime = 0.0f;  // game time
    engine::Ref<CMenuCrateObject> currentObject;
};

}  // namespace zandrel
