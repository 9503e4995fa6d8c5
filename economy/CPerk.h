#pragma once

#include <array>
#include <string>

#include "economy/CPerksManager.h"
#include "progression/rewards/CProgressionManager.h"

namespace zandrel {

class CGame;
class CSavePerk;

// One perk of the table with its ten levels, bound to its save record under
// the table name (never the localised one, so saves do not depend on the
// language).
class CPerk {
public:
    static constexpr int kLevels = CPerksManager::MAX;
    using Costs = std::array<int, kLevels>;
    using Buffs = std::array<float, kLevels>;
    using UpgradeCosts = std::array<int, kLevels - 1>;

    // Binds the record: a new save gets a fresh one; so does an older save
    // that lacks this perk's entry.
    CPerk(CGame& game, CPerksManager::ePerkType type, std::string name, float weight,
          const Costs& useCost, const Buffs& buff, const UpgradeCosts& upgradePurchaseCosts);

    CPerksManager::ePerkType Type;
    // The table name until start-up localises it; SaveKey keeps the table name.
    std::string Name;
    std::string Description;
    float Weight = 1.0f;  // kept from the table; the offer draw is uniform
    const std::string& SaveKey() const { return saveKey; }

    int UseCost() const { return useCost[upgradePurchasedIndex]; }
    float Buff() const { return buff[upgradePurchasedIndex]; }
    // The next level's buff, or -1 at the top level.
    float NextBuff() const;
    int UpgradeUnlockedIndex() const { return upgradeUnlockedIndex; }
    int TotalUpgradesUnlocked() const { return upgradeUnlockedIndex; }
    int UpgradePurchasedIndex() const { return upgradePurchasedIndex; }
    int TotalUpgradesPurchased() const { return upgradePurchasedIndex; }
    // Crate rewards and the developer menu.
    void SetUpgradeUnlockedIndex(int index);
    // The shop's upgrade and the developer menu; recounts the manager's total.
    void SetUpgradePurchasedIndex(int index);
    // The price of the next level; the last one repeats at the top.
    int UpgradePurchaseCost() const;
    CProgressionManager::eUnlockGroup GetUpgradeUnlockGroup(int upgradeIndex) const;

private:
    static int clampLevel(int index);
    void bindSave();

    std::string saveKey;
    Costs useCost{};
    Buffs buff{};
    int upgradeUnlockedIndex = 0;
    int upgradePurchasedIndex = 0;
    UpgradeCosts upgradePurchaseCosts{};
    std::array<CProgressionManager::eUnlockGroup, kLevels> upgradeUnlockGroups{};
    CGame* game = nullptr;
    CSavePerk* savePerk = nullptr;
};

}  // namespace zandrel
