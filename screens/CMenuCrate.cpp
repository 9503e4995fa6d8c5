/*
 * Builds the three crate pages and keeps at most one of them open. Initialize() has to run first:
 * it creates the pages, hands them the shared header, footer and backdrop, and leaves everything
 * off. After that the pages call SetState() to pass control on, for example from main to reveal,
 * so a page can be switched off from inside its own closing call.
 */
#include "screens/CMenuCrate.h"

#include "engine/CallTrace.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateReveal.h"
#include "screens/CMenuCrateRewards.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"

namespace zandrel {

void CMenuCrate::Initialize(CGame& g, CMenuManager& manager, CMenuFrontEnd* /*menuFrontEnd*/,
                            CMenuEnd* end, CMenuHeader* header, CMenuFooter* footer,
                            engine::SceneObject* backdropObject) {
    game = &g;
    menuManager = &manager;
    menuEnd = end;
    menuHeader = header;
    menuFooter = footer;
    backdrop = backdropObject;
    engine::World& w = world();
    menuCrateMain =
        CMenuManager::CreatePage<CMenuCrateMain>(w, pfbCrateMain, xFormCrateMain, "crate main");
    if (menuCrateMain) menuCrateMain->Initialize(g, *this, header, footer, backdropObject);
    menuCrateRewards = CMenuManager::CreatePage<CMenuCrateRewards>(
        w, pfbCrateRewards, xFormCrateRewards, "crate rewards");
    if (menuCrateRewards) menuCrateRewards->Initialize(g, *this, header, footer, backdropObject);
    menuCrateReveal = CMenuManager::CreatePage<CMenuCrateReveal>(w, pfbCrateReveal,
                                                                 xFormCrateReveal, "crate reveal");
    if (menuCrateReveal) menuCrateReveal->Initialize(g, *this, end, header, footer, backdropObject);
    SetState(OFF);
}

void CMenuCrate::SetState(eState newState) {
    // Recorded before a page opens, because the main page reads StatePrevious() while opening to
    // tell a first entry from a return out of rewards or reveal.
    statePrevious = state;
    state = newState;
    engine::TraceCall(*this, "CMenuCrate::SetState({})", static_cast<int>(newState));
    // The pages that leave go off first, so the one that opens owns the bars.
    if (newState != MAIN && menuCrateMain) menuCrateMain->SetState(CMenuCrateMain::OFF);
    if (newState != REWARDS && menuCrateRewards) menuCrateRewards->SetState(CMenuCrateRewards::OFF);
    // Going off, the reveal page hides the crates' parent object, which the main page shows again
    // when it opens; in the other order the crate would vanish.
    if (newState != REVEAL && menuCrateReveal) menuCrateReveal->SetState(CMenuCrateReveal::OFF);
    switch (newState) {
        case MAIN:
            if (menuCrateMain) menuCrateMain->SetState(CMenuCrateMain::OPENING);
            break;
        case REWARDS:
            if (menuCrateRewards) menuCrateRewards->SetState(CMenuCrateRewards::OPENING);
            break;
        case REVEAL:
            if (menuCrateReveal) menuCrateReveal->SetState(CMenuCrateReveal::OPENING);
            break;
        case OFF:
            break;
    }
}

}  // namespace zandrel
