#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"

namespace zandrel {

class CGame;
class CPerk;
class DPerks;

// Perks with levels, the three run slots and the buffs they hand out.
class CPerksManager : public engine::Component {
public:
    enum ePerkType : int {
        PERK_SCORE = 0,
        PERK_MULTIPLIER = 1,
        PERK_OLLIE = 2,
        PERK_ROTATION = 3,
        PERK_COIN = 4,
        PERK_DRINK = 5,
        PERK_CRATE = 6,
        PERK_CONTINUE = 7,
        PERK_MAX = 8
    };
    enum eMaxUpgrades : int { MAX = 10 };
    static constexpr int kRunSlots = 3;

    CPerksManager();
    ~CPerksManager() override;

    // Builds the table bound to the save's perk records.
    void Initialize(CGame& game);
    void PostInitialize();
    // Empties the run slots; perks are activated after it.
    void OnBeginRun();
    void OnEndRun();

    // Hands the perk's buff at its bought level to what it changes; false
    // (nothing applied) for a fourth perk in a run or an unknown index.
    bool ActivatePerk(int perkIndex);
    // A perk or head start was used in this run.
    void UsedPerk() { isPro = false; }
    bool IsPro() const { return isPro; }
    void UnlockPerkUpgrade(ePerkType perkType, int upgradeIndex);
    void UpdateUpgradesPurchased();
    int TotalUpgradesPurchasable() const;
    int TotalUpgradesPurchased() const { return totalUpgradesPurchased; }
    // Coins for the upsell's respin, by the player's goal progress.
    int GetRespinCost() const;
    // The perk of that type; none for PERK_MAX or outside the table.
    CPerk* GetPerk(int perkIndex) const;

    // v rounded to the nearest multiple of `nearest`, halves up; `nearest`
    // must be a positive multiple of 10 (std::out_of_range otherwise).
    static int round(int i, int nearest);
    static float interpolate(float x, float a, float b, float y1, float y2);

    bool isPro = true;
    int totalUpgradesPurchased = 0;
    CGame* game = nullptr;
    std::unique_ptr<DPerks> data;
    std::array<int, kRunSlots> ActivePerks{};
    int usedPerkIndex = 0;
};

}  // namespace zandrel
