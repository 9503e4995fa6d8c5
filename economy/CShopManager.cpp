#include "economy/CShopManager.h"

#include "core/CGame.h"

namespace zandrel {

void CShopManager::Initialize(CGame& g) { game = &g; }

void CShopManager::PostInitialize() {}

void CShopManager::OnBeginRun() {}

void CShopManager::OnEndRun() {}

}  // namespace zandrel
