#include "progression/CRewardManager.h"

#include "core/CGame.h"

namespace zandrel {

void CRewardManager::Initialize(CGame& g) { game = &g; }

void CRewardManager::PostInitialize() {}

void CRewardManager::OnBeginRun() {}

void CRewardManager::OnEndRun() {}

}  // namespace zandrel
