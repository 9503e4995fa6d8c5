#include "economy/CShopManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CShopManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CShopManager::Initialize");
}

void CShopManager::PostInitialize() {
    engine::TraceCall(*this, "CShopManager::PostInitialize");
}

void CShopManager::OnBeginRun() {
    engine::TraceCall(*this, "CShopManager::OnBeginRun");
}

void CShopManager::OnEndRun() {}

}  // namespace zandrel
