#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// The run statistics sheet: before a run, on pause and at its end. Until its screen is built it is
// a page of the pattern with nothing on it, so the menus route through it.
class CMenuRunStats : public engine::Component {
public:
    enum eRunStatsState : int {
        RUNSTATS_OPENING = 0,
        RUNSTATS_OPEN = 1,
        RUNSTATS_CLOSING = 2,
        RUNSTATS_CLOSED = 3,
        RUNSTATS_OFF = 4
    };

    // How the run stopped, and what the player chose on the HUD's bail panel;
    // both written by the HUD.
    enum eEndContext : int { BAILED = 0, FINISHED = 1, TIMEENDED = 2, QUIT = 3 };
    enum eBailSkipContext : int { NONE = 0, DRINK = 1, AD = 2 };
    eEndContext EndContext = BAILED;
    eBailSkipContext BailSkipContext = NONE;

    // Until the screen is built: a title, the bail sheet's continue and the pause's resume.
    engine::Ref<engine::UiText> TitleText;
    engine::Ref<engine::UiButton> ContinueButton;
    engine::Ref<engine::UiButton> ResumeButton;
    engine::Ref<engine::UiButton> NextButton;

    CMenuPage page;
    engine::Ref<CMenuEntry> menuEntry;
    engine::Ref<CMenuPause> menuPause;
    engine::Ref<CMenuEnd> menuEnd;

    void Initialize(CGame& game, CMenuEntry* menuEntry, CMenuPause* menuPause, CMenuEnd* menuEnd,
                    CMenuHeader* menuHeader, engine::SceneObject* backdrop);
    void SetState(eRunStatsState state);
    eRunStatsState RunStatsState() const { return runStatsState; }
    eRunStatsState RunStatsStatePrevious() const { return runStatsStatePrevious; }
    // The back button and key: back where the page came from.
    void Back();
    // The footer's OK button; it comes with the screen.
    void btnOk();
    // Continue with a drink: paid first outside practice; nothing when it cannot be.
    // The run then goes on from the respawn point.
    void btnContinue();
    // The end sheet's next: the run is over, on through the advert page.
    void btnNext();
    bool IsOpen() const { return runStatsState == RUNSTATS_OPEN; }
    // The continue chosen on the bail panel goes on once the end has settled.
    void Update() override;

private:
    void showSheet();
    bool continuePending = false;
    eRunStatsState runStatsState = RUNSTATS_OFF;
    eRunStatsState runStatsStatePrevious = RUNSTATS_OFF;
};

}  // namespace zandrel
