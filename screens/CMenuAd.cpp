#include "screens/CMenuAd.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMenuAd::Initialize(CGame& g) {
    page.Bind(g, gameObject(), nullptr, nullptr);
    SetState(AD_OFF);
}

void CMenuAd::SetState(eAdState state) {
    adStatePrevious = adState;
    adState = state;
    engine::TraceCall(*this, "CMenuAd::SetState({})", static_cast<int>(state));
    const CMenuManager* menus = page.manager();
    switch (state) {
        case AD_OPENING:
            // Nothing to show yet: the first front end goes on to the main menu.
            if (menus && menus->MenuState() == CMenuManager::MENU_FRONTEND) {
                page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
                SetState(AD_CLOSING);
                return;
            }
            page.Open(std::string(), false, false);
            SetState(AD_OPEN);
            break;
        case AD_OPEN:
            page.Show();
            break;
        case AD_CLOSING:
            page.CloseBars();
            SetState(AD_CLOSED);
            break;
        case AD_CLOSED:
            page.HandOver();
            break;
        case AD_OFF:
            page.Hide();
            break;
    }
}

}  // namespace zandrel
