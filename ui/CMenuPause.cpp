/*
 * Switches between the pause screens, keeping at most one of its pages open. Each SetState records
 * the old and new state, turns off the other pages and then opens the chosen one. The pages are
 * only referenced here, so Initialize must hand them over before a state can show anything. A
 * closing page comes back in through CMenuPage::HandOver, which calls SetState with the next
 * screen.
 */
#include "ui/CMenuPause.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuSettings.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

void CMenuPause::Initialize(CGame& g, CMenuSettings* settings, CMenuRunStats* runStats, CMenuAd* ad,
                            CMenuEndUnlock* endUnlock, CMenuDailyChallenge* daily,
                            CMenuCrate* crate) {
    game = &g;
    menuSettings = settings;
    menuRunStats = runStats;
    menuAd = ad;
    menuEndUnlock = endUnlock;
    menuDailyChallenge = daily;
    menuCrate = crate;
    // Run last, once the references are set, so that the pages just handed over are all turned
    // off.
    SetState(PAUSE_OFF);
}

// PAUSE_OFF matches none of the tests, so passing it turns off every page. The kept page gets no
// OFF call, which means that choosing the current state again reopens it directly.
void CMenuPause::turnOffAllBut(ePauseState keep) {
    if (keep != PAUSE_RUNSTATS && menuRunStats) menuRunStats->SetState(CMenuRunStats::RUNSTATS_OFF);
    if (keep != PAUSE_SETTINGS && menuSettings) menuSettings->SetState(CMenuSettings::SETTINGS_OFF);
    if (keep != PAUSE_AD && menuAd) menuAd->SetState(CMenuAd::AD_OFF);
    if (keep != PAUSE_CRATE && menuCrate) menuCrate->SetState(CMenuCrate::OFF);
    if (keep != PAUSE_DAILYCHALLENGE && menuDailyChallenge)
        menuDailyChallenge->SetState(CMenuDailyChallenge::DAILYCHALLENGE_OFF);
    if (keep != PAUSE_UNLOCK && menuEndUnlock) menuEndUnlock->SetState(CMenuEndUnlock::UNLOCK_OFF);
}

void CMenuPause::SetState(ePauseState state) {
    // Saved before the overwrite, because the run stats case below needs to know where the change
    // came from.
    pauseStatePrevious = pauseState;
    pauseState = state;
    engine::TraceCall(*this, "CMenuPause::SetState({})", static_cast<int>(state));
    turnOffAllBut(state);
    CSoundManager* sound = game ? game->SoundManager.get() : nullptr;
    switch (state) {
        case PAUSE_RUNSTATS:
            // Sounds only on entering the pause: OFF to RUNSTATS plays it, while returning from
            // SETTINGS to RUNSTATS is silent.
            if (pauseStatePrevious == PAUSE_OFF && sound) sound->SoundEvent(CSoundManager::PAUSE);
            if (menuRunStats) menuRunStats->SetState(CMenuRunStats::RUNSTATS_OPENING);
            break;
        case PAUSE_SETTINGS:
            if (menuSettings) menuSettings->SetState(CMenuSettings::SETTINGS_OPENING);
            break;
        case PAUSE_AD:
            // Here the sound depends on the continue context and not on the previous state.
            if (game && game->ContinueContext() == CGame::GETREWARDS && sound)
                sound->SoundEvent(CSoundManager::PAUSE);
            if (menuAd) menuAd->SetState(CMenuAd::AD_OPENING);
            break;
        case PAUSE_UNLOCK:
            if (menuEndUnlock) menuEndUnlock->SetState(CMenuEndUnlock::UNLOCK_OPENING);
            break;
        case PAUSE_DAILYCHALLENGE:
            if (menuDailyChallenge)
                menuDailyChallenge->SetState(CMenuDailyChallenge::DAILYCHALLENGE_OPENING);
            break;
        case PAUSE_CRATE:
            if (menuCrate) menuCrate->SetState(CMenuCrate::MAIN);
            break;
        // Nothing is left to do, as turnOffAllBut has already turned off the pages.
        case PAUSE_OFF:
            break;
    }
}

}  // namespace zandrel
