#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuHeader;
class CMenuHudAction;
class CMenuHudTraining;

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
    // Opening for a new run (coming from the entry screens) clears the scorer.
    void SetState(eHudState state);
    // Pauses a run in play: true when the pause screen is on its way.
    bool Pause();
    // Closes the HUD towards the end screen.
    void Finish(bool gotToEnd);

    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<CMenuHudTraining> menuHudTraining;

    // The in-run panel: floating texts show only while it is active.
    engine::Ref<engine::SceneObject> GameplayPanel;
    // The running combo, written by the scorer.
    engine::Ref<engine::UiText> Multiplier;
    engine::Ref<engine::SceneObject> MultiplierX;
    engine::Ref<engine::UiText> BaseScore;
    engine::Ref<engine::UiText> ActiveTrick;
    engine::Ref<engine::UiText> TrickLog;
    std::vector<engine::Ref<CMenuHudAction>> HudActions;

    // The next floating-text slot, round robin, cleared; none without slots.
    CMenuHudAction* GetHudAction();
    void ClearHudActions();
    // Shows or hides the header's distance text.
    void ToggleDistance(bool on);
    bool GameplayPanelActive() const;

private:
    std::size_t hudActionIndex = 0;
};

}  // namespace zandrel
