/*
 * Switches between the end-of-run pages: a change of state first turns off the pages not wanted,
 * then opens the one that is. Initialize stores the pages handed to it, creates the unlock page
 * itself and ends with everything off, so it has to run before a page can show. The unlock page
 * calls back into SetState when one of its lines is done, and that can happen while an outer
 * SetState is still opening it.
 */
#include "ui/CMenuEnd.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuDailyChallenge.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

ZANDREL_NAME_OF(CMenuEnd, eEndState, ZANDREL_END_STATES)

void CMenuEnd::Initialize(CGame& g, CMenuManager& manager, CMenuHeader* header, CMenuFooter* footer,
                          engine::SceneObject* backdropObject, CMenuCrate* crate,
                          CMenuDailyChallenge* daily, CMenuAd* ad, CMenuRunStats* runStats) {
    game = &g;
    menuManager = &manager;
    menuHeader = header;
    menuFooter = footer;
    backdrop = backdropObject;
    menuCrate = crate;
    menuDailyChallenge = daily;
    menuAd = ad;
    menuRunStats = runStats;
    menuEndUnlock =
        CMenuManager::CreatePage<CMenuEndUnlock>(world(), pfbUnlock, xFormUnlock, "unlock reveal");
    if (menuEndUnlock) menuEndUnlock->Initialize(g, *this, header, footer, backdropObject);
    SetState(END_OFF);
}

// END_OFF matches none of the five tests, so it turns all the pages off; a page that was not given
// is skipped.
void CMenuEnd::turnOffAllBut(eEndState keep) {
    if (keep != END_RUNSTATS && menuRunStats) menuRunStats->SetState(CMenuRunStats::RUNSTATS_OFF);
    if (keep != END_AD && menuAd) menuAd->SetState(CMenuAd::AD_OFF);
    if (keep != END_CRATE && menuCrate) menuCrate->SetState(CMenuCrate::OFF);
    if (keep != END_DAILYCHALLENGE && menuDailyChallenge)
        menuDailyChallenge->SetState(CMenuDailyChallenge::DAILYCHALLENGE_OFF);
    if (keep != END_UNLOCK && menuEndUnlock) menuEndUnlock->SetState(CMenuEndUnlock::UNLOCK_OFF);
}

void CMenuEnd::SetState(eEndState state) {
    endStatePrevious = endState;
    endState = state;
    engine::TraceCall(*this, "CMenuEnd::SetState({})", NameOf(state));
    // This must come before the switch: opening the unlock page can call SetState again for
    // another page, and turning off afterwards with the outer state would close the page that the
    // inner call had just opened.
    turnOffAllBut(state);
    switch (state) {
        case END_RUNSTATS:
            if (game && game->SoundManager) game->SoundManager->StopAllSkateAudio();
            if (menuRunStats) menuRunStats->SetState(CMenuRunStats::RUNSTATS_OPENING);
            break;
        case END_AD:
            if (menuAd) menuAd->SetState(CMenuAd::AD_OPENING);
            break;
        case END_UNLOCK:
            if (menuEndUnlock) menuEndUnlock->SetState(CMenuEndUnlock::UNLOCK_OPENING);
            break;
        case END_DAILYCHALLENGE:
            if (menuDailyChallenge)
                menuDailyChallenge->SetState(CMenuDailyChallenge::DAILYCHALLENGE_OPENING);
            break;
        case END_CRATE:
            if (menuCrate) menuCrate->SetState(CMenuCrate::MAIN);
            break;
        case END_OFF:
            break;
    }
}

}  // namespace zandrel
