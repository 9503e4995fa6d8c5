#include "economy/CInventoryManager.h"

#include <algorithm>
#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "progression/career/CCareerManager.h"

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
    // The save record's stocks, by eCrateType.
    static constexpr int CSave::*kStocks[] = {&CSave::CratepacksEpic,   &CSave::CratepacksRare,
                                              &CSave::CratepacksCommon, &CSave::CratesEpic,
                                              &CSave::CratesRare,       &CSave::CratesCommon};
    if (type >= 0 && type < CRewardManager::TOTAL) save->*kStocks[type] += n;
    engine::TraceCall(*this, "CInventoryManager::AddCratesOrPacks({}, {})", static_cast<int>(type),
                      n);
}

bool CInventoryManager::TryUseDrink() {
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    const int cost = std::max(0, runDrinkCost);
    // The run's own drinks go first, then the record's stock.
    const int fromRun = std::min(cost, runDrinks);
    const int fromStock = cost - fromRun;
    if (fromStock > 0 && (!save || save->Drinks < fromStock)) return false;
    runDrinks -= fromRun;
    if (fromStock > 0) {
        save->Drinks -= fromStock;
        if (game->SaveManager) game->SaveManager->SaveGame();
    }
    const bool training = game && game->CareerManager && game->CareerManager->InTrainingLevel();
    if (!training) ++runDrinkCost;
    updateDrinkHud();
    engine::TraceCall(*this, "CInventoryManager::TryUseDrink({})", cost);
    return true;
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

bool CInventoryManager::TryBuyWithDrinks(int cost) {
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save || cost < 0 || save->Drinks < cost) {
        engine::TraceCall(*this, "CInventoryManager::TryBuyWithDrinks({}) short", cost);
        return false;
    }
    save->Drinks -= cost;
    updateDrinkHud();
    engine::TraceCall(*this, "CInventoryManager::TryBuyWithDrinks({})", cost);
    return true;
}

void CInventoryManager::GetAdRewardCoins(CUnlock::eUnlockType type) {
    engine::TraceCall(*this, "CInventoryManager::GetAdRewardCoins({})", static_cast<int>(type));
}

void CInventoryManager::GetAdRewardDrinks(CUnlock::eUnlockType type) {
    engine::TraceCall(*this, "CInventoryManager::GetAdRewardDrinks({})", static_cast<int>(type));
}

}  // namespace zandrel
