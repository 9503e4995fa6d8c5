#include "economy/CInventoryManager.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CInventoryManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CInventoryManager::Initialize");
}

void CInventoryManager::PostInitialize() {
    engine::TraceCall(*this, "CInventoryManager::PostInitialize");
}

void CInventoryManager::OnBeginRun() {
    engine::TraceCall(*this, "CInventoryManager::OnBeginRun");
}

void CInventoryManager::OnEndRun() {
    engine::TraceCall(*this, "CInventoryManager::OnEndRun");
}

void CInventoryManager::AddCratesOrPacks(CRewardManager::eCrateType type, int n) {
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save) return;
    switch (type) {
        case CRewardManager::CRATEPACK_EPIC:
            save->CratepacksEpic += n;
            break;
        case CRewardManager::CRATEPACK_RARE:
            save->CratepacksRare += n;
            break;
        case CRewardManager::CRATEPACK_COMMON:
            save->CratepacksCommon += n;
            break;
        case CRewardManager::CRATE_EPIC:
            save->CratesEpic += n;
            break;
        case CRewardManager::CRATE_RARE:
            save->CratesRare += n;
            break;
        case CRewardManager::CRATE_COMMON:
            save->CratesCommon += n;
            break;
        case CRewardManager::TOTAL:
            break;
    }
    engine::TraceCall(*this, "CInventoryManager::AddCratesOrPacks({}, {})", static_cast<int>(type),
                      n);
}

void CInventoryManager::updateDrinkHud() {
    engine::TraceCall(*this, "CInventoryManager::updateDrinkHud");
}

}  // namespace zandrel

namespace zandrel {

void CInventoryManager::GetRunCoin(eCoinType type) {
    runCoins += type == EPIC ? 10 : 1;
    engine::TraceCall(*this, type == EPIC ? "CInventoryManager::GetRunCoin(EPIC)"
                                          : "CInventoryManager::GetRunCoin(NORMAL)");
}

void CInventoryManager::GetRunDrink() {
    ++runDrinks;
    engine::TraceCall(*this, "CInventoryManager::GetRunDrink");
}

}  // namespace zandrel
