#include "progression/CGoalManager.h"

#include "core/CGame.h"

namespace zandrel {

void CGoalManager::Initialize(CGame& g) { game = &g; }

void CGoalManager::PostInitialize() {}

void CGoalManager::OnBeginRun() {}

void CGoalManager::OnEndRun() {}

// No goals are drawn yet, so no goal counts these.
void CGoalManager::OnTrick(const CSkaterAction& /*skaterAction*/) {}

void CGoalManager::OnEndCombo(int /*lastCombo*/, int /*currentScore*/) {}

}  // namespace zandrel
