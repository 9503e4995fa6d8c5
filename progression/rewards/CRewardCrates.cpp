// Filling crates and crate packs, and paying their rewards.
#include <algorithm>
#include <charconv>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CCasItem.h"
#include "economy/CConsumableItem.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerk.h"
#include "economy/CShopManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "progression/rewards/CProgressionManager.h"
#include "progression/rewards/CRewardManager.h"
#include "progression/rewards/IRewardView.h"
#include "skater/CSkaterAction.h"

namespace zandrel {

namespace {

// The ceiling paySpecial puts on an upgrade, so paying a level to a trick or perk already at the
// top leaves it there.
constexpr int kMaxLevel = CSkaterAction::kMaxUpgrade;
// A crate shows three cards at most; no card pays more than this (a full
// pallet of found-crate coins under the best crate perk is about 15,000).
constexpr std::size_t kMaxCards = 3;
constexpr int kMaxSavedValue = 1'000'000;

// The kinds whose Value is drawn from the table row's range. For a portion, Value is a bar level
// instead, and setPortion works it out.
bool isAmountRow(RewardKinds::eRewardType type) {
    return type == RewardKinds::REWARD_COIN || type == RewardKinds::REWARD_COINLARGE ||
           type == RewardKinds::REWARD_DRINK || type == RewardKinds::REWARD_DRINKLARGE;
}

bool isPortion(RewardKinds::eRewardType type) {
    return type == RewardKinds::REWARD_GEMPORTION ||
           type == RewardKinds::REWARD_COINPALLETPORTION ||
           type == RewardKinds::REWARD_DRINKPALLETPORTION;
}

// A pallet's payout as the card shows it; false when the text is no count.
bool readCount(const std::string& text, int& out) {
    // The whole text must be a number: "1200" passes, while an empty text, "Level 2" and "12a"
    // fail, as does a number too large for int. The sign needs its own test because from_chars
    // accepts a minus. After a failure out may hold a partly read number, so the caller must not
    // use it.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

// Replaces the current crate with a new one, fills its cards by crate type and saves the result.
// An unknown type leaves no cards, and a count of 0 or less gives an empty crate.
void CRewardManager::SetCrateRewards(int numRewards, eCrateType crateType) {
    engine::TraceCall(*this, "CRewardManager::SetCrateRewards({}, {})", numRewards,
                      static_cast<int>(crateType));
    // Has to come before the assign below, which would wipe cards that are still owed.
    payLeftoverCrateRewards();
    ++totalCratesAcquiredThisRun;
    // A negative count is raised to 0 first, since the cast would turn it into a huge size.
    CrateRewards.assign(static_cast<std::size_t>(std::max(0, numRewards)), CReward{});
    // Both flags hold for one crate: the first limits it to one special, the second to one
    // save-up.
    createdSpecialRandomReward = false;
    didSaveUp = false;
    const std::size_t n = CrateRewards.size();
    switch (crateType) {
        case CRATE_EPIC: {
            if (n == 0) break;
            CrateRewards[0].Type = REWARD_SPECIAL;
            // Filled before the random cards, so a successful special has already set
            // createdSpecialRandomReward and a special row drawn for a later card becomes a large
            // prize.
            setSpecialReward(CCasManager::CAS_EPIC, CrateRewards[0], CRATE_EPIC);
            for (std::size_t i = 1; i < n; ++i)
                CrateRewards[i] = createCrateRandomReward(CRATE_EPIC);
            // Shuffles the cards so the special is not always first: each place swaps with itself
            // or a later one. With three cards, place 0 picks from 0 to 2 and place 1 from 1 to 2.
            // This relies on Range leaving out its upper bound, or j could point past the end.
            for (std::size_t i = 0; i < n; ++i) {
                const auto j = static_cast<std::size_t>(
                    world().random().Range(static_cast<int>(i), static_cast<int>(n)));
                std::swap(CrateRewards[i], CrateRewards[j]);
            }
            renumberPortions();
            break;
        }
        case CRATE_RARE:
        case CRATE_COMMON:
            // The cards are made and stored one at a time because a portion's level counts the
            // portions already in CrateRewards.
            for (std::size_t i = 0; i < n; ++i)
                CrateRewards[i] = createCrateRandomReward(crateType);
            break;
        case CRATEPACK_EPIC:
        case CRATEPACK_RARE:
        case CRATEPACK_COMMON:
            fillCratePack(crateType);
            break;
        default:
            CrateRewards.clear();
            break;
    }
    // Saved only after the shuffle and renumbering, so a restored crate has the same cards in the
    // same order.
    storeCrateRewards();
}

// A pack becomes up to three cards, one for each crate kind, with the number of crates as Value.
// The guaranteed epics are not rolled for; they are added to the epic count at the end.
void CRewardManager::fillCratePack(eCrateType crateType) {
    if (!game || !game->ShopManager) return;
    const CConsumableItem& pack = game->ShopManager->GetCratePackItem(crateType);
    std::array<int, 3> counts{};  // epic, rare, common
    const float total = pack.CrateChances[0] + pack.CrateChances[1] + pack.CrateChances[2];
    // With an Amount of 10, a NumEpic of 1 and chances of 10, 30 and 60, nine crates are rolled. A
    // roll of 35 passes epic, which ends at 10, and stops at rare, which ends at 40.
    for (int i = 0; i < pack.Amount - pack.NumEpic; ++i) {
        const float u = roll();
        float sum = 0.0f;
        // The array size stands for no kind found. It stays that way when the weights add up to
        // nothing, and such a crate is not counted.
        std::size_t kind = counts.size();
        for (std::size_t k = 0; k < counts.size(); ++k) {
            if (sum + pack.CrateChances[k] > u) {
                kind = k;
                break;
            }
            sum += pack.CrateChances[k];
        }
        // Weights short of 100 leave the rest to the last kind, so the pack
        // holds every crate it promises.
        if (kind == counts.size() && total > 0.0f) kind = counts.size() - 1;
        if (kind < counts.size()) ++counts[kind];
    }
    // Must keep the order epic, rare, common, which is also the order of CrateChances and so of
    // counts.
    const std::array<std::pair<eRewardType, int>, 3> slots = {
        std::pair{REWARD_EPICCRATE, pack.NumEpic + counts[0]},
        std::pair{REWARD_RARECRATE, counts[1]}, std::pair{REWARD_COMMONCRATE, counts[2]}};
    for (std::size_t i = 0; i < slots.size() && i < CrateRewards.size(); ++i) {
        CrateRewards[i].Type = slots[i].first;
        CrateRewards[i].Value = slots[i].second;
    }
}

// Draws one table row by its chance and turns it into a card. The caller stores the card; until
// then it is not in CrateRewards and pendingPortions does not see it.
CReward CRewardManager::createCrateRandomReward(eCrateType crateType) {
    CReward reward;
    const std::vector<CRewardType>& table = crateType == CRATE_RARE   ? data.RareCrateRewardTypes
                                            : crateType == CRATE_EPIC ? data.EpicCrateRewardTypes
                                                                      : data.CommonCrateRewardTypes;
    // Each row covers a stretch as wide as its chance. With rows of 50, 30 and 20, a roll of 65
    // passes the first and falls in the second, which ends at 80.
    const float u = roll();
    float sum = 0.0f;
    const CRewardType* row = nullptr;
    for (const CRewardType& candidate : table) {
        if (u < sum + candidate.Chance) {
            row = &candidate;
            break;
        }
        sum += candidate.Chance;
    }
    // Chances that add up to less than the roll choose no row, and the card stays a coin card with
    // a Value of 0. The table has to total 100 for each roll to find a row.
    if (!row) return reward;
    // Set before the branches because setSpecialReplacementReward reads the type: a drink that
    // becomes a save-up must stay a drink.
    reward.Type = row->Type;
    if (isAmountRow(row->Type)) {
        if (isSaveUp(row->Type)) {
            setSpecialReplacementReward(reward, crateType);
            return reward;
        }
        const int low = static_cast<int>(row->ValueRange.x);
        const int high = static_cast<int>(row->ValueRange.y);
        // The 1 is added so that the row's upper value can be drawn too: a range of 50 to 100 asks
        // for 50 up to, but not including, 101. Only coins get the perk multiplier afterwards.
        reward.Value = world().random().Range(low, high + 1);
        if (row->Type == REWARD_COIN || row->Type == REWARD_COINLARGE)
            reward.Value = getPerkAdjustedCoinValue(reward.Value);
        return reward;
    }
    if (row->Type == REWARD_SPECIAL) {
        // Only a rare crate asks for the rare class here. The epic class is requested by
        // SetCrateRewards for the guaranteed card.
        const auto casClass =
            crateType == CRATE_RARE ? CCasManager::CAS_RARE : CCasManager::CAS_COMMON;
        if (createdSpecialRandomReward)
            setSpecialReplacementReward(reward, crateType);
        else
            setSpecialReward(casClass, reward, crateType);
        return reward;
    }
    if (isPortion(row->Type)) setPortion(reward);
    return reward;
}

// A save-up turns an ordinary coin or drink draw into a large prize, a few
// times in a player's life once the game is under way.
bool CRewardManager::isSaveUp(eRewardType type) {
    // Drawn before any test, so a call uses up one random value even when it returns false; moving
    // it would shift the draws that follow. It is compared unscaled, which makes SaveUpsChance a
    // fraction and not a percentage.
    const float w = world().random().Value();
    if (type != REWARD_COIN && type != REWARD_DRINK) return false;
    CSave* s = save();
    if (didSaveUp || !s || !(w < data.SaveUpsChance)) return false;
    if (GetGlobalProgression() < data.SaveUpsMinLevel || s->SaveUps >= data.SaveUpsMax)
        return false;
    didSaveUp = true;
    // Counted in the save itself, so the limit holds across runs. The storeCrateRewards call that
    // ends SetCrateRewards writes it out together with the crate.
    ++s->SaveUps;
    return true;
}

// Counts unpaid cards only, because a paid portion is already part of the saved bar and would
// otherwise count twice.
int CRewardManager::pendingPortions(eRewardType type) const {
    return static_cast<int>(
        std::count_if(CrateRewards.begin(), CrateRewards.end(),
                      [&](const CReward& r) { return r.Type == type && !r.Acquired; }));
}

// The card shows the bar as it will stand once this portion is paid; the bar
// itself moves only then.
void CRewardManager::setPortionLevel(CReward& reward) const {
    const CSave* s = save();
    int level = 0;
    int max = 1;
    if (reward.Type == REWARD_GEMPORTION) {
        level = s ? s->GemPortion : 0;
        max = data.GemPortionMax;
    } else if (reward.Type == REWARD_COINPALLETPORTION) {
        level = s ? s->CoinPalletPortion : 0;
        max = data.CoinPalletPortionMax;
    } else {
        level = s ? s->DrinkPalletPortion : 0;
        max = data.DrinkPalletPortionMax;
    }
    // The 1 is this card, which is not among the pending ones. With a bar of 4 standing at 2 and
    // one portion pending, 2 + 1 + 1 gives 4, which wraps to 0: a Value of 0 means this card fills
    // the bar.
    int after = level + pendingPortions(reward.Type) + 1;
    // The loop, not a single subtraction, covers a crate that fills a short bar more than once.
    // The test on max keeps a maximum of 0 from looping forever.
    while (max > 0 && after >= max)
        after -= max;
    reward.Value = after;
}

// Fixes the payout when the crate is filled, so the card can show it and the save can keep it.
// Only the card that fills the bar gets one. A gem portion needs no amount, since a full gem bar
// pays a single gem.
void CRewardManager::setPortion(CReward& reward) {
    setPortionLevel(reward);
    if (reward.Value != 0) return;
    if (reward.Type == REWARD_COINPALLETPORTION) {
        const int coins =
            world().random().Range(data.CoinPalletRewardLow, data.CoinPalletRewardHigh);
        reward.SpecialLevel = std::to_string(getPerkAdjustedCoinValue(coins));
    } else if (reward.Type == REWARD_DRINKPALLETPORTION) {
        reward.SpecialLevel = std::to_string(
            world().random().Range(data.DrinkPalletRewardLow, data.DrinkPalletRewardHigh));
    }
}

// After the shuffle the bar levels shown follow the cards' new order, and a
// full pallet's payout goes with the card that now fills it.
void CRewardManager::renumberPortions() {
    // For example, a bar of 4 standing at 2 gives two portions the levels 3 and 0, the second with
    // the payout. If the shuffle swaps them, the first place must show 3 again and the second 0,
    // with the payout moved there.
    for (const eRewardType type :
         {REWARD_GEMPORTION, REWARD_COINPALLETPORTION, REWARD_DRINKPALLETPORTION}) {
        std::vector<std::string> payouts;
        std::vector<CReward*> cards;
        for (CReward& r : CrateRewards) {
            if (r.Type != type) continue;
            if (!r.SpecialLevel.empty()) payouts.push_back(r.SpecialLevel);
            r.SpecialLevel.clear();
            cards.push_back(&r);
        }
        // Hides the cards from pendingPortions. Each gets its type back only after its own level
        // is set, so the next one counts it and no later one.
        for (CReward* card : cards)
            card->Type = REWARD_NONE;
        for (CReward* card : cards) {
            // Counted against the cards before it only.
            CReward probe;
            probe.Type = type;
            setPortionLevel(probe);
            card->Type = type;
            card->Value = probe.Value;
            // The order of the cards does not change how many of them fill the bar, so the payouts
            // collected above match the cards that reach 0.
            if (card->Value == 0 && !payouts.empty()) {
                card->SpecialLevel = payouts.front();
                payouts.erase(payouts.begin());
            }
        }
    }
}

std::optional<CCrateUnlock> CRewardManager::getNewCrateUnlock(CCasManager::eCasClass casClass) {
    if (!game || !game->ProgressionManager) return std::nullopt;
    return game->ProgressionManager->GetCrateUnlock(casClass);
}

// An empty text also serves as the signal for no unlock: setSpecialReward then pays a large prize
// instead.
std::string CRewardManager::getCrateUnlockText(const std::optional<CCrateUnlock>& unlock) {
    if (!unlock) return {};
    switch (unlock->Type) {
        case CCrateUnlock::CAS:
            return unlock->Item ? unlock->Item->displayName : std::string();
        case CCrateUnlock::PERKUPGRADE:
            return unlock->Perk ? unlock->Perk->Name : std::string();
        case CCrateUnlock::TRICK:
        case CCrateUnlock::TRICKUPGRADE:
            return unlock->Action ? unlock->Action->DisplayName : std::string();
    }
    return {};
}

// Drawing takes the unlock out of its pool, so this card is now what holds it. The one-special
// flag is set on success only; after a replacement prize, a later special row in the same crate
// may still try for an unlock.
void CRewardManager::setSpecialReward(CCasManager::eCasClass casClass, CReward& reward,
                                      eCrateType crateType) {
    crateUnlock = getNewCrateUnlock(casClass);
    const std::string text = getCrateUnlockText(crateUnlock);
    if (text.empty()) {
        setSpecialReplacementReward(reward, crateType);
        return;
    }
    reward.Type = REWARD_SPECIAL;
    reward.SpecialText = text;
    reward.Unlock = crateUnlock;
    setRemainingCrateUnlockText(reward);
    createdSpecialRandomReward = true;
}

// Uses Action and Perk without a null check. That holds because setSpecialReward calls it only
// after getCrateUnlockText has read a name through the same pointer.
void CRewardManager::setRemainingCrateUnlockText(CReward& reward) {
    if (!reward.Unlock) return;
    const CCrateUnlock& unlock = *reward.Unlock;
    reward.SpecialLevel.clear();
    switch (unlock.Type) {
        case CCrateUnlock::CAS: {
            const auto casClass = unlock.Item ? unlock.Item->Class : CCasManager::CAS_COMMON;
            reward.SpecialTitle = casClass == CCasManager::CAS_EPIC   ? "Epic Gear"
                                  : casClass == CCasManager::CAS_RARE ? "Rare Gear"
                                                                      : "Common Gear";
            return;
        }
        case CCrateUnlock::TRICK:
            reward.SpecialTitle = "New Trick";
            return;
        case CCrateUnlock::TRICKUPGRADE:
            reward.SpecialTitle = "Trick Upgrade";
            // The index counts from 0 and the shown level from 1, and the card names the level to
            // come, hence 2. A held index of 0 reads "Level 2", and paying the card raises the
            // index to 1. The text therefore has to be made before payment.
            reward.SpecialLevel =
                "Level " + std::to_string(unlock.Action->UpgradeUnlockedIndex() + 2);
            return;
        case CCrateUnlock::PERKUPGRADE:
            reward.SpecialTitle = "Perk Upgrade";
            reward.SpecialLevel =
                "Level " + std::to_string(unlock.Perk->UpgradeUnlockedIndex() + 2);
            return;
    }
}

// Turns the card into a large coin or drink prize. The unlock is dropped so that the saved record
// does not name one.
void CRewardManager::setSpecialReplacementReward(CReward& reward, eCrateType crateType) {
    reward.Unlock.reset();
    auto& random = world().random();
    // A drink always stays a drink and uses no random value here; any other kind becomes drinks
    // about three times in ten. The upper bounds are left out, so an epic crate gives 6 or 7
    // drinks.
    if (reward.Type == REWARD_DRINK || random.Value() > 0.7f) {
        reward.Type = REWARD_DRINKLARGE;
        if (crateType == CRATE_EPIC)
            reward.Value = random.Range(6, 8);
        else if (crateType == CRATE_RARE)
            reward.Value = random.Range(3, 5);
        else if (crateType == CRATE_COMMON)
            reward.Value = random.Range(2, 4);
        return;
    }
    reward.Type = REWARD_COINLARGE;
    if (crateType == CRATE_EPIC)
        reward.Value = random.Range(1600, 2000);
    else if (crateType == CRATE_RARE)
        reward.Value = random.Range(1000, 1200);
    else if (crateType == CRATE_COMMON)
        reward.Value = random.Range(800, 1000);
    // Applied once, after the amount is chosen. Callers must not adjust the value again.
    reward.Value = getPerkAdjustedCoinValue(reward.Value);
}

// The multiplier counts only while the view is showing a crate found in a run. With no view,
// nothing revealed or another kind of unlock, the base value comes back unchanged and without
// rounding.
int CRewardManager::getPerkAdjustedCoinValue(int baseValue) const {
    const IRewardView* view = RewardViewOf(game);
    const CUnlock* shown = view ? view->RevealedUnlock() : nullptr;
    if (!shown) return baseValue;
    const auto type = shown->UnlockType;
    if (type != CUnlock::UNLOCK_FOUNDCOMMONCRATE && type != CUnlock::UNLOCK_FOUNDRARECRATE &&
        type != CUnlock::UNLOCK_FOUNDEPICCRATE)
        return baseValue;
    // The cast cuts the product to a whole number before roundUp sees it: 1.5 times 75 is 112.5,
    // and roundUp gets 112.
    return roundUp(static_cast<int>(crateCoinMultiplierThisRun * static_cast<float>(baseValue)));
}

// Pays one card and returns true once no card of the crate is left unopened. A bad index pays
// nothing and returns false.
bool CRewardManager::OpenCrateReward(int index) {
    if (index < 0 || index >= static_cast<int>(CrateRewards.size())) {
        engine::Log::Warningf("Rewards: no crate card {} (the crate has {})", index,
                              CrateRewards.size());
        return false;
    }
    CReward& reward = CrateRewards[static_cast<std::size_t>(index)];
    // Opening the same card twice pays once; the second call only saves again and reports whether
    // the crate is done.
    if (!reward.Acquired) openReward(reward);
    storeCrateRewards();
    return std::all_of(CrateRewards.begin(), CrateRewards.end(),
                       [](const CReward& r) { return r.Acquired; });
}

// Does not save; OpenCrateReward and PayOwedCrateRewards store the cards afterwards, and
// SetCrateRewards does so once the new crate is filled.
void CRewardManager::openReward(CReward& reward) {
    engine::TraceCall(*this, "CRewardManager::openReward({}, {})", static_cast<int>(reward.Type),
                      reward.Value);
    // Set ahead of the payment, so each way out of this function leaves the card marked as opened.
    reward.Acquired = true;
    CInventoryManager* inventory = game ? game->InventoryManager.get() : nullptr;
    if (!inventory) return;
    switch (reward.Type) {
        case REWARD_COIN:
        case REWARD_COINLARGE:
            inventory->AddCoins(reward.Value);
            return;
        case REWARD_DRINK:
        case REWARD_DRINKLARGE:
            inventory->AddDrinks(reward.Value);
            return;
        case REWARD_COMMONCRATE:
            inventory->AddCratesOrPacks(CRATE_COMMON, reward.Value);
            return;
        case REWARD_RARECRATE:
            inventory->AddCratesOrPacks(CRATE_RARE, reward.Value);
            return;
        case REWARD_EPICCRATE:
            inventory->AddCratesOrPacks(CRATE_EPIC, reward.Value);
            return;
        case REWARD_SPECIAL:
            paySpecial(reward);
            return;
        case REWARD_GEMPORTION:
        case REWARD_COINPALLETPORTION:
        case REWARD_DRINKPALLETPORTION:
            payPortion(reward);
            return;
        default:
            return;
    }
}

// Applies the unlock to the row it points at and then tells the shop page. The pool entry was
// already removed when the card was made, so no list needs a change here.
void CRewardManager::paySpecial(const CReward& reward) {
    if (!reward.Unlock) {
        engine::Log::Warningf("Rewards: the special \"{}\" has no unlock behind it; nothing paid",
                              reward.SpecialText);
        return;
    }
    const CCrateUnlock& unlock = *reward.Unlock;
    // The shop opens next on what the crate gave.
    IRewardView* shop = RewardViewOf(game);
    switch (unlock.Type) {
        case CCrateUnlock::CAS:
            if (!unlock.Item) return;
            unlock.Item->SetUnlocked(true);
            if (shop) shop->OutfitsItemUnlocked(*unlock.Item);
            return;
        case CCrateUnlock::PERKUPGRADE:
            if (!unlock.Perk) return;
            // The step starts from the level held now, not from the level text on the card, which
            // was written when the crate was filled.
            unlock.Perk->SetUpgradeUnlockedIndex(
                std::min(kMaxLevel, unlock.Perk->UpgradeUnlockedIndex() + 1));
            if (shop) shop->PerksUnlockedPerk(*unlock.Perk);
            return;
        case CCrateUnlock::TRICK:
            if (!unlock.Action) return;
            unlock.Action->SetUnlocked(true);
            if (shop) shop->TricksUnlockedTrick(unlock.Action->SkaterActionEnum);
            return;
        case CCrateUnlock::TRICKUPGRADE:
            if (!unlock.Action) return;
            unlock.Action->SetUpgradeUnlockedIndex(
                std::min(kMaxLevel, unlock.Action->UpgradeUnlockedIndex() + 1));
            if (shop) shop->TricksUnlockedTrick(unlock.Action->SkaterActionEnum);
            return;
    }
}

void CRewardManager::payPortion(CReward& reward) {
    // Used without a check because openReward returns before this point when there is no
    // inventory.
    CInventoryManager& inventory = *game->InventoryManager;
    int level = 0;
    if (reward.Type == REWARD_GEMPORTION) {
        inventory.AddGemPortion(1);
        level = inventory.GemPortion();
    } else if (reward.Type == REWARD_COINPALLETPORTION) {
        inventory.AddCoinPalletPortion(1);
        level = inventory.CoinPalletPortion();
    } else {
        inventory.AddDrinkPalletPortion(1);
        level = inventory.DrinkPalletPortion();
    }
    // The bar as it now stands is what counts, whatever order the cards took.
    reward.Value = level;
    if (level != 0) {
        reward.SpecialLevel.clear();
        return;
    }
    if (reward.Type == REWARD_GEMPORTION) {
        inventory.AddGems(1);
        return;
    }
    int amount = 0;
    // Opened out of order: the payout shown on the card that was to fill the
    // pallet is the one paid.
    if (reward.SpecialLevel.empty()) {
        for (CReward& other : CrateRewards) {
            if (&other == &reward || other.Acquired || other.Type != reward.Type ||
                other.SpecialLevel.empty())
                continue;
            std::swap(reward.SpecialLevel, other.SpecialLevel);
            break;
        }
    }
    // On failure amount may hold a partly read number, so it is drawn anew, and the text is
    // rewritten to show what is paid.
    if (!readCount(reward.SpecialLevel, amount)) {
        const bool coins = reward.Type == REWARD_COINPALLETPORTION;
        amount =
            coins ? world().random().Range(data.CoinPalletRewardLow, data.CoinPalletRewardHigh)
                  : world().random().Range(data.DrinkPalletRewardLow, data.DrinkPalletRewardHigh);
        reward.SpecialLevel = std::to_string(amount);
    }
    if (reward.Type == REWARD_COINPALLETPORTION)
        inventory.AddCoins(amount);
    else
        inventory.AddDrinks(amount);
}

// Stops early when nothing is owed, which spares a needless write of the save.
void CRewardManager::PayOwedCrateRewards() {
    const bool owed = std::any_of(CrateRewards.begin(), CrateRewards.end(),
                                  [](const CReward& r) { return !r.Acquired; });
    if (!owed) return;
    payLeftoverCrateRewards();
    storeCrateRewards();
}

// Pays the unopened cards in order and keeps them in the list, now marked as acquired. It does not
// store the result; both callers do that later.
void CRewardManager::payLeftoverCrateRewards() {
    const auto unpaid = std::count_if(CrateRewards.begin(), CrateRewards.end(),
                                      [](const CReward& r) { return !r.Acquired; });
    if (unpaid == 0) return;
    engine::Log::Infof("Rewards: {} rewards of the last crate were not opened; paid now", unpaid);
    for (CReward& reward : CrateRewards) {
        if (!reward.Acquired) openReward(reward);
    }
}

// The crate's records go to the save at every change, so a crate filled and
// not opened before the game ends is still owed, and a paid card is not paid again.
void CRewardManager::storeCrateRewards() {
    CSave* s = save();
    if (!s) return;
    // Once all cards are opened the list is left empty, which is how RestoreCrateRewards knows
    // that nothing waits. The save is written in that case too, or the finished crate would come
    // back.
    s->CrateRewards.clear();
    const bool open = std::any_of(CrateRewards.begin(), CrateRewards.end(),
                                  [](const CReward& r) { return !r.Acquired; });
    if (open) {
        for (const CReward& reward : CrateRewards) {
            CSaveReward stored;
            stored.Type = reward.Type;
            stored.Value = reward.Value;
            stored.SpecialText = reward.SpecialText;
            stored.SpecialTitle = reward.SpecialTitle;
            stored.SpecialLevel = reward.SpecialLevel;
            // Paid cards are stored along with the unpaid ones, so a half-opened crate returns
            // with its full set of cards.
            stored.Acquired = reward.Acquired;
            if (reward.Unlock) {
                stored.UnlockType = reward.Unlock->Type;
                // A pointer means nothing after a restart, so the unlock is saved as type and key,
                // and FindUnlock looks the row up again.
                stored.UnlockKey = CProgressionManager::UnlockKey(*reward.Unlock);
            }
            s->CrateRewards.push_back(std::move(stored));
        }
    }
    if (game->SaveManager) game->SaveManager->SaveGame();
}

// Rebuilds the saved crate without paying anything. CProgressionManager must have filled its pools
// by then, because waiting unlocks are taken out of them here.
void CRewardManager::RestoreCrateRewards() {
    CSave* s = save();
    if (!s || s->CrateRewards.empty()) return;
    CProgressionManager* pools = game->ProgressionManager.get();
    CrateRewards.clear();
    if (s->CrateRewards.size() > kMaxCards) {
        engine::Log::Warningf(
            "Rewards: the saved crate holds {} rewards, a crate at most {}; the "
            "first {} are kept",
            s->CrateRewards.size(), kMaxCards, kMaxCards);
        // Shortens the saved list itself, so the loop below reads only the cards that are kept.
        s->CrateRewards.resize(kMaxCards);
    }
    for (const CSaveReward& stored : s->CrateRewards) {
        CReward reward;
        // Checked as a plain number before the cast. The test needs REWARD_COIN to be the lowest
        // and REWARD_DRINKPALLETPORTION the highest kind a card can be saved with.
        if (stored.Type < REWARD_COIN || stored.Type > REWARD_DRINKPALLETPORTION) {
            engine::Log::Warningf("Rewards: a saved crate reward of kind {} is unknown; skipped",
                                  stored.Type);
            continue;
        }
        reward.Type = static_cast<eRewardType>(stored.Type);
        // A saved -5 becomes 0 and 2,000,000 becomes 1,000,000, so a damaged record cannot take or
        // pay an absurd amount.
        reward.Value = std::clamp(stored.Value, 0, kMaxSavedValue);
        reward.SpecialText = stored.SpecialText;
        reward.SpecialTitle = stored.SpecialTitle;
        reward.SpecialLevel = stored.SpecialLevel;
        reward.Acquired = stored.Acquired;
        if (reward.Type == REWARD_SPECIAL) {
            reward.Unlock =
                pools ? pools->FindUnlock(stored.UnlockType, stored.UnlockKey) : std::nullopt;
            // Only an unpaid special leaves the pools. A paid one was applied before the pools
            // were rebuilt, so its entry is already missing; removing another would cost the
            // player a level still to come.
            if (reward.Unlock && !reward.Acquired) {
                pools->RemoveFromPools(*reward.Unlock);
            } else if (!reward.Unlock && !reward.Acquired) {
                engine::Log::Warningf(
                    "Rewards: the saved special \"{}\" names nothing the game has; it pays a "
                    "large prize instead",
                    stored.SpecialText);
                // The stored records do not say what type the crate was, so the common amounts are
                // used: 2 or 3 drinks, or coins from 800 up to 999 before any multiplier.
                setSpecialReplacementReward(reward, CRATE_COMMON);
            }
        }
        CrateRewards.push_back(std::move(reward));
    }
    engine::Log::Infof("Rewards: a crate of {} rewards waits to be opened", CrateRewards.size());
}

}  // namespace zandrel
