/*
 * Keeps the player's balances in two layers: banked coins, drinks and gems, copied into the save
 * record as they change, and a run's pickups, which stay in memory until OnEndRun banks them or a
 * spend uses them. PostInitialize loads the banked side, OnBeginRun clears the run side, and perks
 * adjust the coin factor and continue price after that. Coin and drink spending counts both
 * layers, run pickups first. Tokens, crate stocks and portions have no copy here and are read and
 * written straight in the save record. The balance counters go out through a view that stays
 * silent until PostInitialize has bound it.
 */
#include "economy/CInventoryManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/ISoundPlayer.h"
#include "economy/CConsumableItem.h"
#include "economy/CPerksManager.h"
#include "economy/CShopManager.h"
#include "economy/IInventoryView.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Math.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

using engine::math::SaturatingAdd;
using engine::math::SaturatingCast;

// The save record's stocks, by CRewardManager::eCrateType.
// clang-format off
constexpr int CSave::*kStocks[CRewardManager::TOTAL] = {
    &CSave::CratepacksEpic,    // CRATEPACK_EPIC
    &CSave::CratepacksRare,    // CRATEPACK_RARE
    &CSave::CratepacksCommon,  // CRATEPACK_COMMON
    &CSave::CratesEpic,        // CRATE_EPIC
    &CSave::CratesRare,        // CRATE_RARE
    &CSave::CratesCommon,      // CRATE_COMMON
};
// clang-format on

bool isStock(int type) {
    // The type serves as an index into kStocks, so a value outside 0 to TOTAL - 1 has to be
    // stopped here; callers then change no stock or report 0.
    return type >= 0 && type < CRewardManager::TOTAL;
}

bool isPack(int type) {
    return type >= CRewardManager::CRATEPACK_EPIC && type <= CRewardManager::CRATEPACK_COMMON;
}

// Advert rewards: coins in respin prices, drinks as they are.
int adCoinFactor(CUnlock::eUnlockType type) {
    switch (type) {
        case CUnlock::UNLOCK_ADCOINSMALL:
            return 1;
        case CUnlock::UNLOCK_ADCOINMEDIUM:
            return 2;
        case CUnlock::UNLOCK_ADCOINLARGE:
            return 4;
        case CUnlock::UNLOCK_ADCOINXLARGE:
            return 6;
        case CUnlock::UNLOCK_ADCOINXXLARGE:
            return 12;
        case CUnlock::UNLOCK_ADCOINXXXLARGE:
            return 16;
        default:
            return 0;
    }
}

int adDrinks(CUnlock::eUnlockType type) {
    switch (type) {
        case CUnlock::UNLOCK_ADDRINKSINGLE:
            return 1;
        case CUnlock::UNLOCK_ADDRINKSMALL:
            return 3;
        case CUnlock::UNLOCK_ADDRINKMEDIUM:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

// --- life cycle ---

void CInventoryManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CInventoryManager::Initialize");
}

void CInventoryManager::PostInitialize() {
    engine::TraceCall(*this, "CInventoryManager::PostInitialize");
    // Has to come before the three update calls below, since boundView returns null while this is
    // false.
    viewBound = game && game->MenuManager;
    if (const CSave* s = save()) {
        coins = s->Coins;
        drinks = s->Drinks;
        gems = s->Gems;
    }
    runCoins = 0.0f;
    runDrinks = 0;
    earnedRunDrinks = 0;
    updateCoinHud();
    updateDrinkHud();
    updateGemHud();
}

void CInventoryManager::OnBeginRun() {
    engine::TraceCall(*this, "CInventoryManager::OnBeginRun");
    coinBuffMultiplier = 1.0f;
    runCoins = 0.0f;
    runDrinks = 0;
    earnedRunDrinks = 0;
    // The price of the first continue. Perks lower it afterwards through NerfRunDrinkCost, and
    // TryUseDrink raises it by one per continue: lowered by 2 it starts at -1, so two continues
    // cost 0 and the third costs 1.
    runDrinkCost = inTrainingLevel() ? 0 : 1;
}

void CInventoryManager::OnEndRun() {
    engine::TraceCall(*this, "CInventoryManager::OnEndRun");
    if (game) {
        const CGame::eContinueContext context = game->ContinueContext();
        // In these contexts the run may still go on, so its pickups stay unbanked and a later
        // OnEndRun banks them together with what is added by then.
        if (context == CGame::GETREWARDS || context == CGame::AD || context == CGame::DRINK) return;
    }
    CSave* s = save();
    const int picked = RunCoins();
    // Cleared before updateCoinHud, which shows banked plus run coins; otherwise the coins just
    // banked would be counted twice.
    runCoins = 0.0f;
    if (picked > 0) {
        const bool doubleCoinDay = game && game->IsDCDayToday();
        // Banking pays double, or four times on a DC day: 10 picked up become 20 or 40. The
        // product is formed in 64 bits and then clamped, so a large run cannot overflow. The
        // queued text carries the picked amount and the factor, not the banked sum.
        const int banked = SaturatingCast<int>(std::int64_t{picked} * (doubleCoinDay ? 4 : 2));
        coins = SaturatingAdd(coins, banked);
        if (s) {
            s->Coins = coins;
            s->EarnedCoins = SaturatingAdd(s->EarnedCoins, banked);
        }
        updateCoinHud();
        queueUnlock(CUnlock::UNLOCK_COIN,
                    "+" + std::to_string(picked) + (doubleCoinDay ? " X4!" : " X2!"));
    }
    if (runDrinks > 0) {
        drinks = SaturatingAdd(drinks, runDrinks);
        if (s) s->Drinks = drinks;
        queueUnlock(CUnlock::UNLOCK_DRINK, "+" + std::to_string(runDrinks) + "!");
    }
    runDrinks = 0;
    // Counts the drinks picked up, including those spent during the run: one found and spent
    // leaves runDrinks at 0 but still adds 1 here.
    if (earnedRunDrinks > 0 && s) s->EarnedDrinks = SaturatingAdd(s->EarnedDrinks, earnedRunDrinks);
    earnedRunDrinks = 0;
}

// --- balances ---

int CInventoryManager::Tokens() const {
    const CSave* s = save();
    return s ? s->EndlessChecks : 0;
}

int CInventoryManager::RunDrinkCost() const {
    if (game && game->CareerManager && game->CareerManager->IsTesting()) return 0;
    return std::max(0, runDrinkCost);
}

int CInventoryManager::GemPortion() const {
    const CSave* s = save();
    return s ? s->GemPortion : 0;
}

int CInventoryManager::CoinPalletPortion() const {
    const CSave* s = save();
    return s ? s->CoinPalletPortion : 0;
}

int CInventoryManager::DrinkPalletPortion() const {
    const CSave* s = save();
    return s ? s->DrinkPalletPortion : 0;
}

int CInventoryManager::GetContinueCost() const {
    return std::max(0, runDrinkCost);
}

// --- perk receivers ---

void CInventoryManager::SetCoinBuffMultiplier(float value) {
    coinBuffMultiplier = value;
}

void CInventoryManager::NerfRunDrinkCost(int nerf) {
    runDrinkCost -= nerf;
}

// --- earning ---

void CInventoryManager::AddCoins(int n) {
    coins = SaturatingAdd(coins, n);
    if (CSave* s = save()) {
        s->Coins = coins;
        s->EarnedCoins = SaturatingAdd(s->EarnedCoins, n);
    }
    updateCoinHud();
}

void CInventoryManager::AddDrinks(int n) {
    drinks = SaturatingAdd(drinks, n);
    if (CSave* s = save()) {
        s->Drinks = drinks;
        s->EarnedDrinks = SaturatingAdd(s->EarnedDrinks, n);
    }
    updateDrinkHud();
}

void CInventoryManager::AddGems(int n) {
    gems = SaturatingAdd(gems, n);
    if (CSave* s = save()) s->Gems = gems;
    updateGemHud();
}

void CInventoryManager::GetRunCoin(eCoinType type) {
    const DRewards& tuning = rewards();
    const float base =
        type == EPIC ? tuning.EpicCoinPickupBaseValue() : tuning.CoinPickupBaseValue();
    // The factor is applied at pickup, so changing it later leaves earlier coins as they are. The
    // sum keeps its fraction: two pickups of base 1 at factor 1.5 make 3 whole coins, where
    // cutting each one to 1 would give 2.
    runCoins += base * coinBuffMultiplier;
    engine::TraceCall(*this, type == EPIC ? "CInventoryManager::GetRunCoin(EPIC)"
                                          : "CInventoryManager::GetRunCoin(NORMAL)");
    updateCoinHud();
}

void CInventoryManager::GetRunDrink() {
    ++runDrinks;
    ++earnedRunDrinks;
    engine::TraceCall(*this, "CInventoryManager::GetRunDrink");
    updateDrinkHud();
    if (IInventoryView* view = boundView()) view->PopRunDrink();
}

void CInventoryManager::GetAdRewardCoins(CUnlock::eUnlockType type) {
    const int respin = game && game->PerksManager ? game->PerksManager->GetRespinCost() : 0;
    // At a respin price of 50 a medium advert pays 50 x 2 = 100 coins. A type without a factor, or
    // no perks manager, gives 0, and the reveal line is queued all the same.
    const int amount = SaturatingCast<int>(std::int64_t{respin} * adCoinFactor(type));
    coins = SaturatingAdd(coins, amount);
    if (CSave* s = save()) {
        s->Coins = coins;
        s->EarnedCoins = SaturatingAdd(s->EarnedCoins, amount);
    }
    queueUnlock(type, "+" + std::to_string(amount) + "!");
}

void CInventoryManager::GetAdRewardDrinks(CUnlock::eUnlockType type) {
    const int n = adDrinks(type);
    drinks = SaturatingAdd(drinks, n);
    if (CSave* s = save()) {
        s->Drinks = drinks;
        s->EarnedDrinks = SaturatingAdd(s->EarnedDrinks, n);
    }
    queueUnlock(type, "+" + std::to_string(n) + "!");
}

void CInventoryManager::AddGemPortion(int n) {
    addPortion(&CSave::GemPortion, n, rewards().GemPortionMax);
}

void CInventoryManager::AddCoinPalletPortion(int n) {
    addPortion(&CSave::CoinPalletPortion, n, rewards().CoinPalletPortionMax);
}

void CInventoryManager::AddDrinkPalletPortion(int n) {
    addPortion(&CSave::DrinkPalletPortion, n, rewards().DrinkPalletPortionMax);
}

void CInventoryManager::addPortion(int CSave::*portion, int n, int max) {
    CSave* s = save();
    if (!s) return;
    // One full bar gives up its size once; the reward code grants the bar itself.
    const int p = SaturatingAdd(s->*portion, n);
    // With a maximum of 10, a bar at 8 given 5 reaches 13 and keeps 3; landing exactly on 10
    // leaves 0.
    s->*portion = p < max ? p : p - max;
    if (IInventoryView* view = boundView()) view->UpdatePortions();
}

// --- crate stocks ---

void CInventoryManager::AddCratesOrPacks(CRewardManager::eCrateType type, int n) {
    engine::TraceCall(*this, "CInventoryManager::AddCratesOrPacks({}, {})",
                      RewardKinds::NameOf(type), n);
    CSave* s = save();
    if (s && isStock(type)) {
        s->*kStocks[type] = SaturatingAdd(s->*kStocks[type], n);
        // The pack's size counts once per call, however many packs it adds.
        if (isPack(type) && game && game->ShopManager)
            s->PurchasedCrates =
                SaturatingAdd(s->PurchasedCrates, game->ShopManager->GetCratePackItem(type).Amount);
    }
    refreshCrateBadge();
}

void CInventoryManager::TakeCrateOrPack(CRewardManager::eCrateType type) {
    CSave* s = save();
    if (s && isStock(type)) s->*kStocks[type] = std::max(0, s->*kStocks[type] - 1);
    refreshCrateBadge();
}

int CInventoryManager::GetNumCratesOrPacks(int index) const {
    const CSave* s = save();
    return s && isStock(index) ? s->*kStocks[index] : 0;
}

int CInventoryManager::GetTotalCrates() const {
    const CSave* s = save();
    if (!s) return 0;
    // Packs count for what they hold: 3 loose crates and 2 packs of 5 give 13. Without a shop
    // manager the pack size is unknown and packs add 0. The sum runs in 64 bits and is clamped to
    // int at the end.
    std::int64_t total = std::int64_t{s->CratesEpic} + s->CratesRare + s->CratesCommon;
    for (int pack = CRewardManager::CRATEPACK_EPIC; pack <= CRewardManager::CRATEPACK_COMMON;
         ++pack) {
        const int size =
            game && game->ShopManager
                ? game->ShopManager->GetCratePackItem(static_cast<CRewardManager::eCrateType>(pack))
                      .Amount
                : 0;
        total += std::int64_t{s->*kStocks[pack]} * size;
    }
    return SaturatingCast<int>(total);
}

void CInventoryManager::refreshCrateBadge() {
    if (IInventoryView* view = InventoryViewOf(game)) view->UpdateCrateNotification();
}

// --- spending ---

bool CInventoryManager::TryBuy(int cost) {
    const int run = RunCoins();
    // Adding in 64 bits keeps two large balances from overflowing in the test. On a shortfall the
    // upsell sound plays and both balances stay as they were.
    if (std::int64_t{coins} + run < cost) {
        if (ISoundPlayer* sound = SoundPlayerOf(game))
            sound->PlayMenuSound(ISoundPlayer::COINS_UPSELL);
        return false;
    }
    // Here the run coins alone cover the price, so the banked balance and the save record stay
    // untouched: 12.5 run coins less 5 leave 7.5.
    if (run >= cost) {
        // Run coins are not saved; their fraction stays.
        runCoins -= static_cast<float>(cost);
    } else {
        // Folding the run coins in gives up their fraction.
        coins = SaturatingAdd(coins, run);
        runCoins = 0.0f;
        // With 100 banked, 12.5 in the run and a cost of 50, the balance has just become 112 and
        // now drops to 62.
        coins -= cost;
        if (CSave* s = save()) s->Coins = coins;
    }
    updateCoinHud();
    return true;
}

void CInventoryManager::payDrinks(int cost) {
    // When the run's drinks suffice, nothing banked changes and the save record needs no update; a
    // cost of 0 also ends here. Otherwise the run's drinks join the bank first: 1 in the run and 5
    // banked, less 3, leave 3 banked and 0 in the run.
    if (runDrinks >= cost) {
        runDrinks -= cost;
        return;
    }
    drinks = SaturatingAdd(drinks, runDrinks);
    runDrinks = 0;
    drinks -= cost;
    if (CSave* s = save()) s->Drinks = drinks;
}

bool CInventoryManager::TryBuyWithDrinks(int cost) {
    if (std::int64_t{drinks} + runDrinks < cost) {
        if (ISoundPlayer* sound = SoundPlayerOf(game))
            sound->PlayMenuSound(ISoundPlayer::DRINKS_UPSELL);
        engine::TraceCall(*this, "CInventoryManager::TryBuyWithDrinks({}) short", cost);
        return false;
    }
    payDrinks(cost);
    engine::TraceCall(*this, "CInventoryManager::TryBuyWithDrinks({})", cost);
    updateDrinkHud();
    return true;
}

bool CInventoryManager::TryUseDrink() {
    // The price is read before the increment below, so this continue pays the old price and the
    // next one pays a drink more, once any free continues are used up.
    const int cost = GetContinueCost();
    if (std::int64_t{drinks} + runDrinks < cost) {
        if (ISoundPlayer* sound = SoundPlayerOf(game))
            sound->PlayMenuSound(ISoundPlayer::DRINKS_UPSELL);
        return false;
    }
    payDrinks(cost);
    // OnBeginRun starts training levels at 0 and they skip this step, so continues there stay
    // free.
    if (!inTrainingLevel()) ++runDrinkCost;
    engine::TraceCall(*this, "CInventoryManager::TryUseDrink({})", cost);
    updateDrinkHud();
    if (game && game->GoalManager) game->GoalManager->OnUseDrink();
    return true;
}

bool CInventoryManager::TryBuyWithGems(int cost) {
    if (gems < cost) return false;
    gems -= cost;
    if (CSave* s = save()) s->Gems = gems;
    updateGemHud();
    return true;
}

bool CInventoryManager::TryUnlock(int cost) {
    CSave* s = save();
    const int tokens = s ? s->EndlessChecks : 0;
    // Tokens live only in the save record, so without one even a cost of 0 fails.
    if (!s || tokens < cost) return false;
    s->EndlessChecks = tokens - cost;
    if (IInventoryView* view = boundView()) view->ShowTokens(std::to_string(tokens - cost));
    return true;
}

// --- displays ---

void CInventoryManager::updateCoinHud() {
    if (IInventoryView* view = boundView())
        view->ShowCoins(engine::FormatCount(std::int64_t{coins} + RunCoins()));
}

void CInventoryManager::updateDrinkHud() {
    engine::TraceCall(*this, "CInventoryManager::updateDrinkHud");
    if (IInventoryView* view = boundView()) {
        view->ShowDrinks(engine::FormatCount(std::int64_t{drinks} + runDrinks));
        view->ShowRunDrinks(runDrinks != 0, std::to_string(runDrinks) + drinkPickupSuffix());
    }
    // The drink items are refreshed without going through boundView, so they follow changes even
    // while the counters above are skipped.
    if (IInventoryView* view = InventoryViewOf(game)) view->UpdateDrinkItems();
}

// Out of how many: one a run, or in career the drinks the level placed.
std::string CInventoryManager::drinkPickupSuffix() const {
    const CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    // The order of the tests decides the label: one drink in hand reads 1/1 whatever the mode.
    // With none in hand, GotDrinkThisRun gives 0/0; failing that, career shows the placed count,
    // such as 0/2, and other modes 0/1.
    if (runDrinks > 0) return "/1";
    if (rewards && rewards->GotDrinkThisRun()) return "/0";
    if (!game || game->GameMode() != CGame::MODE_CAREER || !rewards) return "/1";
    return "/" + std::to_string(rewards->NumDrinksSpawned);
}

void CInventoryManager::updateGemHud() {
    if (IInventoryView* view = boundView()) view->ShowGems(engine::FormatCount(gems));
}

// --- helpers ---

IInventoryView* CInventoryManager::boundView() const {
    return viewBound ? InventoryViewOf(game) : nullptr;
}

const DRewards& CInventoryManager::rewards() const {
    // Static, so the returned reference stays valid when there is no reward manager to take the
    // tuning from.
    static const DRewards defaults;
    return game && game->RewardManager ? game->RewardManager->data : defaults;
}

CSave* CInventoryManager::save() const {
    return game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
}

bool CInventoryManager::inTrainingLevel() const {
    return game && game->CareerManager && game->CareerManager->InTrainingLevel();
}

void CInventoryManager::queueUnlock(CUnlock::eUnlockType type, std::string text) {
    auto unlock = std::make_shared<CUnlock>(type, std::move(text));
    // In career without a career manager the unlock is dropped; it does not fall through to the
    // endless manager.
    if (game && game->GameMode() == CGame::MODE_CAREER) {
        if (game->CareerManager) game->CareerManager->AddUnlockUnlockedThisRun(std::move(unlock));
        return;
    }
    if (game && game->EndlessManager)
        game->EndlessManager->AddUnlockUnlockedThisRun(std::move(unlock));
}

}  // namespace zandrel
