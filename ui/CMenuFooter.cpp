/*
 * Runs the bottom bar: its state decides whether the bar is active and which word the OK button
 * carries, and its clicks are passed on to the page that is open before a run. The bar holds no
 * page logic of its own; it asks CMenuEntry for the current state each time it opens or is
 * clicked.
 */
#include "ui/CMenuFooter.h"
#include "ui/CMenuPage.h"

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "screens/CMenuEntryUpsell.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

namespace {
constexpr auto SetShown = &CMenuPage::SetShown;
}  // namespace

void CMenuFooter::Initialize(CGame& g, CMenuManager& manager, CMenuEntry* entry,
                             CMenuEnd* /*menuEnd*/) {
    game = &g;
    menuManager = &manager;
    menuEntry = entry;
    CMenuPage::Wire(okButton, *this, &CMenuFooter::btnOk);
    CMenuPage::Wire(upsellPanel, *this, &CMenuFooter::btnRespin);
    // No method of this class shows the respin panel again, so a page that wants it has to show
    // it.
    SetShown(upsellPanel, false);
    SetState(FOOTER_OFF);
}

void CMenuFooter::Setup(bool /*showRetry*/, bool showOk) {
    SetShown(okButton, showOk);
}

// Opening and closing are passed through within one call: from FOOTER_OFF, FOOTER_OPENING ends
// with the state at FOOTER_ON and the previous state at FOOTER_OPENING.
void CMenuFooter::SetState(eFooterState state) {
    footerStatePrevious = footerState;
    footerState = state;
    engine::TraceCall(*this, "CMenuFooter::SetState({})", static_cast<int>(state));
    const CMenuEntry::eEntryState entry =
        menuEntry ? menuEntry->EntryState() : CMenuEntry::ENTRY_OFF;
    switch (state) {
        case FOOTER_OPENING:
            // The entry state must be set before the footer opens. In a state other than these
            // two, neither word is shown.
            SetShown(okButtonOkText, entry == CMenuEntry::ENTRY_RUNSTATS);
            SetShown(okButtonGoText, entry == CMenuEntry::ENTRY_UPSELL);
            SetState(FOOTER_ON);
            break;
        case FOOTER_ON:
            gameObject().SetActive(true);
            break;
        case FOOTER_CLOSING:
            SetState(FOOTER_OFF);
            break;
        case FOOTER_OFF:
            gameObject().SetActive(false);
            break;
    }
}

void CMenuFooter::btnOk() {
    if (!menuManager || menuManager->MenuState() != CMenuManager::MENU_ENTRY || !menuEntry) return;
    if (menuEntry->EntryState() == CMenuEntry::ENTRY_UPSELL) {
        if (CMenuEntryUpsell* upsell = menuEntry->menuEntryUpsell.get()) upsell->btnOk();
    } else if (menuEntry->EntryState() == CMenuEntry::ENTRY_RUNSTATS) {
        if (CMenuRunStats* runStats = menuEntry->menuRunStats.get()) runStats->btnOk();
    }
}

void CMenuFooter::btnRespin() {
    CMenuEntryUpsell* upsell = menuEntry ? menuEntry->menuEntryUpsell.get() : nullptr;
    if (upsell) upsell->BuyRespin();
}

}  // namespace zandrel
