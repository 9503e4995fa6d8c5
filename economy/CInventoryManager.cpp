#include "economy/CInventoryManager.h"

#include "core/CGame.h"

namespace zandrel {

void CInventoryManager::Initialize(CGame& g) { game = &g; }

void CInventoryManager::PostInitialize() {}

void CInventoryManager::OnBeginRun() {}

void CInventoryManager::OnEndRun() {}

}  // namespace zandrel
