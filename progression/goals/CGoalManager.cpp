#include "progression/goals/CGoalManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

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
void CGoalManager::OnEnterGap(CTriggerGap& /*gap*/) {
    engine::TraceCall(*this, "CGoalManager::OnEnterGap");
}

}  // namespace zandrel
