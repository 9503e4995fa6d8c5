#include "ui/CMenuRunStats.h"

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuPause.h"

namespace zandrel {

void CMenuRunStats::Initialize(CGame& g, CMenuEntry* menuEntry, CMenuPause* menuPause,
                               CMenuEnd* menuEnd, CMenuHeader* menuHeader,
                               engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    this->menuEntry = menuEntry;
    this->menuPause = menuPause;
    this->menuEnd = menuEnd;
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
    if (NextButton) {
        NextButton->AddListener([self] {
            if (self) self->btnNext();
        });
    }
    SetState(RUNSTATS_OFF);
}

// The sheet's least form: a pause offers the resume, a bail the continue,
// which the HUD's bail panel may already have chosen.
void CMenuRunStats::showSheet() {
    const CMenuManager* menus = page.manager();
    const CMenuManager::eMenuState state = menus ? menus->MenuState() : CMenuManager::MENU_OFF;
    const bool paused = state == CMenuManager::MENU_PAUSE;
    const bool bailed = state == CMenuManager::MENU_END && EndContext == BAILED;
    if (ResumeButton) ResumeButton->gameObject().SetActive(paused);
    if (ContinueButton) ContinueButton->gameObject().SetActive(bailed);
    if (NextButton) NextButton->gameObject().SetActive(state == CMenuManager::MENU_END);
    if (TitleText && page.game) {
        TitleText->SetText(paused   ? "Paused"
                           : bailed ? page.game->BailReasonText[page.game->BailReason]
                                    : (state == CMenuManager::MENU_END ? "Run over" : ""));
    }
    if (paused) page.game->DoGarbageCollect(true);
    // Not inside the opening: the manager finishes entering the end first.
    continuePending = bailed && BailSkipContext == DRINK;
}

void CMenuRunStats::Update() {
    if (!continuePending) return;
    continuePending = false;
    btnContinue();
}

void CMenuRunStats::btnContinue() {
    CGame* game = page.game;
    if (!IsOpen() || !game || !game->MenuManager) return;
    const bool free = game->CareerManager && game->CareerManager->InPractice();
    if (!free && game->InventoryManager && !game->InventoryManager->TryUseDrink()) return;
    game->SetContinueContext(CGame::DRINK);
    if (game->skater) game->skater->RestoreTime();
    // The advert page shows nothing for a drink; the reveal then carries the run on.
    page.nextEndState = CMenuEnd::END_AD;
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnNext() {
    CGame* game = page.game;
    if (!IsOpen() || !game) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    game->SetContinueContext(CGame::NONE);
    if (game->skater) game->skater->RestoreTime();
    page.nextEndState = CMenuEnd::END_AD;
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::SetState(eRunStatsState state) {
    runStatsStatePrevious = runStatsState;
    runStatsState = state;
    engine::TraceCall(*this, "CMenuRunStats::SetState({})", static_cast<int>(state));
    const CMenuManager* menus = page.manager();
    switch (state) {
        case RUNSTATS_OPENING:
            page.Open(std::string(), false,
                      menus && (menus->MenuState() == CMenuManager::MENU_ENTRY ||
                                menus->MenuState() == CMenuManager::MENU_PAUSE));
            SetState(RUNSTATS_OPEN);
            break;
        case RUNSTATS_OPEN:
            page.Show();
            showSheet();
            break;
        case RUNSTATS_CLOSING:
            page.CloseBars();
            SetState(RUNSTATS_CLOSED);
            break;
        case RUNSTATS_CLOSED:
            page.HandOver();
            break;
        case RUNSTATS_OFF:
            page.Hide();
            break;
    }
}

void CMenuRunStats::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // Before a run back to spot selection (career) or the front end; on pause back to the run.
    const CMenuManager* menus = page.manager();
    const CMenuManager::eMenuState state = menus ? menus->MenuState() : CMenuManager::MENU_OFF;
    page.nextEntryState = CMenuEntry::ENTRY_OFF;
    page.nextPauseState = CMenuPause::PAUSE_OFF;
    if (state == CMenuManager::MENU_PAUSE) {
        page.nextMenuState = CMenuManager::MENU_HUD;
    } else if (page.game && page.game->GameMode() == CGame::MODE_CAREER) {
        page.nextEntryState = CMenuEntry::ENTRY_SPOT;
    } else {
        page.nextMenuState = CMenuManager::MENU_FRONTEND;
    }
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnOk() {
    engine::TraceCall(*this, "CMenuRunStats::btnOk");
}

}  // namespace zandrel
