#include "screens/CMenuEntryUpsell.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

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
            page.HandOver();
            break;
        case UPSELL_OFF:
            page.Hide();
            break;
    }
}

void CMenuEntryUpsell::btnOk() {
    engine::TraceCall(*this, "CMenuEntryUpsell::btnOk");
}

void CMenuEntryUpsell::BuyRespin() {
    engine::TraceCall(*this, "CMenuEntryUpsell::BuyRespin");
}

}  // namespace zandrel
