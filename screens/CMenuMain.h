#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// The front end's main menu page. Until its screen is built it is a page of
// the pattern with the best-combo label and the return-reward notice, so
// the menus route through it.
class CMenuMain : public engine::Component {
public:
    enum eMainMenuState : int {
        MAINMENU_OPENING = 0,
        MAINMENU_OPEN = 1,
        MAINMENU_CLOSING = 2,
        MAINMENU_CLOSED = 3,
        MAINMENU_OFF = 4
    };

    CMenuPage page;
    engine::Ref<engine::UiText> OverallHighComboText;

    void Initialize(CGame& game, CMenuFrontEnd& menuFrontEnd, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void SetState(eMainMenuState state);
    eMainMenuState MainMenuState() const { return mainMenuState; }
    eMainMenuState MainMenuStatePrevious() const { return mainMenuStatePrevious; }

    // Shows the overall best combo: plain up to 9, thousands-grouped from 10.
    void UpdateOverallHighCombo(int highCombo);
    // The return reward the reward panel shows when the page opens; TOTAL: none.
    void SetReturnRewardCrateType(CRewardManager::eCrateType type) { returnRewardCrateType = type; }
    CRewardManager::eCrateType ReturnRewardCrateType() const { return returnRewardCrateType; }
    // The one-time crates after an update; they come with the main menu's screen.
    void CheckFreeUpdateCrates();
    // The header's settings button: on to the settings page.
    void Settings();

private:
    eMainMenuState mainMenuState = MAINMENU_OFF;
    eMainMenuState mainMenuStatePrevious = MAINMENU_OFF;
    CRewardManager::eCrateType returnRewardCrateType = CRewardManager::TOTAL;
};

}  // namespace zandrel
