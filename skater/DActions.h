#pragma once

#include <array>
#include <string>
#include <vector>

#include "skater/CSkaterAction.h"

namespace zandrel {

class CGame;

// The trick table: the 118 rows of CSkaterAction in value order, the upgrade
// price list and score factors, and the score tuning handed to the scorer.
class DActions {
public:
    using eSkaterAction = CSkaterActionManager::eSkaterAction;
    using eUnlockGroup = CProgressionManager::eUnlockGroup;
    static constexpr int kUpgradeLevels = 10;

    // Sets the constants and hands the score tuning to the score manager; no rows yet.
    explicit DActions(CGame& game);

    // Builds the rows anew, binding each unlockable one to its save entry.
    void SetActions();

    // Price and score factor of upgrade level 0 to 9 (other levels read as the nearest end).
    int UpgradeCost(int index) const;
    float UpgradeScoreFactor(int index) const;
    void IncrementPurchased() { ++totalPurchased; }
    void IncrementUpgradesPurchased() { ++totalUpgradesPurchased; }

    float AirFlipTrickAnimOffset() const { return airFlipTrickAnimOffset; }
    int FlipRollSpeedMin() const { return flipRollSpeedMin; }
    int FlipRollSpeedMax() const { return flipRollSpeedMax; }
    int TotalPurchasable() const { return totalPurchasable; }
    int TotalUpgradesPurchasable() const { return totalUpgradesPurchasable; }
    int TotalPurchased() const { return totalPurchased; }
    int TotalUpgradesPurchased() const { return totalUpgradesPurchased; }

    std::vector<CSkaterAction>& Rows() { return skaterActions; }
    const std::vector<CSkaterAction>& Rows() const { return skaterActions; }

private:
    void actions();
    void action(eSkaterAction actionEnum, const char* animStateName, const char* displayName,
                int score, int cost, eUnlockGroup unlockGroup, float durationMin,
                float durationMax);
    void setScoreSettings();

    float airFlipTrickAnimOffset = 0.15f;
    int flipRollSpeedMin = 550;
    int flipRollSpeedMax = 550;
    float maxUpgradeScoreFactor = 10.0f;
    std::array<int, kUpgradeLevels> upgradeCosts{};
    CGame* game = nullptr;
    std::array<float, kUpgradeLevels> upgradeScoreFactors{};
    // Reserved for every row up front: rows are handed out by reference.
    std::vector<CSkaterAction> skaterActions;
    int totalPurchasable = 0;
    int totalUpgradesPurchasable = 0;
    int totalPurchased = 0;
    int totalUpgradesPurchased = 0;
};

}  // namespace zandrel
