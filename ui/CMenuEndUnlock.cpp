#include "ui/CMenuEndUnlock.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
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
            allUnlocksDone();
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

void CMenuEndUnlock::allUnlocksDone() {
    CGame* game = page.game;
    if (!game) return;
    const CGame::eContinueContext context = game->ContinueContext();
    page.nextEndState = CMenuEnd::END_OFF;
    page.nextPauseState = CMenuPause::PAUSE_OFF;
    if (context == CGame::DRINK || context == CGame::AD || context == CGame::GETREWARDS) {
        // The run goes on from the respawn point.
        game->OnContinue();
        page.nextMenuState = CMenuManager::MENU_HUD;
    } else {
        game->OnEndUnlocks();
        game->ReturnToSkateshop(false);
        page.nextMenuState = CMenuManager::MENU_FRONTEND;
    }
    if (game->SaveManager) game->SaveManager->SaveGame();
    SetState(UNLOCK_CLOSING);
}

}  // namespace zandrel
