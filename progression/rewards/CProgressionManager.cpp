/*
 * Keeps lists of what a special crate reward can unlock and draws single entries from them by
 * weighted chance. Initialize must fill the lists from the wardrobe, trick and perk tables before
 * the reward manager takes out what a saved crate holds. GetCrateUnlock turns a crate class into
 * an epic or a plain draw; the epic draw uses the early pool while anything in it is open, and
 * falls back to the rare and common lists. A drawn entry leaves its list at once, before the
 * reward is paid. UnlockKey and FindUnlock carry an unlock through the save as text.
 */
#include "progression/rewards/CProgressionManager.h"

#include <algorithm>

#include "core/CGame.h"
#include "economy/CCasItem.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkaterAction.h"
#include "skater/DActions.h"

namespace zandrel {

namespace {

// The highest upgrade index, itself included: the loops below run up to and with it, and isOpen
// counts a trick or perk as finished once it is reached.
constexpr int kMaxLevel = CSkaterAction::kMaxUpgrade;

// Goes by enum order, so a value placed between these two counts as a spin row and addTricks
// leaves it out, levels included.
bool isSpinRow(CSkaterActionManager::eSkaterAction action) {
    return action >= CSkaterActionManager::ACTION_180 &&
           action <= CSkaterActionManager::ACTION_1080;
}

// The pointers that do not belong to the type stay null, which sameThing relies on when it
// compares all of them.
CCrateUnlock makeUnlock(CCrateUnlock::eType type) {
    CCrateUnlock unlock;
    unlock.Type = type;
    return unlock;
}

// Pointers, not copies: loadProgression and FindUnlock must both reach the same live items,
// because entries are later matched by address.
std::array<const CCasManager::ItemList*, CCasManager::MAX_CAS_PARTS> partLists(
    const CCasManager& cas) {
    return {&cas.Face,  &cas.Hat,   &cas.Hair,  &cas.FacialHair, &cas.FacialAccessory, &cas.Torso,
            &cas.Pants, &cas.Shoes, &cas.Board, &cas.Grip,       &cas.Trucks,          &cas.Wheels};
}

// Upgrade entries carry no level, so two levels of the same trick or perk compare equal.
bool sameThing(const CCrateUnlock& a, const CCrateUnlock& b) {
    return a.Type == b.Type && a.Item == b.Item && a.Action == b.Action && a.Perk == b.Perk;
}

}  // namespace

void CProgressionManager::Initialize(CGame& g) {
    game = &g;
    if (const CRewardManager* rewards = g.RewardManager.get()) {
        const DRewards& data = rewards->data;
        // The order must follow eEpicItemType, since epicStep uses one index for both the weight
        // and the list.
        epicCrateUnlockTypesChances = {data.ChanceOfSpecialClothing(), data.ChanceOfSpecialTricks(),
                                       data.ChanceOfSpecialTrickUpgrades(),
                                       data.ChanceOfSpecialPerkUpgrades()};
    }
    loadProgression();
    // A crate filled before the last quit still owes its rewards; its
    // specials are taken out of the fresh pools.
    if (CRewardManager* rewards = g.RewardManager.get()) rewards->RestoreCrateRewards();
    engine::TraceCall(*this, "CProgressionManager::Initialize");
}

void CProgressionManager::PostInitialize() {}

void CProgressionManager::OnBeginRun() {}

void CProgressionManager::OnEndRun() {}

CProgressionManager::UnlockList& CProgressionManager::epicList(eEpicItemPool pool,
                                                               eEpicItemType type) {
    return EpicCrateUnlocks[static_cast<std::size_t>(pool)][type];
}

// Empties the lists before anything else, so a second call rebuilds them instead of doubling each
// entry. Without a game they stay empty.
void CProgressionManager::loadProgression() {
    for (auto& pool : EpicCrateUnlocks) {
        for (UnlockList& list : pool)
            list.clear();
    }
    RareCrateUnlocks.clear();
    CommonCrateUnlocks.clear();
    if (!game) return;
    if (const CCasManager* cas = game->CasManager.get()) {
        for (const CCasManager::ItemList* part : partLists(*cas))
            parseCasList(*part);
    }
    addTricks();
    addPerks();
}

void CProgressionManager::parseCasList(const CCasManager::ItemList& partList) {
    for (const auto& item : partList) {
        if (!item || item->Unlocked()) continue;
        CCrateUnlock unlock = makeUnlock(CCrateUnlock::CAS);
        unlock.Item = item.get();
        // An epic item enters a pool only when its group is MASS or EARLY; with another group it
        // is in no list and cannot be drawn. Any class other than epic or rare lands in the common
        // list.
        if (item->Class == CCasManager::CAS_EPIC) {
            if (item->unlockGroup == MASS)
                epicList(eEpicItemPool::MASS, CLOTHING).push_back(unlock);
            else if (item->unlockGroup == EARLY)
                epicList(eEpicItemPool::EARLY, CLOTHING).push_back(unlock);
        } else if (item->Class == CCasManager::CAS_RARE) {
            RareCrateUnlocks.push_back(unlock);
        } else {
            CommonCrateUnlocks.push_back(unlock);
        }
    }
}

void CProgressionManager::addTricks() {
    CSkaterActionManager* actions = game->SkaterActionManager.get();
    if (!actions) return;
    for (CSkaterAction& trick : actions->Data().Rows()) {
        if (!trick.IsUnlockable() || isSpinRow(trick.SkaterActionEnum)) continue;
        if (!trick.Unlocked()) {
            CCrateUnlock unlock = makeUnlock(CCrateUnlock::TRICK);
            unlock.Action = &trick;
            const auto pool =
                trick.UnlockGroup() == EARLY ? eEpicItemPool::EARLY : eEpicItemPool::MASS;
            epicList(pool, TRICKS).push_back(unlock);
        }
        // One entry for each level still missing, all alike. With index 0 and a highest index of
        // 3, levels 1, 2 and 3 give three entries. They are added for locked tricks too;
        // isEligible holds those back.
        for (int i = trick.UpgradeUnlockedIndex() + 1; i <= kMaxLevel; ++i) {
            CCrateUnlock unlock = makeUnlock(CCrateUnlock::TRICKUPGRADE);
            unlock.Action = &trick;
            // Only the first level of a trick belongs to the early pool, whatever the unlock group
            // of the trick itself.
            epicList(i == 0 ? eEpicItemPool::EARLY : eEpicItemPool::MASS, TRICKUPGRADES)
                .push_back(unlock);
        }
    }
}

void CProgressionManager::addPerks() {
    CPerksManager* perks = game->PerksManager.get();
    if (!perks || !perks->data) return;
    for (const auto& perk : perks->data->Perks) {
        if (!perk) continue;
        // The lower limit of 0 keeps a negative index from being passed to GetUpgradeUnlockGroup.
        // Here each level has its own group, so the levels of one perk can be split between the
        // pools.
        for (int i = std::max(0, perk->UpgradeUnlockedIndex() + 1); i <= kMaxLevel; ++i) {
            CCrateUnlock unlock = makeUnlock(CCrateUnlock::PERKUPGRADE);
            unlock.Perk = perk.get();
            const auto pool = perk->GetUpgradeUnlockGroup(i) == EARLY ? eEpicItemPool::EARLY
                                                                      : eEpicItemPool::MASS;
            epicList(pool, PERKUPGRADES).push_back(unlock);
        }
    }
}

bool CProgressionManager::isOpen(const CCrateUnlock& unlock) {
    switch (unlock.Type) {
        case CCrateUnlock::CAS:
            return unlock.Item && !unlock.Item->Unlocked();
        case CCrateUnlock::PERKUPGRADE:
            return unlock.Perk && unlock.Perk->UpgradeUnlockedIndex() < kMaxLevel;
        case CCrateUnlock::TRICK:
            return unlock.Action && !unlock.Action->Unlocked();
        // A level of a locked trick is not open, so it cannot keep the early pool in use by
        // itself.
        case CCrateUnlock::TRICKUPGRADE:
            return unlock.Action && unlock.Action->Unlocked() &&
                   unlock.Action->UpgradeUnlockedIndex() < kMaxLevel;
    }
    return false;
}

// Tests the live state of the entries, not whether a list is empty: an entry unlocked by another
// route since start-up no longer holds its pool open.
int CProgressionManager::getUnlockTierIndex() const {
    for (int pool = 0; pool < kPools; ++pool) {
        for (const UnlockList& list : EpicCrateUnlocks[static_cast<std::size_t>(pool)]) {
            if (std::any_of(list.begin(), list.end(), isOpen)) return pool;
        }
    }
    return -1;
}

bool CProgressionManager::isEligible(const CCrateUnlock& unlock, bool epicList) {
    // A level of a trick the player cannot do yet waits for the trick.
    return !(epicList && unlock.Type == CCrateUnlock::TRICKUPGRADE &&
             (!unlock.Action || !unlock.Action->Unlocked()));
}

bool CProgressionManager::hasEligible(const UnlockList& list, bool epicList) {
    return std::any_of(list.begin(), list.end(),
                       [&](const CCrateUnlock& u) { return isEligible(u, epicList); });
}

// Picks evenly among the eligible entries and removes the pick, so it cannot be handed out twice.
// Counting first gives the range for the random index.
std::optional<CCrateUnlock> CProgressionManager::draw(UnlockList& list, bool epicList) {
    const auto eligible = std::count_if(
        list.begin(), list.end(), [&](const CCrateUnlock& u) { return isEligible(u, epicList); });
    if (eligible == 0) return std::nullopt;
    int pick = world().random().Range(0, static_cast<int>(eligible));
    for (auto it = list.begin(); it != list.end(); ++it) {
        // The short circuit matters: pick counts down on eligible entries only. With eligible,
        // blocked, eligible and a pick of 1, the first lowers it to 0, the second is passed over
        // and the third is taken.
        if (!isEligible(*it, epicList) || pick-- > 0) continue;
        const CCrateUnlock unlock = *it;
        list.erase(it);
        return unlock;
    }
    return std::nullopt;
}

float CProgressionManager::roll() {
    return world().random().Value() * 100.0f;
}

std::optional<CCrateUnlock> CProgressionManager::GetCrateUnlock(CCasManager::eCasClass casClass) {
    const CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    if (casClass == CCasManager::CAS_COMMON) {
        // One roll serves both tests, so the rare chance includes the epic one. With 2 for epic
        // and 10 for rare, a roll of 1 is epic, 7 is rare and 50 is common.
        const float u = roll();
        if (rewards && u < rewards->data.ChanceOfEpicSpecialFromCommonCrate()) return epicStep();
        const bool rare = rewards && u < rewards->data.ChanceOfRareSpecialFromCommonCrate();
        return plainStep(rare ? CCasManager::CAS_RARE : CCasManager::CAS_COMMON);
    }
    if (casClass == CCasManager::CAS_RARE) {
        if (rewards && roll() < rewards->data.ChanceOfEpicSpecialFromRareCrate()) return epicStep();
        return plainStep(CCasManager::CAS_RARE);
    }
    if (casClass == CCasManager::CAS_EPIC) return epicStep();
    return plainStep(casClass);
}

// Walks the categories by running total. With weights 40, 30, 20, 10 and a roll of 55, clothing
// ends at 40 and tricks at 70, so tricks are drawn; if none is eligible, the total moves to 70 and
// trick upgrades, ending at 90, come next. The search never turns back to an earlier category.
std::optional<CCrateUnlock> CProgressionManager::epicStep() {
    const int pool = getUnlockTierIndex();
    if (pool < 0) return plainStep(CCasManager::CAS_EPIC);
    const float v = roll();
    float sum = 0.0f;
    auto& lists = EpicCrateUnlocks[static_cast<std::size_t>(pool)];
    for (int c = 0; c < kCategories; ++c) {
        const float weight = epicCrateUnlockTypesChances[static_cast<std::size_t>(c)];
        // A category with nothing to hand out passes the roll on to the next.
        if (sum + weight > v && hasEligible(lists[c], true)) return draw(lists[c], true);
        sum += weight;
    }
    return plainStep(CCasManager::CAS_EPIC);
}

// Rare and epic requests step down to common once the rare list is empty; a common request never
// steps up. With false passed to draw every entry is eligible, so a list that is not empty gives a
// result.
std::optional<CCrateUnlock> CProgressionManager::plainStep(CCasManager::eCasClass casClass) {
    const bool rareFirst = casClass == CCasManager::CAS_RARE || casClass == CCasManager::CAS_EPIC;
    if (rareFirst && !RareCrateUnlocks.empty()) return draw(RareCrateUnlocks, false);
    if (!CommonCrateUnlocks.empty()) return draw(CommonCrateUnlocks, false);
    return std::nullopt;
}

// A trick and its upgrades share one key, so the type has to be saved next to it. An empty key
// means the pointer for that type was null.
std::string CProgressionManager::UnlockKey(const CCrateUnlock& unlock) {
    switch (unlock.Type) {
        case CCrateUnlock::CAS:
            return unlock.Item ? unlock.Item->id : std::string();
        case CCrateUnlock::PERKUPGRADE:
            return unlock.Perk ? std::to_string(static_cast<int>(unlock.Perk->Type))
                               : std::string();
        case CCrateUnlock::TRICK:
        case CCrateUnlock::TRICKUPGRADE:
            return unlock.Action ? std::to_string(static_cast<int>(unlock.Action->SkaterActionEnum))
                                 : std::string();
    }
    return {};
}

std::optional<CCrateUnlock> CProgressionManager::FindUnlock(int type,
                                                            const std::string& key) const {
    // The type comes from a save as a plain number and is checked before the cast, so the code
    // below sees enum values only.
    if (!game || type < CCrateUnlock::CAS || type > CCrateUnlock::TRICKUPGRADE) return std::nullopt;
    CCrateUnlock unlock = makeUnlock(static_cast<CCrateUnlock::eType>(type));
    if (unlock.Type == CCrateUnlock::CAS) {
        if (const CCasManager* cas = game->CasManager.get()) {
            for (const CCasManager::ItemList* part : partLists(*cas)) {
                for (const auto& item : *part) {
                    // The search runs on after a match, so the last item with this id would win.
                    if (item && item->id == key) unlock.Item = item.get();
                }
            }
        }
        if (unlock.Item) return unlock;
        return std::nullopt;
    }
    if (unlock.Type == CCrateUnlock::PERKUPGRADE) {
        const CPerksManager* perks = game->PerksManager.get();
        if (perks && perks->data) {
            for (const auto& perk : perks->data->Perks) {
                if (perk && std::to_string(static_cast<int>(perk->Type)) == key)
                    unlock.Perk = perk.get();
            }
        }
        if (unlock.Perk) return unlock;
        return std::nullopt;
    }
    if (CSkaterActionManager* actions = game->SkaterActionManager.get()) {
        for (CSkaterAction& trick : actions->Data().Rows()) {
            if (std::to_string(static_cast<int>(trick.SkaterActionEnum)) == key)
                unlock.Action = &trick;
        }
    }
    if (unlock.Action) return unlock;
    return std::nullopt;
}

void CProgressionManager::RemoveFromPools(const CCrateUnlock& unlock) {
    // Reports whether it removed something, so the search stops at the first hit. Of three equal
    // entries for a perk with three levels left, one goes and two can still be drawn.
    auto take = [&](UnlockList& list) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const CCrateUnlock& u) { return sameThing(u, unlock); });
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    };
    for (auto& pool : EpicCrateUnlocks) {
        for (UnlockList& list : pool) {
            if (take(list)) return;
        }
    }
    if (take(RareCrateUnlocks)) return;
    take(CommonCrateUnlocks);
}

}  // namespace zandrel
