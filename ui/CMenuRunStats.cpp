#include "ui/CMenuRunStats.h"

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {

void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void CMenuRunStats::Initialize(CGame& g) {
    game = &g;
    const engine::Ref<CMenuRunStats> self = this;
    if (ContinueButton) {
        ContinueButton->AddListener([self] {
            if (self) self->btnContinue();
        });
    }
    if (ResumeButton) {
        ResumeButton->AddListener([self] {
            if (self) self->Back();
        });
    }
    Close();
}

void CMenuRunStats::Open() {
    if (!game || !game->MenuManager) return;
    const CMenuManager::eMenuState state = game->MenuManager->MenuState();
    open = true;
    gameObject().SetActive(true);
    const bool paused = state == CMenuManager::MENU_PAUSE;
    const bool bailed = state == CMenuManager::MENU_END && EndContext == BAILED;
    Show(ResumeButton.get(), paused);
    Show(ContinueButton.get(), bailed);
    if (TitleText) {
        TitleText->SetText(paused   ? "Paused"
                           : bailed ? game->BailReasonText[game->BailReason]
                                    : "Run over");
    }
    engine::TraceCall(*this, "CMenuRunStats::Open({})", static_cast<int>(state));
    if (paused) game->DoGarbageCollect(true);
    if (bailed && BailSkipContext == DRINK) btnContinue();
}

void CMenuRunStats::Close() {
    open = false;
    gameObject().SetActive(false);
}

void CMenuRunStats::Back() {
    if (!open || !game || !game->MenuManager) return;
    if (game->MenuManager->MenuState() != CMenuManager::MENU_PAUSE) return;
    Close();
    game->MenuManager->SetState(CMenuManager::MENU_HUD);
}

void CMenuRunStats::btnContinue() {
    if (!open || !game || !game->MenuManager) return;
    const bool free = game->CareerManager && game->CareerManager->InPractice();
    if (!free && game->InventoryManager && !game->InventoryManager->TryUseDrink()) return;
    game->SetContinueContext(CGame::DRINK);
    if (game->skater) game->skater->RestoreTime();
    // The advert page's drink continue, straight on: the run goes on from the respawn point.
    Close();
    game->OnContinue();
    game->MenuManager->SetState(CMenuManager::MENU_HUD);
}

}  // namespace zandrel
