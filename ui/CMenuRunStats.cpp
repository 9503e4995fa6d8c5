#include "ui/CMenuRunStats.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuPause.h"

namespace zandrel {

void CMenuRunStats::Initialize(CGame& g, CMenuEntry* menuEntry, CMenuPause* menuPause,
                               CMenuEnd* menuEnd, CMenuHeader* menuHeader,
                               engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    this->menuEntry = menuEntry;
    this->menuPause = menuPause;
    this->menuEnd = menuEnd;
    SetState(RUNSTATS_OFF);
}

void CMenuRunStats::SetState(eRunStatsState state) {
    runStatsStatePrevious = runStatsState;
    runStatsState = state;
    engine::TraceCall(*this, "CMenuRunStats::SetState({})", static_cast<int>(state));
    const CMenuManager* menus = page.manager();
    switch (state) {
        case RUNSTATS_OPENING:
            page.Open(std::string(), false,
                      menus && (menus->MenuState() == CMenuManager::MENU_ENTRY ||
                                menus->MenuState() == CMenuManager::MENU_PAUSE));
            SetState(RUNSTATS_OPEN);
            break;
        case RUNSTATS_OPEN:
            page.Show();
            break;
        case RUNSTATS_CLOSING:
            page.CloseBars();
            SetState(RUNSTATS_CLOSED);
            break;
        case RUNSTATS_CLOSED:
            page.HandOver();
            break;
        case RUNSTATS_OFF:
            page.Hide();
            break;
    }
}

void CMenuRunStats::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // Before a run back to spot selection (career) or the front end; on pause back to the run.
    const CMenuManager* menus = page.manager();
    const CMenuManager::eMenuState state = menus ? menus->MenuState() : CMenuManager::MENU_OFF;
    page.nextEntryState = CMenuEntry::ENTRY_OFF;
    page.nextPauseState = CMenuPause::PAUSE_OFF;
    if (state == CMenuManager::MENU_PAUSE) {
        page.nextMenuState = CMenuManager::MENU_HUD;
    } else if (page.game && page.game->GameMode() == CGame::MODE_CAREER) {
        page.nextEntryState = CMenuEntry::ENTRY_SPOT;
    } else {
        page.nextMenuState = CMenuManager::MENU_FRONTEND;
    }
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnOk() {
    engine::TraceCall(*this, "CMenuRunStats::btnOk");
}

}  // namespace zandrel
