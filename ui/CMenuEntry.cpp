/*
 * Moves between the screens that come before a run, opening one page at a time. Initialize makes
 * four of the pages from their templates and keeps the ad and run statistics pages it is given.
 * From then on SetState does the work: it records the change, turns the other pages off and sends
 * the chosen page its opening state. A null page is skipped, so its state shows nothing.
 */
#include "ui/CMenuEntry.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "presentation/audio/CMusicManager.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuEntryCareerCameras.h"
#include "screens/CMenuEntryLoading.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuEntryUpsell.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

ZANDREL_NAME_OF(CMenuEntry, eEntryState, ZANDREL_ENTRY_STATES)

void CMenuEntry::Initialize(CGame& g, CMenuManager& manager, CMenuHeader* header,
                            CMenuFooter* footer, engine::SceneObject* backdropObject, CMenuAd* ad,
                            CMenuRunStats* runStats) {
    game = &g;
    menuManager = &manager;
    menuHeader = header;
    menuFooter = footer;
    backdrop = backdropObject;
    // The ad and run statistics pages must be stored before the closing SetState(ENTRY_OFF), which
    // turns them off along with the four made here.
    menuAd = ad;
    menuRunStats = runStats;
    engine::World& w = world();
    menuEntrySpot = CMenuManager::CreatePage<CMenuEntrySpot>(w, pfbSelectSpot, xFormSelectSpot,
                                                             "spot selection");
    if (menuEntrySpot) menuEntrySpot->Initialize(g, *this, header, backdropObject);
    menuEntryUpsell = CMenuManager::CreatePage<CMenuEntryUpsell>(w, pfbPerksUpsell,
                                                                 xFormPerksUpsell, "perk upsell");
    if (menuEntryUpsell) menuEntryUpsell->Initialize(g, *this, header, footer, backdropObject);
    menuEntryLoading =
        CMenuManager::CreatePage<CMenuEntryLoading>(w, pfbLoading, xFormLoading, "loading");
    if (menuEntryLoading) menuEntryLoading->Initialize(g, *this, backdropObject);
    menuEntryCareerCameras = CMenuManager::CreatePage<CMenuEntryCareerCameras>(
        w, pfbCareerCameras, xFormCareerCameras, "career cameras");
    if (menuEntryCareerCameras) menuEntryCareerCameras->Initialize(g, backdropObject);
    // entryState already starts at ENTRY_OFF; the call is made for its effect on the pages.
    SetState(ENTRY_OFF);
}

// ENTRY_OFF matches no page, so passing it turns off all six. Going from ENTRY_SPOT to ENTRY_AD
// sends the spot page SPOT_OFF and leaves menuAd alone until SetState opens it. A new page needs a
// line here as well as a case in SetState, or it stays up behind the next one.
void CMenuEntry::turnOffAllBut(eEntryState keep) {
    if (keep != ENTRY_SPOT && menuEntrySpot) menuEntrySpot->SetState(CMenuEntrySpot::SPOT_OFF);
    if (keep != ENTRY_RUNSTATS && menuRunStats) menuRunStats->SetState(CMenuRunStats::RUNSTATS_OFF);
    if (keep != ENTRY_UPSELL && menuEntryUpsell)
        menuEntryUpsell->SetState(CMenuEntryUpsell::UPSELL_OFF);
    if (keep != ENTRY_AD && menuAd) menuAd->SetState(CMenuAd::AD_OFF);
    if (keep != ENTRY_LOADING && menuEntryLoading)
        menuEntryLoading->SetState(CMenuEntryLoading::LOADING_OFF);
    if (keep != ENTRY_CAREERCAMERAS && menuEntryCareerCameras)
        menuEntryCareerCameras->SetState(CMenuEntryCareerCameras::CAREERCAMERAS_OFF);
}

// Both fields change before a page is told, so code that asks EntryState() meanwhile gets the new
// state. Setting the same state twice makes previous and current equal and sends the page its
// opening state again.
void CMenuEntry::SetState(eEntryState state) {
    entryStatePrevious = entryState;
    entryState = state;
    engine::TraceCall(*this, "CMenuEntry::SetState({})", NameOf(state));
    turnOffAllBut(state);
    switch (state) {
        case ENTRY_SPOT:
            if (menuEntrySpot) menuEntrySpot->SetState(CMenuEntrySpot::SPOT_OPENING);
            break;
        case ENTRY_RUNSTATS:
            if (menuRunStats) menuRunStats->SetState(CMenuRunStats::RUNSTATS_OPENING);
            break;
        case ENTRY_UPSELL:
            // Music stops only on the step from run statistics to the upsell. The test depends on
            // entryStatePrevious having been updated at the top of this call.
            if (entryStatePrevious == ENTRY_RUNSTATS && game && game->MusicManager)
                game->MusicManager->Stop();
            if (menuEntryUpsell) menuEntryUpsell->SetState(CMenuEntryUpsell::UPSELL_OPENING);
            break;
        case ENTRY_AD:
            if (menuAd) menuAd->SetState(CMenuAd::AD_OPENING);
            break;
        case ENTRY_CAREERCAMERAS:
            if (menuEntryCareerCameras)
                menuEntryCareerCameras->SetState(CMenuEntryCareerCameras::CAREERCAMERAS_OPENING);
            break;
        case ENTRY_LOADING:
            if (menuEntryLoading) menuEntryLoading->SetState(CMenuEntryLoading::LOADING_OPENING);
            break;
        case ENTRY_OFF:
            break;
    }
}

}  // namespace zandrel
