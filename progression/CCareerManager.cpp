#include "progression/CCareerManager.h"

#include "core/CGame.h"

namespace zandrel {

void CCareerManager::Initialize(CGame& g) { game = &g; }

void CCareerManager::PostInitialize() {}

void CCareerManager::OnBeginRun() {}

void CCareerManager::OnEndRun() {}

}  // namespace zandrel
