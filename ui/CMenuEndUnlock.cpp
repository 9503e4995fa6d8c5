#include "ui/CMenuEndUnlock.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMenuEndUnlock::Initialize(CGame& g, CMenuEnd& /*menuEnd*/, CMenuHeader* menuHeader,
                                CMenuFooter* menuFooter, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop, menuFooter);
    SetState(UNLOCK_OFF);
}

void CMenuEndUnlock::SetState(eUnlockState state) {
    unlockStatePrevious = unlockState;
    unlockState = state;
    engine::TraceCall(*this, "CMenuEndUnlock::SetState({})", static_cast<int>(state));
    switch (state) {
        case UNLOCK_OPENING:
            page.Open(page.Term("ScriptMisc/Rewards"), false, false);
            SetState(UNLOCK_OPEN);
            break;
        case UNLOCK_OPEN:
            page.Show();
            break;
        case UNLOCK_CLOSING:
            page.CloseBars();
            SetState(UNLOCK_CLOSED);
            break;
        case UNLOCK_CLOSED:
            page.HandOver();
            break;
        case UNLOCK_OFF:
            page.Hide();
            break;
    }
}

}  // namespace zandrel
