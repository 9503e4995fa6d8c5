#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/career/CUnlock.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

class CGame;
class IInventoryView;
class CSave;

// The player's purse: banked coins, drinks and gems, the run's pickups that
// are not banked yet, the continue price and the coin perk's factor; also the
// save record's tokens, crate stocks and reward portions. Every spend goes
// through the five Try calls: true means paid, with every changed banked
// balance already in the save record; false means nothing changed. Writing
// the save file is the caller's.
class CInventoryManager : public engine::Component {
public:
    enum eCoinType : int { NORMAL = 0, EPIC = 1 };

    // --- life cycle ---
    void Initialize(CGame& game);
    // After the menus: binds the header and HUD, loads the balances, clears the run.
    void PostInitialize();
    // Before any perk is activated: the perks change the factor and the price afterwards.
    void OnBeginRun();
    // Banks the run, unless the run goes on after a continue.
    void OnEndRun();

    // --- balances ---
    int Coins() const { return coins; }
    // The run's coins, truncated toward zero.
    int RunCoins() const { return static_cast<int>(runCoins); }
    int Drinks() const { return drinks; }
    int RunDrinks() const { return runDrinks; }
    int Gems() const { return gems; }
    int Tokens() const;
    // Negative while free get-ups remain.
    int ActualRunDrinkCost() const { return runDrinkCost; }
    // Drinks the next continue costs: never below 0, 0 in an editor test run.
    int RunDrinkCost() const;
    int GemPortion() const;
    int CoinPalletPortion() const;
    int DrinkPalletPortion() const;
    int GetContinueCost() const;

    // --- perk receivers ---
    void SetCoinBuffMultiplier(float value);
    void NerfRunDrinkCost(int nerf);

    // --- earning ---
    void AddCoins(int n);
    void AddDrinks(int n);
    void AddGems(int n);
    // One coin pickup: its base value times the run's coin factor.
    void GetRunCoin(eCoinType type);
    void GetRunDrink();
    // Advert rewards, banked at once with their reveal line.
    void GetAdRewardCoins(CUnlock::eUnlockType type);
    void GetAdRewardDrinks(CUnlock::eUnlockType type);
    // A full bar gives up its size once and keeps what is over.
    void AddGemPortion(int n);
    void AddCoinPalletPortion(int n);
    void AddDrinkPalletPortion(int n);

    // --- crate stocks, by CRewardManager::eCrateType ---
    // A pack type also counts its pack's size once towards the purchased crates.
    void AddCratesOrPacks(CRewardManager::eCrateType type, int n);
    // One fewer, never below 0.
    void TakeCrateOrPack(CRewardManager::eCrateType type);
    int GetNumCratesOrPacks(int index) const;
    // Single crates the player could open, packs counted by their size.
    int GetTotalCrates() const;

    // --- spending ---
    bool TryBuy(int cost);            // coins, the run's whole coins first
    bool TryBuyWithDrinks(int cost);  // drinks, the run's first
    bool TryUseDrink();               // the next continue, in drinks
    bool TryBuyWithGems(int cost);
    bool TryUnlock(int cost);  // tokens

    // --- displays ---
    void updateCoinHud();
    void updateDrinkHud();
    std::string drinkPickupSuffix() const;
    void updateGemHud();

    // --- state, in the order the save and the run keep it ---
    int coins = 0;
    float runCoins = 0.0f;  // picked up and multiplied, so it keeps a fraction
    int drinks = 0;
    int runDrinks = 0;
    int earnedRunDrinks = 0;  // spending does not lower it
    int runDrinkCost = 1;     // 1 at run start, 0 in training, lowered by Get Up Free
    float coinBuffMultiplier = 1.0f;
    int gems = 0;
    CGame* game = nullptr;
    // The header's and the HUD's counters are written once the menus were up
    // at PostInitialize.
    bool viewBound = false;

private:
    CSave* save() const;
    // The menus' view of the balances, once bound.
    IInventoryView* boundView() const;
    // The reward tuning: pickup values and portion sizes.
    const DRewards& rewards() const;
    // Takes `cost` drinks, the run's first; the caller has checked the balance.
    void payDrinks(int cost);
    void queueUnlock(CUnlock::eUnlockType type, std::string text);
    bool inTrainingLevel() const;
    void addPortion(int CSave::*portion, int n, int max);
    void refreshCrateBadge();
};

}  // namespace zandrel
