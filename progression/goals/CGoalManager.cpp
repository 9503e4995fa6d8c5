#include "progression/goals/CGoalManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "presentation/audio/CSoundManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "world/level/CTriggerGap.h"

namespace zandrel {

void CGoalManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CGoalManager::Initialize");
}

void CGoalManager::PostInitialize() {}

void CGoalManager::OnBeginRun() {
    engine::TraceCall(*this, "CGoalManager::OnBeginRun");
}

void CGoalManager::OnEndRun() {
    engine::TraceCall(*this, "CGoalManager::OnEndRun");
}

void CGoalManager::OnBail() {
    engine::TraceCall(*this, "CGoalManager::OnBail");
}

void CGoalManager::SetEndlessGoals() {
    engine::TraceCall(*this, "CGoalManager::SetEndlessGoals");
}

// No goals are drawn yet, so no goal counts these.
void CGoalManager::OnTrick(const CSkaterAction& /*skaterAction*/) {}

void CGoalManager::OnEndCombo(int /*lastCombo*/, int /*currentScore*/) {}

void CGoalManager::OnTurnaround() {
    engine::TraceCall(*this, "CGoalManager::OnTurnaround");
}

void CGoalManager::OnEnterAir() {
    engine::TraceCall(*this, "CGoalManager::OnEnterAir");
}

void CGoalManager::OnFinish() {
    engine::TraceCall(*this, "CGoalManager::OnFinish");
}

}  // namespace zandrel

namespace zandrel {

void CGoalManager::OnApex(float /*apex*/) {
    engine::TraceCall(*this, "CGoalManager::OnApex");
}
void CGoalManager::OnEndJump(float /*distance*/) {
    engine::TraceCall(*this, "CGoalManager::OnEndJump");
}
void CGoalManager::OnBeginGrab() {
    engine::TraceCall(*this, "CGoalManager::OnBeginGrab");
}
void CGoalManager::OnUpdateGrab() {
    engine::TraceCall(*this, "CGoalManager::OnUpdateGrab");
}
void CGoalManager::OnBeginBalance() {
    engine::TraceCall(*this, "CGoalManager::OnBeginBalance");
}
void CGoalManager::OnUpdateBalance() {
    engine::TraceCall(*this, "CGoalManager::OnUpdateBalance");
}
void CGoalManager::OnCollectCoin() {
    engine::TraceCall(*this, "CGoalManager::OnCollectCoin");
}
void CGoalManager::OnCollectCareerPickup(CTriggerPickup& /*pickup*/) {
    engine::TraceCall(*this, "CGoalManager::OnCollectCareerPickup");
}
// The gap goals come with the goal tracking; until then a gap only scores.
void CGoalManager::OnEnterGap(CTriggerGap& trigger) {
    engine::TraceCall(*this, "CGoalManager::OnEnterGap");
    const CSkater* skater = game ? game->skater.get() : nullptr;
    if (!skater || skater->SkaterState == CSkater::SKATER_RUNSTART ||
        skater->SkaterState == CSkater::SKATER_CONTINUE)
        return;
    const int d = skater->HorizontalDirection();
    if (trigger.Direction != CTriggerGap::BOTH && static_cast<int>(trigger.Direction) != d) return;
    trigger.GotGapTrick = false;
    if (gap) gap->GotGapTrick = false;
    const bool finishing = gap && trigger.OtherSide == gap.get();
    const bool ok = skaterMatchingRequiredGapState(trigger.RequiredState);
    const bool leftSide = trigger.Side == CTriggerGap::eSide::LEFT;
    if (finishing) {
        // Leaving the far end away from the gap clears it.
        if (ok && ((leftSide && d < 0) || (!leftSide && d > 0))) {
            onGotGap();
            gap = nullptr;
        } else {
            gap = &trigger;
        }
        return;
    }
    // Leaving the near end over the gap opens a passage.
    gap = ok && ((leftSide && d > 0) || (!leftSide && d < 0)) ? &trigger : nullptr;
}

bool CGoalManager::skaterMatchingRequiredGapState(CTriggerGap::eRequiredState state) const {
    const CSkater* skater = game ? game->skater.get() : nullptr;
    const CSkaterActionManager* tricks = game ? game->SkaterActionManager.get() : nullptr;
    switch (state) {
        case CTriggerGap::NONE:
            return true;
        case CTriggerGap::AIR:
            return skater && (skater->SkaterState == CSkater::SKATER_TRANSFER ||
                              skater->SkaterState == CSkater::SKATER_AIR ||
                              skater->SkaterState == CSkater::SKATER_VERT ||
                              skater->SkaterState == CSkater::SKATER_WALLDROP);
        case CTriggerGap::MANUAL:
            return tricks && tricks->IsInManual();
        case CTriggerGap::GRINDSLIDE:
            return tricks && (tricks->IsGrinding() || tricks->IsSliding());
    }
    return false;
}

// Run while the stored gap is still the starting end, whose name and points count.
void CGoalManager::onGotGap() {
    if (game && game->SoundManager) game->SoundManager->SoundEvent(CSoundManager::CLEARGAP);
    if (game && game->ScoreManager) game->ScoreManager->AddGap(gap->Name, gap->Score, false);
}

}  // namespace zandrel
