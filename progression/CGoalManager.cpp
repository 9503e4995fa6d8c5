/*
 * Stores the game and records the run events it receives in the call trace. The handlers change no
 * state of this class, so their order does not matter to it.
 */
#include "progression/CGoalManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

// The game is kept as a plain pointer and is not owned.
void CGoalManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CGoalManager::Initialize");
}

void CGoalManager::PostInitialize() {}

void CGoalManager::OnBeginRun() { engine::TraceCall(*this, "CGoalManager::OnBeginRun"); }

void CGoalManager::OnEndRun() { engine::TraceCall(*this, "CGoalManager::OnEndRun"); }

void CGoalManager::OnBail() { engine::TraceCall(*this, "CGoalManager::OnBail"); }

void CGoalManager::SetEndlessGoals() { engine::TraceCall(*this, "CGoalManager::SetEndlessGoals"); }

// No goals are drawn yet, so no goal counts these.
void CGoalManager::OnTrick(const CSkaterAction& /*skaterAction*/) {}

void CGoalManager::OnEndCombo(int /*lastCombo*/, int /*currentScore*/) {}

}  // namespace zandrel
