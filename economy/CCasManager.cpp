#include "economy/CCasManager.h"

#include "core/CGame.h"

namespace zandrel {

void CCasManager::Initialize(CGame& g) { game = &g; }

void CCasManager::PostInitialize() {}

void CCasManager::OnBeginRun() {}

void CCasManager::OnEndRun() {}

}  // namespace zandrel
