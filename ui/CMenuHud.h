#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The in-run HUD page: score, multiplier, trick texts, the bail state, the
// balance meter and charge bar, the spin, grab and transfer buttons.
class CMenuHud : public engine::Component {
public:
    enum eHudState {
        HUD_OPENING = 0,
        HUD_OPEN = 1,
        HUD_CLOSING = 2,
        HUD_CLOSED = 3,
        HUD_TIERLOADING_BEGINING = 4,
        HUD_TIERLOADING_LOADING = 5,
        HUD_BAIL = 6,
        HUD_OFF = 7
    };

    CGame* game = nullptr;
    eHudState HudState = HUD_OFF;
    eHudState HudStatePrevious = HUD_OFF;
    // The menu state the HUD hands over to when it has closed.
    int NextMenuState = -1;

    void Initialize(CGame& game);
    void SetState(eHudState state);
    // Pauses a run in play: true when the pause screen is on its way.
    bool Pause();
    // Closes the HUD towards the end screen.
    void Finish(bool gotToEnd);
};

}  // namespace zandrel
