#include "screens/CMenuEntrySpot.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMenuEntrySpot::Initialize(CGame& g, CMenuEntry& /*menuEntry*/, CMenuHeader* menuHeader,
                                engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    SetState(SPOT_OFF);
}

void CMenuEntrySpot::SetState(eSpotState state) {
    spotStatePrevious = spotState;
    spotState = state;
    engine::TraceCall(*this, "CMenuEntrySpot::SetState({})", static_cast<int>(state));
    switch (state) {
        case SPOT_OPENING:
            page.Open(page.Term("Career"), false, true);
            SetState(SPOT_OPEN);
            break;
        case SPOT_OPEN:
            page.Show();
            break;
        case SPOT_CLOSING:
            page.CloseBars();
            SetState(SPOT_CLOSED);
            break;
        case SPOT_CLOSED:
            page.HandOver();
            break;
        case SPOT_OFF:
            page.Hide();
            break;
    }
}

void CMenuEntrySpot::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    page.nextEntryState = CMenuEntry::ENTRY_OFF;
    page.nextMenuState = CMenuManager::MENU_FRONTEND;
    SetState(SPOT_CLOSING);
}

void CMenuEntrySpot::PostInitialize() {}

}  // namespace zandrel
