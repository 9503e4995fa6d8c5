#include "economy/CPerksManager.h"

#include "core/CGame.h"

namespace zandrel {

void CPerksManager::Initialize(CGame& g) { game = &g; }

void CPerksManager::PostInitialize() {}

void CPerksManager::OnBeginRun() {}

void CPerksManager::OnEndRun() {}

}  // namespace zandrel
