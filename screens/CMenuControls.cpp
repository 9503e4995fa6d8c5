#include "screens/CMenuControls.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMenuControls::Initialize(CGame& g) {
    page.Bind(g, gameObject(), nullptr, nullptr);
    SetState(CONTROLS_OFF);
}

void CMenuControls::SetState(eControlsState state) {
    controlsStatePrevious = controlsState;
    controlsState = state;
    engine::TraceCall(*this, "CMenuControls::SetState({})", static_cast<int>(state));
    switch (state) {
        case CONTROLS_OPENING:
            page.Open(std::string(), false, false);
            SetState(CONTROLS_OPEN);
            break;
        case CONTROLS_OPEN:
            page.Show();
            break;
        case CONTROLS_CLOSING:
            page.CloseBars();
            SetState(CONTROLS_CLOSED);
            break;
        case CONTROLS_CLOSED:
            break;
        case CONTROLS_OFF:
            page.Hide();
            break;
    }
}

void CMenuControls::PostInitialize() {}

void CMenuControls::btnCloseControls() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    SetState(CONTROLS_OFF);
}

}  // namespace zandrel
