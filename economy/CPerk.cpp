/*
 * Keeps one perk's levels in step between memory and its save record. The constructor copies the
 * price and buff tables and then binds the record; from there the two setters write each change to
 * both places. The price and buff getters read only the copies in memory, with the bought level as
 * the index, so an index from the save or a setter is clamped before it is stored.
 */
#include "economy/CPerk.h"

#include <algorithm>
#include <utility>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Log.h"

namespace zandrel {

// Members initialise in declaration order, so Name copies the argument before saveKey moves from
// it. Declaring saveKey ahead of Name in the header would leave Name with a moved-from string.
CPerk::CPerk(CGame& g, CPerksManager::ePerkType type, std::string name, float weight,
             const Costs& useCosts, const Buffs& buffs, const UpgradeCosts& upgradeCosts)
    : Type(type),
      Name(name),
      Weight(weight),
      saveKey(std::move(name)),
      useCost(useCosts),
      buff(buffs),
      upgradePurchaseCosts(upgradeCosts),
      game(&g) {
    upgradeUnlockGroups.fill(CProgressionManager::MASS);
    upgradeUnlockGroups[0] = CProgressionManager::EARLY;
    bindSave();
}

void CPerk::bindSave() {
    CSaveManager* saveManager = game->SaveManager.get();
    CSave* save = saveManager ? saveManager->Save.get() : nullptr;
    // Without a save both levels stay at index 0 and savePerk stays null, which is why the setters
    // test it before writing.
    if (!save) return;
    const bool newSave = saveManager->DataState == CSaveManager::NEW_SAVEFILE;
    if (!newSave && !save->Perks.Contains(saveKey))
        engine::Log::Warningf("# # # SAVE REPAIR: no perk record \"{}\"; a fresh one is made",
                              saveKey);
    // A new save, or an older one without this perk, starts the perk at its first level.
    savePerk = &save->Perks[saveKey];
    upgradeUnlockedIndex = clampLevel(savePerk->UpgradeUnlockedIndex);
    upgradePurchasedIndex = clampLevel(savePerk->UpgradePurchasedIndex);
    if (upgradeUnlockedIndex != savePerk->UpgradeUnlockedIndex ||
        upgradePurchasedIndex != savePerk->UpgradePurchasedIndex) {
        // Logged before the record is overwritten, because the message prints the values that were
        // out of range.
        engine::Log::Warningf("# # # SAVE REPAIR: perk \"{}\" levels {}/{} out of 0 to {}; clamped",
                              saveKey, savePerk->UpgradeUnlockedIndex,
                              savePerk->UpgradePurchasedIndex, kLevels - 1);
        savePerk->UpgradeUnlockedIndex = upgradeUnlockedIndex;
        savePerk->UpgradePurchasedIndex = upgradePurchasedIndex;
    }
}

int CPerk::clampLevel(int index) {
    return std::clamp(index, 0, kLevels - 1);
}

float CPerk::NextBuff() const {
    // Level indices run from 0 to 9: at 8 this reads buff[9], and at 9 there is no next entry.
    return upgradePurchasedIndex > kLevels - 2 ? -1.0f : buff[upgradePurchasedIndex + 1];
}

void CPerk::SetUpgradeUnlockedIndex(int index) {
    upgradeUnlockedIndex = clampLevel(index);
    if (savePerk) savePerk->UpgradeUnlockedIndex = upgradeUnlockedIndex;
}

void CPerk::SetUpgradePurchasedIndex(int index) {
    upgradePurchasedIndex = clampLevel(index);
    if (savePerk) savePerk->UpgradePurchasedIndex = upgradePurchasedIndex;
    // The recount reads the bought index of every perk, so it has to follow the assignment above.
    if (game->PerksManager) game->PerksManager->UpdateUpgradesPurchased();
}

int CPerk::UpgradePurchaseCost() const {
    // There are nine prices for ten levels: index 0 pays entry 0, and index 9 is held at entry 8.
    return upgradePurchaseCosts[std::min(upgradePurchasedIndex, kLevels - 2)];
}

CProgressionManager::eUnlockGroup CPerk::GetUpgradeUnlockGroup(int upgradeIndex) const {
    return upgradeUnlockGroups[clampLevel(upgradeIndex)];
}

}  // namespace zandrel
