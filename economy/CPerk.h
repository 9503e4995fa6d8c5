#pragma once

#include <array>
#include <string>

#include "economy/CPerksManager.h"
#include "progression/rewards/CProgressionManager.h"

namespace zandrel {

class CGame;
class CSavePerk;

// One perk, bound to its save record. The least form: the unlocked upgrade
// level that crate rewards raise and the crate pool of each level.
class CPerk {
public:
    // Binds the save record kept under `name`, the table name.
    CPerk(CGame& game, CPerksManager::ePerkType type, std::string name);

    CPerksManager::ePerkType Type;
    std::string Name;

    int UpgradeUnlockedIndex() const { return upgradeUnlockedIndex; }
    int TotalUpgradesUnlocked() const { return upgradeUnlockedIndex; }
    // The field and the save record's.
    void SetUpgradeUnlockedIndex(int index);
    CProgressionManager::eUnlockGroup GetUpgradeUnlockGroup(int upgradeIndex) const;

private:
    int upgradeUnlockedIndex = 0;
    // The first level comes from the early crate pool, the rest from the mass pool.
    std::array<CProgressionManager::eUnlockGroup, CPerksManager::MAX> upgradeUnlockGroups{};
    CSavePerk* savePerk = nullptr;
};

}  // namespace zandrel
