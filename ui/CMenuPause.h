#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CGame;
class CMenuAd;
class CMenuCrate;
class CMenuDailyChallenge;
class CMenuEndUnlock;
class CMenuRunStats;
class CMenuSettings;

// The in-run pause screens: shows one of the pages it shares with the others.
class CMenuPause : public engine::Component {
public:
    enum ePauseState : int {
        PAUSE_RUNSTATS = 0,
        PAUSE_SETTINGS = 1,
        PAUSE_AD = 2,
        PAUSE_UNLOCK = 3,
        PAUSE_DAILYCHALLENGE = 4,
        PAUSE_CRATE = 5,
        PAUSE_OFF = 6
    };

    CGame* game = nullptr;
    engine::Ref<CMenuSettings> menuSettings;
    engine::Ref<CMenuRunStats> menuRunStats;
    engine::Ref<CMenuAd> menuAd;
    engine::Ref<CMenuEndUnlock> menuEndUnlock;
    engine::Ref<CMenuDailyChallenge> menuDailyChallenge;
    engine::Ref<CMenuCrate> menuCrate;

    // Makes no page: every page of the pause screens is another's.
    void Initialize(CGame& game, CMenuSettings* menuSettings, CMenuRunStats* menuRunStats,
                    CMenuAd* menuAd, CMenuEndUnlock* menuEndUnlock,
                    CMenuDailyChallenge* menuDailyChallenge, CMenuCrate* menuCrate);
    void SetState(ePauseState state);
    ePauseState PauseState() const { return pauseState; }
    ePauseState PauseStatePrevious() const { return pauseStatePrevious; }

private:
    void turnOffAllBut(ePauseState keep);

    ePauseState pauseState = PAUSE_OFF;
    ePauseState pauseStatePrevious = PAUSE_OFF;
};

}  // namespace zandrel
