#include "progression/CGoalManager.h"

#include "core/CGame.h"

namespace zandrel {

void CGoalManager::Initialize(CGame& g) { game = &g; }

void CGoalManager::PostInitialize() {}

void CGoalManager::OnBeginRun() {}

void CGoalManager::OnEndRun() {}

}  // namespace zandrel
