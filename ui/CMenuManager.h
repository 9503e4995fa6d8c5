#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CGame;
class CMenuHeader;
class CMenuHud;
class CMenuMain;

// The menu state machine over every page.
class CMenuManager : public engine::Component {
public:
    enum eMenuState {
        MENU_LOADING = 0,
        MENU_FRONTEND = 1,
        MENU_ENTRY = 2,
        MENU_HUD = 3,
        MENU_PAUSE = 4,
        MENU_END = 5,
        MENU_OFF = 6
    };

    CGame* game = nullptr;
    engine::Ref<CMenuHud> menuHud;
    engine::Ref<CMenuHeader> menuHeader;
    // The front end's main menu page.
    engine::Ref<CMenuMain> menuMain;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    eMenuState MenuState() const { return menuState; }
    eMenuState MenuStatePrevious() const { return menuStatePrevious; }
    void SetState(eMenuState state);

private:
    eMenuState menuState = MENU_OFF;
    eMenuState menuStatePrevious = MENU_OFF;
};

}  // namespace zandrel
