#pragma once

#include <string>

#include "progression/rewards/CProgressionManager.h"
#include "skater/CSkaterActionManager.h"

namespace zandrel {

class CGame;
class CSaveTrick;
class DActions;

// One row of the trick table: an animator state, the name shown to the
// player, the base score, and for the unlockable rows the unlock and upgrade
// state, kept in step with the row's save entry (keyed by the state name).
// Upgrade levels run from -1 (none) to 9; the getters read a stored level
// outside that range as the nearest end of it.
class CSkaterAction {
public:
    using eSkaterAction = CSkaterActionManager::eSkaterAction;
    using eUnlockGroup = CProgressionManager::eUnlockGroup;

    static constexpr int kNoUpgrade = -1;
    static constexpr int kMaxUpgrade = 9;

    // `data` is the table the row belongs to (prices, factors, speeds).
    CSkaterAction(CGame& game, DActions& data, eSkaterAction skaterActionEnum,
                  std::string animStateName, std::string displayName, int score, int purchaseCost,
                  eUnlockGroup unlockGroup, float durationMin, float durationMax);

    eSkaterAction SkaterActionEnum;
    int AnimStateHash = 0;
    std::string AnimStateName;
    std::string DisplayName;

    // Base score scaled by the bought upgrade (single precision, truncated).
    int Score() const { return scoreAtLevel(level()); }
    // The score one bought level on (level 9 stays at 9).
    int NextScore() const {
        return scoreAtLevel(level() < kMaxUpgrade ? level() + 1 : kMaxUpgrade);
    }
    bool Unlocked() const { return unlocked; }
    bool Purchased() const { return purchased; }
    int PurchaseCost() const { return purchaseCost; }
    int TotalUpgradesUnlocked() const { return UpgradeUnlockedIndex() + 1; }
    int UpgradeUnlockedIndex() const { return clampLevel(upgradeUnlockedIndex); }
    int TotalUpgradesPurchased() const { return level() + 1; }
    int UpgradePurchasedIndex() const { return level(); }
    // The score factor of the bought level; 1 with none bought.
    float UpgradeScoreFactor() const;
    // Price of the next level; the last price once the level is 9.
    int UpgradePurchaseCost() const;
    float FlipRollSpeed() const { return flipRollSpeed; }
    float NextFlipRollSpeed() const { return flipRollSpeedAtLevel(level() + 1); }
    float AirTrickDuration() const { return airTrickDuration; }
    float NextAirTrickDuration() const { return airTrickDurationAtLevel(level() + 1); }
    bool IsUnlockable() const { return isUnlockable; }
    eUnlockGroup UnlockGroup() const { return unlockGroup; }
    float DurationMin() const { return durationMin; }
    float DurationMax() const { return durationMax; }
    const CSaveTrick* SaveTrick() const { return saveTrick; }

    void SetUnlocked(bool value);
    void SetPurchased(bool value);
    void SetUpgradeUnlockedIndex(int index);
    void SetUpgradePurchasedIndex(int index);

    // Air-trick seconds and rotation speed at an upgrade level (-1 to 10).
    float airTrickDurationAtLevel(int level) const;
    float flipRollSpeedAtLevel(int level) const;
    static float interpolate(float x, float x1, float x2, float y1, float y2);

private:
    friend class DActions;

    static int clampLevel(int level);
    // The bought level, read within -1..9 whatever a damaged record holds.
    int level() const { return clampLevel(upgradePurchasedIndex); }
    int scoreAtLevel(int level) const;
    void bindSaveEntry();
    void applyLevel(int level);

    int score = 0;
    bool unlocked = false;
    bool purchased = false;
    int purchaseCost = 0;
    int upgradeUnlockedIndex = kNoUpgrade;
    int upgradePurchasedIndex = kNoUpgrade;
    float flipRollSpeed = 0.0f;
    float airTrickDuration = 0.0f;
    bool isUnlockable = false;
    eUnlockGroup unlockGroup;
    CGame* game = nullptr;
    DActions* data = nullptr;
    float durationMin = 0.0f;
    float durationMax = 0.0f;
    CSaveTrick* saveTrick = nullptr;
};

}  // namespace zandrel
