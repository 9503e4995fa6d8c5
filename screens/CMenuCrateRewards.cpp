/*
 * Shows the picture and title for the crate's current rarity and leads back to the crate menu.
 * SetState carries the whole flow: OPENING prepares the page and goes on to OPEN, and CLOSING goes
 * on to CLOSED, which passes nextCrateState to the crate menu. Initialize has to run first, since
 * it binds the page and stores that menu.
 */
#include "screens/CMenuCrateRewards.h"

#include "engine/CallTrace.h"
#include "presentation/audio/CSoundManager.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"

namespace zandrel {

void CMenuCrateRewards::Initialize(CGame& g, CMenuCrate& crate, CMenuHeader* header,
                                   CMenuFooter* footer, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), header, backdrop, footer);
    page.canvas = crate.CanvasCrate;
    menuCrate = &crate;
    SetState(OFF);
}

// Calls itself for the steps that need no waiting, so a caller asking for OPENING finds the page
// in OPEN on return.
void CMenuCrateRewards::SetState(eState newState) {
    statePrevious = state;
    state = newState;
    engine::TraceCall(*this, "CMenuCrateRewards::SetState({})", static_cast<int>(newState));
    switch (newState) {
        case OPENING:
            open();
            return SetState(OPEN);
        case OPEN:
            return page.Show();
        case CLOSING:
            if (page.header) page.header->SetState(CMenuHeader::HEADER_CLOSING);
            return SetState(CLOSED);
        case CLOSED:
            if (menuCrate) menuCrate->SetState(nextCrateState);
            return;
        case OFF:
            return page.Hide();
    }
}

void CMenuCrateRewards::open() {
    CMenuPage::SetShown(CommonCrateImage, false);
    CMenuPage::SetShown(RareCrateImage, false);
    CMenuPage::SetShown(EpicCrateImage, false);
    std::string title;
    // TOTAL stands for having no crate menu; it reaches the default case, with no picture and an
    // empty title.
    switch (menuCrate ? menuCrate->CrateType : CRewardManager::TOTAL) {
        case CRewardManager::CRATE_COMMON:
            CMenuPage::SetShown(CommonCrateImage, true);
            title = page.Term("ScriptMisc/Common Crate");
            break;
        case CRewardManager::CRATE_RARE:
            CMenuPage::SetShown(RareCrateImage, true);
            title = page.Term("ScriptMisc/Rare Crate");
            break;
        case CRewardManager::CRATE_EPIC:
            CMenuPage::SetShown(EpicCrateImage, true);
            title = page.Term("ScriptMisc/Epic Crate");
            break;
        default:
            break;
    }
    if (page.footer) page.footer->Setup(false, false);
    page.Open(title, false, true);
}

void CMenuCrateRewards::Back() {
    // Ignored unless the crate menu itself is on its rewards state.
    if (!menuCrate || menuCrate->State() != CMenuCrate::REWARDS) return;
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    nextCrateState = CMenuCrate::MAIN;
    SetState(CLOSING);
}

}  // namespace zandrel
