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

const CConsumableItem& CShopManager::GetCratePackItem(RewardKinds::eCrateType type) const {
    if (type == RewardKinds::CRATEPACK_RARE) return data.CratePackItems[1];
    if (type == RewardKinds::CRATEPACK_COMMON) return data.CratePackItems[2];
    return data.CratePackItems[0];
}

}  // namespace zandrel
