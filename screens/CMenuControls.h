#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The controls help over the main menu or the run statistics page. Until its screen is built it is
// a page of the pattern with nothing on it, so the menus route through it.
class CMenuControls : public engine::Component {
public:
    enum eControlsState : int {
        CONTROLS_OPENING = 0,
        CONTROLS_OPEN = 1,
        CONTROLS_CLOSING = 2,
        CONTROLS_CLOSED = 3,
        CONTROLS_OFF = 4
    };

    CMenuPage page;

    void Initialize(CGame& game);
    void SetState(eControlsState state);
    eControlsState ControlsState() const { return controlsState; }
    eControlsState ControlsStatePrevious() const { return controlsStatePrevious; }
    void PostInitialize();
    // The close button and the back key.
    void btnCloseControls();

private:
    eControlsState controlsState = CONTROLS_OFF;
    eControlsState controlsStatePrevious = CONTROLS_OFF;
};

}  // namespace zandrel
