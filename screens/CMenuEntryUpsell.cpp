#include "screens/CMenuEntryUpsell.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "progression/career/CCareerManager.h"

namespace zandrel {

void CMenuEntryUpsell::Initialize(CGame& g, CMenuEntry& /*menuEntry*/, CMenuHeader* menuHeader,
                                  CMenuFooter* menuFooter, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop, menuFooter);
    SetState(UPSELL_OFF);
}

void CMenuEntryUpsell::SetState(eUpsellState state) {
    upsellStatePrevious = upsellState;
    upsellState = state;
    engine::TraceCall(*this, "CMenuEntryUpsell::SetState({})", static_cast<int>(state));
    switch (state) {
        case UPSELL_OPENING:
            if (skipped()) return btnOk();
            page.Open(page.Term("ScriptMisc/Perks"), false, false);
            SetState(UPSELL_OPEN);
            break;
        case UPSELL_OPEN:
            page.Show();
            break;
        case UPSELL_CLOSING:
            page.CloseBars();
            SetState(UPSELL_CLOSED);
            break;
        case UPSELL_CLOSED:
            if (page.game) page.game->ReturnToSkating(false);
            page.HandOver();
            break;
        case UPSELL_OFF:
            page.Hide();
            break;
    }
}

// A training run or a run that bypasses the screens before it never shows the page.
bool CMenuEntryUpsell::skipped() const {
    const CGame* game = page.game;
    if (!game || game->GameMode() != CGame::MODE_CAREER) return false;
    return game->BypassEntryMenus ||
           (game->CareerManager && game->CareerManager->InTrainingLevel());
}

void CMenuEntryUpsell::btnOk() {
    engine::TraceCall(*this, "CMenuEntryUpsell::btnOk");
    if (upsellState != UPSELL_OPENING && upsellState != UPSELL_OPEN) return;
    if (!page.game || !page.game->BypassEntryMenus) page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    page.nextEntryState = CMenuEntry::ENTRY_LOADING;
    SetState(UPSELL_CLOSING);
}

void CMenuEntryUpsell::BuyRespin() {
    engine::TraceCall(*this, "CMenuEntryUpsell::BuyRespin");
}

}  // namespace zandrel
