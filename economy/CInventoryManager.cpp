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

CSave* CInventoryManager::save() const {
    return game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
}

void CInventoryManager::AddCoins(int n) {
    CSave* s = save();
    if (!s) return;
    s->Coins += n;
    s->EarnedCoins += n;
    engine::TraceCall(*this, "CInventoryManager::AddCoins({})", n);
}

void CInventoryManager::AddDrinks(int n) {
    CSave* s = save();
    if (!s) return;
    s->Drinks += n;
    s->EarnedDrinks += n;
    engine::TraceCall(*this, "CInventoryManager::AddDrinks({})", n);
}

void CInventoryManager::AddGems(int n) {
    CSave* s = save();
    if (!s) return;
    s->Gems += n;
    engine::TraceCall(*this, "CInventoryManager::AddGems({})", n);
}

void CInventoryManager::addPortion(int CSave::*level, int n, int max) {
    CSave* s = save();
    if (!s) return;
    const int p = s->*level + n;
    s->*level = p < max ? p : p - max;
}

void CInventoryManager::AddGemPortion(int n) {
    if (game && game->RewardManager)
        addPortion(&CSave::GemPortion, n, game->RewardManager->data.GemPortionMax);
}

void CInventoryManager::AddCoinPalletPortion(int n) {
    if (game && game->RewardManager)
        addPortion(&CSave::CoinPalletPortion, n, game->RewardManager->data.CoinPalletPortionMax);
}

void CInventoryManager::AddDrinkPalletPortion(int n) {
    if (game && game->RewardManager)
        addPortion(&CSave::DrinkPalletPortion, n, game->RewardManager->data.DrinkPalletPortionMax);
}

int CInventoryManager::GemPortion() const {
    const CSave* s = save();
    return s ? s->GemPortion : 0;
}

int CInventoryManager::CoinPalletPortion() const {
    const CSave* s = save();
    return s ? s->CoinPalletPortion : 0;
}

int CInventoryManager::DrinkPalletPortion() const {
    const CSave* s = save();
    return s ? s->DrinkPalletPortion : 0;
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

}  // namespace zandrel
