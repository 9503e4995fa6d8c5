#include "economy/CPerk.h"

#include <utility>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"

namespace zandrel {

CPerk::CPerk(CGame& game, CPerksManager::ePerkType type, std::string name)
    : Type(type), Name(std::move(name)) {
    upgradeUnlockGroups.fill(CProgressionManager::MASS);
    upgradeUnlockGroups[0] = CProgressionManager::EARLY;
    CSaveManager* saves = game.SaveManager.get();
    if (!saves || !saves->Save) return;
    CSave& save = *saves->Save;
    savePerk = saves->DataState == CSaveManager::IN_SAVEFILE ? save.Perks.Find(Name) : nullptr;
    if (!savePerk) savePerk = &save.Perks.Set(Name, CSavePerk{});
    upgradeUnlockedIndex = savePerk->UpgradeUnlockedIndex;
}

void CPerk::SetUpgradeUnlockedIndex(int index) {
    upgradeUnlockedIndex = index;
    if (savePerk) savePerk->UpgradeUnlockedIndex = index;
}

CProgressionManager::eUnlockGroup CPerk::GetUpgradeUnlockGroup(int upgradeIndex) const {
    if (upgradeIndex < 0 || upgradeIndex >= CPerksManager::MAX) return CProgressionManager::NONE;
    return upgradeUnlockGroups[static_cast<std::size_t>(upgradeIndex)];
}

}  // namespace zandrel
