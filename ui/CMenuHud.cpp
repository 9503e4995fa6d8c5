#include "ui/CMenuHud.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoal.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

void Show(engine::SceneObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

}  // namespace

void CMenuHud::Initialize(CGame& g) {
    game = &g;
    if (BailContinueDrinkButton) {
        const engine::Ref<CMenuHud> self = this;
        BailContinueDrinkButton->AddListener([self] {
            if (self) self->btnBailContinue();
        });
    }
    SetState(HUD_OFF);
}

void CMenuHud::SetState(eHudState state) {
    HudStatePrevious = HudState;
    HudState = state;
    engine::TraceCall(*this, "CMenuHud::SetState({})", static_cast<int>(state));
    if (state == HUD_OPENING && game && game->MenuManager &&
        game->MenuManager->MenuStatePrevious() == CMenuManager::MENU_ENTRY && game->ScoreManager) {
        game->ScoreManager->ClearAll();
    }
    // No animations yet: opening is open and closing is closed at once.
    if (state == HUD_OPENING) {
        // The run's title comes with the HUD's look.
        if (CMenuHeader* header = menuHeader.get()) {
            header->Setup(std::string(), true, false);
            header->SetState(CMenuHeader::HEADER_OPENING);
        }
        gameObject().SetActive(true);
        Show(BailPanel.get(), false);
        Show(GameplayPanel.get(), true);
        const bool clock = game && game->GameMode() == CGame::MODE_CAREER && game->CareerManager &&
                           !game->CareerManager->InPractice();
        Show(TimeRemainingPanel.get(), clock);
        tMinutes = tSeconds = -1;
        if (clock) updateTimer();
        HudState = HUD_OPEN;
    } else if (state == HUD_CLOSING) {
        if (CMenuHeader* header = menuHeader.get()) header->SetState(CMenuHeader::HEADER_CLOSING);
        HudState = HUD_CLOSED;
        gameObject().SetActive(false);
        const int next = NextMenuState;
        NextMenuState = -1;
        if (next >= 0 && game && game->MenuManager) {
            game->MenuManager->SetState(static_cast<CMenuManager::eMenuState>(next));
        }
    } else if (state == HUD_OFF) {
        gameObject().SetActive(false);
    } else if (state == HUD_BAIL) {
        openBailPanel();
    } else if (state == HUD_TIERLOADING_BEGINING) {
        TierLoadComplete = false;
        if (CSkater* s = game ? game->skater.get() : nullptr) s->TierLoadingBeginning();
    } else if (state == HUD_TIERLOADING_LOADING) {
        if (CSkater* s = game ? game->skater.get() : nullptr) {
            s->ClearLateJumpCutoff();
            s->TierLoadingTogglePause(true);
        }
    }
}

void CMenuHud::openBailPanel() {
    Show(GameplayPanel.get(), false);
    if (menuRunStats) menuRunStats->BailSkipContext = CMenuRunStats::NONE;
    if (!game) return;
    if (BailText) BailText->SetText(game->BailReasonText[game->BailReason]);
    const CScoreManager* scorer = game->ScoreManager.get();
    const int lost = scorer ? scorer->BaseScore() * scorer->Multiplier() : 0;
    const CCareerManager* career = game->CareerManager.get();
    const bool training = career && career->InTrainingLevel();
    const bool practice = career && career->InPractice();
    const bool showLost = lost >= 1 && !training;
    Show(BailComboPanel.get(), showLost);
    if (showLost && BailComboText)
        BailComboText->SetText(lost < 10 ? std::to_string(lost) : engine::format::Thousands(lost));
    Show(BailContinuePanel.get(), false);
    Show(BailContinueFreePanel.get(), false);
    const int cost = game->InventoryManager ? game->InventoryManager->RunDrinkCost() : 1;
    if (training || (!practice && cost < 1)) {
        Show(BailContinueFreePanel.get(), true);
    } else if (!practice) {
        if (BailContinueCostText) BailContinueCostText->SetText(std::to_string(cost));
        updateBailCountdown();
        Show(BailContinuePanel.get(), true);
    }
    Show(BailPanel.get(), true);
}

void CMenuHud::updateBailCountdown() {
    if (!BailCountdownText || !game || !game->skater) return;
    const double left = game->skater->TransitionTime() - world().clock().time();
    BailCountdownText->SetText(std::to_string(static_cast<int>(left) + 1));
}

// Rewritten only when the minutes or seconds change: 65.4 s reads 1:05.
void CMenuHud::updateTimer() {
    if (!TimeRemaining || !game || !game->skater) return;
    if (game->skater->SkaterState == CSkater::SKATER_FINISH) return;
    const double t = std::max(0.0, static_cast<double>(game->TimeRemaining()));
    const auto whole = static_cast<long long>(std::min(t, 1e9));
    const int minutes = static_cast<int>(whole / 60);
    const int seconds = static_cast<int>(whole % 60);
    if (minutes != tMinutes || seconds != tSeconds) {
        tMinutes = minutes;
        tSeconds = seconds;
        TimeRemaining->SetText(fmt::format("{}:{:02}", minutes, seconds));
    }
    if (game->TimeEnded()) TimeRemaining->color = engine::Vector4{1.0f, 0.0f, 0.0f, 1.0f};
}

void CMenuHud::Update() {
    if (HudState == HUD_BAIL) updateBailCountdown();
    if (HudState == HUD_OPEN && TimeRemainingPanel && TimeRemainingPanel->activeSelf())
        updateTimer();
    if (HudState != HUD_TIERLOADING_LOADING || !TierLoadComplete) return;
    if (CSkater* s = game ? game->skater.get() : nullptr) {
        s->TierLoadingTogglePause(false);
        s->TierLoadingEnding();
    }
    SetState(HUD_OPEN);
}

bool CMenuHud::Pause() {
    if (!game || !game->skater || game->GameState() != CGame::GAME_PLAY || HudState != HUD_OPEN)
        return false;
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
    const CCareerManager* career = game ? game->CareerManager.get() : nullptr;
    const CSpot* spot = career ? const_cast<CCareerManager*>(career)->CurrentSpot() : nullptr;
    const bool missedLine = !gotToEnd && career && !career->InPractice() && spot &&
                            spot->LevelType == CSpot::FINISHLINE;
    if (menuRunStats)
        menuRunStats->EndContext = missedLine ? CMenuRunStats::TIMEENDED : CMenuRunStats::FINISHED;
    NextMenuState = CMenuManager::MENU_END;
    SetState(HUD_CLOSING);
}

void CMenuHud::ToggleTransfer(bool buttonOn, bool transferOn, bool turnaroundOn) {
    transferButtonOn = buttonOn;
    transferShown = transferOn;
    turnaroundShown = turnaroundOn;
}

void CMenuHud::TurnedAround(float cooldownTime) {
    turnAroundCooldown = cooldownTime;
    engine::TraceCall(*this, "CMenuHud::TurnedAround");
}

void CMenuHud::UpdateTurnAround(float cooldownTime) {
    turnAroundCooldown = cooldownTime;
}

void CMenuHud::BeginFinish(bool gotToEnd) {
    engine::TraceCall(*this,
                      gotToEnd ? "CMenuHud::BeginFinish(true)" : "CMenuHud::BeginFinish(false)");
}

void CMenuHud::Bail() {
    engine::TraceCall(*this, "CMenuHud::Bail");
    if (menuRunStats) menuRunStats->EndContext = CMenuRunStats::BAILED;
    NextMenuState = CMenuManager::MENU_END;
    SetState(HUD_CLOSING);
}

void CMenuHud::btnBailContinue() {
    if (HudState != HUD_BAIL) return;
    engine::TraceCall(*this, "CMenuHud::btnBailContinue");
    if (menuRunStats) menuRunStats->BailSkipContext = CMenuRunStats::DRINK;
    Bail();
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

bool CMenuHud::GameplayPanelActive() const {
    return GameplayPanel && GameplayPanel->activeInHierarchy();
}

void CMenuHud::SetSwipe(float degrees) {
    SwipeAngle = degrees;
    engine::TraceCall(*this, "CMenuHud::SetSwipe({})", static_cast<int>(degrees));
}

void CMenuHud::UpdateSpin(int spin) {
    spinShown = spin;
    engine::TraceCall(*this, "CMenuHud::UpdateSpin({})", spin);
    if (spin == 0) return;
    if (game && game->RewardManager) game->RewardManager->IncrementAchievement(CAchievement::SPINS);
    if (!GameplayPanelActive()) return;
    CMenuHudAction* slot = GetHudAction();
    if (!slot) return;
    if (slot->SpinText) slot->SpinText->SetText(std::to_string(spin));
    if (slot->Spin) slot->Spin->SetActive(true);
    slot->Play();
}

void CMenuHud::GotMaxOllie() {
    ++MaxOllieSignals;
    engine::TraceCall(*this, "CMenuHud::GotMaxOllie");
}

// The button pops are animations that come with the HUD's look.
void CMenuHud::PopSpinButton() {}
void CMenuHud::PopGrabButton() {}
void CMenuHud::PopTransferButton() {}

void CMenuHud::BeginStreamLoading(CTriggerLayerUI* /*layer*/, CTriggerTierUI* /*tier*/) {
    engine::TraceCall(*this, "CMenuHud::BeginStreamLoading");
}

void CMenuHud::UpdateEndlessLocation() {
    const int tier = game && game->EndlessManager ? game->EndlessManager->TierNumber : 0;
    engine::TraceCall(*this, "CMenuHud::UpdateEndlessLocation({})", tier);
}

void CMenuHud::TimeAdded(int seconds) {
    engine::TraceCall(*this, "CMenuHud::TimeAdded({})", seconds);
}

void CMenuHud::StopPops() {
    engine::TraceCall(*this, "CMenuHud::StopPops");
}

void CMenuHud::PulseNewGoals() {
    engine::TraceCall(*this, "CMenuHud::PulseNewGoals");
}

void CMenuHud::GotStoken(CTriggerPickup& /*pickup*/) {
    engine::TraceCall(*this, "CMenuHud::GotStoken");
}

// The goal rows come with the run statistics page; until then the calls are traced.
void CMenuHud::GotGoal(const CGoal& /*goal*/, int activeGoalIndex) {
    engine::TraceCall(*this, "CMenuHud::GotGoal({})", activeGoalIndex);
    if (game && game->RewardManager) game->RewardManager->UpdateTokensToNextEpicCrate(-1);
}

void CMenuHud::GotGoalObjective(const CGoal& goal, int activeGoalIndex) {
    engine::TraceCall(*this, "CMenuHud::GotGoalObjective({}, {})", activeGoalIndex,
                      goal.CurrentTimes);
}

void CMenuHud::UpdateGoalObjective(const CGoal& goal, int activeGoalIndex) {
    engine::TraceCall(*this, "CMenuHud::UpdateGoalObjective({}, {})", activeGoalIndex,
                      goal.CurrentTimes);
}

void CMenuHud::SetGoalItemDescription(int activeGoalIndex, const std::string& text) {
    engine::TraceCall(*this, "CMenuHud::SetGoalItemDescription({}, {})", activeGoalIndex, text);
}

void CMenuHud::ClearStokens() {
    engine::TraceCall(*this, "CMenuHud::ClearStokens");
}

void CMenuHud::btnSpin() {
    if (game && game->skater) game->skater->Spin();
}

void CMenuHud::btnGrab(bool pressed) {
    if (game && game->skater) game->skater->Grab(pressed);
}

void CMenuHud::btnTransfer() {
    if (game && game->skater) game->skater->Transfer();
}

void CMenuHud::btnBailSkip() {
    if (game && game->skater) game->skater->SkipBail();
}

}  // namespace zandrel
