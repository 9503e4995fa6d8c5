#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The loading page: covers the screen while a level or a tier loads. Until its screen is built it
// is a page of the pattern with nothing on it, so the menus route through it.
class CMenuEntryLoading : public engine::Component {
public:
    enum eLoadingState : int {
        LOADING_OPENING = 0,
        LOADING_OPEN = 1,
        LOADING_CLOSING = 2,
        LOADING_CLOSED = 3,
        LOADING_OFF = 4
    };

    CMenuPage page;
    // The place the HUD's tier hand-off names: tier index (-1: none) and layer.
    int NextEndlessTier = -1;
    int NextEndlessLayer = 0;

    void Initialize(CGame& game, CMenuEntry& menuEntry, engine::SceneObject* backdrop);
    void SetState(eLoadingState state);
    eLoadingState LoadingState() const { return loadingState; }
    eLoadingState LoadingStatePrevious() const { return loadingStatePrevious; }

private:
    eLoadingState loadingState = LOADING_OFF;
    eLoadingState loadingStatePrevious = LOADING_OFF;
};

}  // namespace zandrel
