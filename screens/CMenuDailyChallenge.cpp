#include "screens/CMenuDailyChallenge.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMenuDailyChallenge::Initialize(CGame& g, CMenuManager& /*menuManager*/,
                                     CMenuHeader* menuHeader, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    SetState(DAILYCHALLENGE_OFF);
}

void CMenuDailyChallenge::SetState(eDailyChallengeState state) {
    dailyChallengeStatePrevious = dailyChallengeState;
    dailyChallengeState = state;
    engine::TraceCall(*this, "CMenuDailyChallenge::SetState({})", static_cast<int>(state));
    const CMenuManager* menus = page.manager();
    switch (state) {
        case DAILYCHALLENGE_OPENING:
            page.Open(page.Term("Goals/Daily Challenge"), false,
                      menus && menus->MenuState() == CMenuManager::MENU_FRONTEND);
            SetState(DAILYCHALLENGE_OPEN);
            break;
        case DAILYCHALLENGE_OPEN:
            page.Show();
            break;
        case DAILYCHALLENGE_CLOSING:
            page.CloseBars();
            SetState(DAILYCHALLENGE_CLOSED);
            break;
        case DAILYCHALLENGE_CLOSED:
            page.HandOver();
            break;
        case DAILYCHALLENGE_OFF:
            page.Hide();
            break;
    }
}

void CMenuDailyChallenge::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    SetState(DAILYCHALLENGE_CLOSING);
}

}  // namespace zandrel
