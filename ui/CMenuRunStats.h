#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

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

private:
    eRunStatsState runStatsState = RUNSTATS_OFF;
    eRunStatsState runStatsStatePrevious = RUNSTATS_OFF;
};

}  // namespace zandrel
