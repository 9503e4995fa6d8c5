/*
 * Builds one trick row from table values and the save, then derives score, price, air time and
 * rotation speed from its bought upgrade level. The constructor binds the save entry before
 * reading it, and the setters later write member and entry together. Rows that cannot be unlocked
 * skip this and have no entry.
 */
#include "skater/CSkaterAction.h"

#include <algorithm>
#include <utility>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/anim/Animator.h"
#include "skater/DActions.h"

namespace zandrel {

namespace {
using A = CSkaterActionManager;

bool hasAirTrickDuration(int value) {
    return A::IsFlipTrick(static_cast<A::eSkaterAction>(value)) ||
           A::IsGrabTrick(static_cast<A::eSkaterAction>(value));
}
bool hasFlipRollSpeed(int value) {
    return A::IsFlip(static_cast<A::eSkaterAction>(value)) ||
           A::IsRoll(static_cast<A::eSkaterAction>(value));
}
}  // namespace

// The hash reads the name before the move takes it. That holds because the class declares
// AnimStateHash ahead of AnimStateName, and members initialise in declaration order.
CSkaterAction::CSkaterAction(CGame& g, DActions& table, eSkaterAction skaterActionEnum,
                             std::string animStateName, std::string displayName, int baseScore,
                             int cost, eUnlockGroup group, float minDuration, float maxDuration)
    : SkaterActionEnum(skaterActionEnum),
      AnimStateHash(engine::Animator::StringToHash(animStateName)),
      AnimStateName(std::move(animStateName)),
      DisplayName(std::move(displayName)),
      score(baseScore),
      purchaseCost(cost),
      unlockGroup(group),
      game(&g),
      data(&table),
      durationMin(minDuration),
      durationMax(maxDuration) {
    // A spin is never unlockable, whatever its group. Such rows start owned, and the return below
    // leaves saveTrick null and airTrickDuration and flipRollSpeed at 0.
    isUnlockable = unlockGroup != CProgressionManager::NONE && !A::IsSpin(SkaterActionEnum);
    if (!isUnlockable) {
        unlocked = true;
        purchased = true;
        return;
    }
    bindSaveEntry();
    const bool savedUnlocked = saveTrick && saveTrick->Unlocked;
    const bool savedPurchased = saveTrick && saveTrick->Purchased;
    // The group can only add to the saved flags: an UNLOCKED row starts unlocked but not bought,
    // unless the save says so, while EQUIPPED and PURCHASED rows start with both.
    unlocked = savedUnlocked || unlockGroup == CProgressionManager::EQUIPPED ||
               unlockGroup == CProgressionManager::PURCHASED ||
               unlockGroup == CProgressionManager::UNLOCKED;
    purchased = savedPurchased || unlockGroup == CProgressionManager::EQUIPPED ||
                unlockGroup == CProgressionManager::PURCHASED;
    if (saveTrick) {
        saveTrick->Unlocked = unlocked;
        saveTrick->Purchased = purchased;
        upgradeUnlockedIndex = saveTrick->UpgradeUnlockedIndex;
        upgradePurchasedIndex = saveTrick->UpgradePurchasedIndex;
    }
    airTrickDuration = durationMax;
    flipRollSpeed = static_cast<float>(data->FlipRollSpeedMin());
    if (level() != kNoUpgrade) applyLevel(level());
}

// Leaves saveTrick null when there is no save manager or save, which is why each setter tests it.
void CSkaterAction::bindSaveEntry() {
    CSaveManager* saveManager = game->SaveManager ? &*game->SaveManager : nullptr;
    CSave* save = saveManager ? saveManager->Save.get() : nullptr;
    if (!save) return;
    if (saveManager->DataState == CSaveManager::IN_SAVEFILE) {
        saveTrick = save->Tricks.Find(AnimStateName);
        if (saveTrick) return;
    }
    // A new record, or one written before this row existed.
    saveTrick = &save->Tricks.Set(AnimStateName, CSaveTrick{});
}

int CSkaterAction::clampLevel(int atLevel) {
    return std::clamp(atLevel, kNoUpgrade, kMaxUpgrade);
}

float CSkaterAction::UpgradeScoreFactor() const {
    return level() == kNoUpgrade ? 1.0f : data->UpgradeScoreFactor(level());
}

int CSkaterAction::scoreAtLevel(int atLevel) const {
    if (score == 0 || atLevel == kNoUpgrade) return score;
    return static_cast<int>(static_cast<float>(score) * data->UpgradeScoreFactor(atLevel));
}

int CSkaterAction::UpgradePurchaseCost() const {
    return data->UpgradeCost(level() < kMaxUpgrade ? level() + 1 : kMaxUpgrade);
}

float CSkaterAction::airTrickDurationAtLevel(int atLevel) const {
    // Level 0 gives durationMax and level 9 durationMin: with 1.0 and 0.4, level 3 gives 1.0 - 0.6
    // * 3 / 9 = 0.8. Level 10, asked for by NextAirTrickDuration at the top level, runs past
    // durationMin.
    return durationMax + (durationMin - durationMax) * static_cast<float>(atLevel) / 9.0f;
}

float CSkaterAction::flipRollSpeedAtLevel(int atLevel) const {
    const float low = static_cast<float>(data->FlipRollSpeedMin());
    const float span = static_cast<float>(data->FlipRollSpeedMax() - data->FlipRollSpeedMin());
    return low + span * static_cast<float>(atLevel) / 9.0f;
}

void CSkaterAction::applyLevel(int atLevel) {
    if (hasAirTrickDuration(SkaterActionEnum)) airTrickDuration = airTrickDurationAtLevel(atLevel);
    if (hasFlipRollSpeed(SkaterActionEnum)) flipRollSpeed = flipRollSpeedAtLevel(atLevel);
}

void CSkaterAction::SetUnlocked(bool value) {
    unlocked = value;
    if (saveTrick) saveTrick->Unlocked = value;
}

void CSkaterAction::SetPurchased(bool value) {
    purchased = value;
    if (saveTrick) saveTrick->Purchased = value;
    if (isUnlockable) data->IncrementPurchased();
}

void CSkaterAction::SetUpgradeUnlockedIndex(int index) {
    upgradeUnlockedIndex = index;
    if (saveTrick) saveTrick->UpgradeUnlockedIndex = index;
}

void CSkaterAction::SetUpgradePurchasedIndex(int index) {
    upgradePurchasedIndex = index;
    if (saveTrick) saveTrick->UpgradePurchasedIndex = index;
    // Must follow the store, because level() reads the member. The index is kept raw, so 12 stays
    // 12 in the save but acts as 9 here.
    applyLevel(level());
    if (isUnlockable) data->IncrementUpgradesPurchased();
}

float CSkaterAction::interpolate(float x, float x1, float x2, float y1, float y2) {
    // Needs x1 and x2 to differ, and x outside them extrapolates.
    return (x - x1) * (y2 - y1) / (x2 - x1) + y1;
}

}  // namespace zandrel
