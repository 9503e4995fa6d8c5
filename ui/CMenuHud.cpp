#include "ui/CMenuHud.h"

#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiText.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuManager.h"

namespace zandrel {

void CMenuHud::Initialize(CGame& g) {
    game = &g;
    SetState(HUD_OFF);
}

void CMenuHud::SetState(eHudState state) {
    HudStatePrevious = HudState;
    HudState = state;
    engine::TraceCall(*this, "CMenuHud::SetState(" + std::to_string(state) + ")");
    if (state == HUD_OPENING && game && game->MenuManager &&
        game->MenuManager->MenuStatePrevious() == CMenuManager::MENU_ENTRY && game->ScoreManager) {
        game->ScoreManager->ClearAll();
    }
    // No animations yet: opening is open and closing is closed at once.
    if (state == HUD_OPENING) {
        gameObject().SetActive(true);
        HudState = HUD_OPEN;
    } else if (state == HUD_CLOSING) {
        HudState = HUD_CLOSED;
        gameObject().SetActive(false);
        const int next = NextMenuState;
        NextMenuState = -1;
        if (next >= 0 && game && game->MenuManager) {
            game->MenuManager->SetState(static_cast<CMenuManager::eMenuState>(next));
        }
    } else if (state == HUD_OFF) {
        gameObject().SetActive(false);
    }
}

bool CMenuHud::Pause() {
    if (!game || !game->skater || game->GameState() != CGame::GAME_PLAY || HudState != HUD_OPEN) return false;
    switch (game->skater->SkaterState) {
        case CSkater::SKATER_MENU:
        case CSkater::SKATER_START:
        case CSkater::SKATER_RUNSTART:
        case CSkater::SKATER_BAIL:
        case CSkater::SKATER_FINISH:
            return false;
        default:
            break;
    }
    NextMenuState = CMenuManager::MENU_PAUSE;
    SetState(HUD_CLOSING);
    return true;
}

void CMenuHud::Finish(bool gotToEnd) {
    engine::TraceCall(*this, gotToEnd ? "CMenuHud::Finish(true)" : "CMenuHud::Finish(false)");
    NextMenuState = CMenuManager::MENU_END;
    SetState(HUD_CLOSING);
}


CMenuHudAction* CMenuHud::GetHudAction() {
    if (HudActions.empty()) return nullptr;
    if (hudActionIndex >= HudActions.size()) hudActionIndex = 0;
    CMenuHudAction* slot = HudActions[hudActionIndex].get();
    hudActionIndex = (hudActionIndex + 1) % HudActions.size();
    if (slot) slot->Clear();
    return slot;
}

void CMenuHud::ClearHudActions() {
    for (auto& slot : HudActions) {
        if (slot) slot->Clear();
    }
    hudActionIndex = 0;
}

void CMenuHud::ToggleDistance(bool on) {
    if (menuHeader && menuHeader->Distance) menuHeader->Distance->gameObject().SetActive(on);
}

bool CMenuHud::GameplayPanelActive() const { return GameplayPanel && GameplayPanel->activeInHierarchy(); }

}  // namespace zandrel
