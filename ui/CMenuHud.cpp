#include "ui/CMenuHud.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiText.h"
#include "skater/CScoreManager.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuManager.h"

namespace zandrel {

void CMenuHud::Initialize(CGame& g) { game = &g; }

void CMenuHud::SetState(eHudState state) {
    HudStatePrevious = HudState;
    HudState = state;
    if (state != HUD_OPENING || !game || !game->MenuManager) return;
    if (game->MenuManager->MenuStatePrevious() == CMenuManager::MENU_ENTRY && game->ScoreManager) {
        game->ScoreManager->ClearAll();
    }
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
