#pragma once

#include "engine/Component.h"
#include "progression/career/CUnlock.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

class CGame;

// Coins, drinks and gems with their run and end-of-run accounting.
class CInventoryManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Adds n to the save record's stock of that crate or crate pack.
    void AddCratesOrPacks(CRewardManager::eCrateType type, int n);
    // Refreshes the header's drink count and the HUD's drink indicator.
    void updateDrinkHud();
    // --- run pickups ---
    enum eCoinType : int { NORMAL = 0, EPIC = 1 };
    int runCoins = 0;
    int runDrinks = 0;
    // A coin picked up in the run: one for a normal coin, more for an epic one.
    void GetRunCoin(eCoinType type);
    void GetRunDrink();
    // Pays `cost` drinks from the save record; false, paying nothing, when short.
    bool TryBuyWithDrinks(int cost);
    // Drinks a continue of this run costs.
    int RunDrinkCost() const { return runDrinkCost; }
    // Pays the next continue: the run's drinks first, then the record's; the
    // next one costs a drink more (not in training). False, and nothing paid,
    // when the drinks do not reach.
    bool TryUseDrink();
    // --- advert rewards: bank one and queue its line on the run's unlock list ---
    void GetAdRewardCoins(CUnlock::eUnlockType type);
    void GetAdRewardDrinks(CUnlock::eUnlockType type);
    int runDrinkCost = 1;
};

}  // namespace zandrel
