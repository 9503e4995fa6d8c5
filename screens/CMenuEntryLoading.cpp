#include "screens/CMenuEntryLoading.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "ui/CMenuHud.h"

namespace zandrel {

void CMenuEntryLoading::Initialize(CGame& g, CMenuEntry& /*menuEntry*/,
                                   engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), nullptr, backdrop);
    SetState(LOADING_OFF);
}

void CMenuEntryLoading::SetState(eLoadingState state) {
    loadingStatePrevious = loadingState;
    loadingState = state;
    engine::TraceCall(*this, "CMenuEntryLoading::SetState({})", static_cast<int>(state));
    switch (state) {
        case LOADING_OPENING:
            page.Open(std::string(), false, false);
            SetState(LOADING_OPEN);
            break;
        case LOADING_OPEN:
            page.Show();
            break;
        case LOADING_CLOSING:
            page.CloseBars();
            SetState(LOADING_CLOSED);
            break;
        case LOADING_CLOSED:
            // It only covered a streamed tier: the run goes on, nothing to hand over.
            if (const CMenuHud* hud = HudOf(page.game);
                hud && hud->HudState == CMenuHud::HUD_TIERLOADING_LOADING) {
                page.Hide();
                break;
            }
            page.HandOver();
            break;
        case LOADING_OFF:
            page.Hide();
            break;
    }
}

}  // namespace zandrel
