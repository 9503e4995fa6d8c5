/*
 * Tests the purse of a booted game: spending, continues, banking at the run's end, pickups,
 * crates, advert rewards and the drink indicator. Banked balances live in the manager and are
 * mirrored in the save, while a run's pickups stay apart until the run ends without a continue.
 * Most tests set both sides directly, make one call and check the two together. A failed spend
 * must leave both untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyRig.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CInventoryManager;
using zandrel::CRewardManager;
using zandrel::CSoundManager;
using zandrel::CUnlock;

class Inventory : public zandrel::testing::EconomyRig {
protected:
    void OrdinaryDay() { game().dcDays.doDcDay = false; }
    // Puts the device's present time in the middle of a two-hour window, so the double day applies
    // whatever the clock says.
    void DoubleCoinDay() {
        game().dcDays.doDcDay = true;
        const engine::DateTime now = g->device().Now();
        game().dcDays.dcDaysStart = now.AddHours(-1);
        game().dcDays.dcDaysEnd = now.AddHours(1);
    }
    // A run on the streets with these pickups not yet banked.
    void RunWith(float runCoins, int runDrinks) {
        // The order matters. The mode and the empty continue context come first, then the start of
        // the run, and the pickups last, so that nothing the start sets up can overwrite them.
        game().SetGameMode(CGame::MODE_ENDLESS);
        game().SetContinueContext(CGame::NONE);
        inventory().OnBeginRun();
        game().EndlessManager->ResetUnlocksUnlockedThisRun();
        inventory().runCoins = runCoins;
        inventory().runDrinks = runDrinks;
        // Drinks picked up are counted apart from drinks still held, since a continue can use up
        // the latter.
        inventory().earnedRunDrinks = runDrinks;
    }
};

// A price is met from the run's whole coins alone if they suffice, otherwise from bank and run
// together. Fractions never help to pay: 4.9 counts as 4.
TEST_F(Inventory, ACoinSpendTakesTheRunsWholeCoinsFirstOrFoldsThemIn) {
    struct Case {
        int coins;
        float runCoins;
        int cost;
        bool paid;
        int coinsAfter;
        float runCoinsAfter;
    };
    // clang-format off
    const Case cases[] = {
        {100, 29.6f, 30, true,   99, 0.0f},   // 29 < 30: folded in, the 0.6 given up
        {100, 29.6f, 20, true,  100, 9.6f},   // the run's coins alone, fraction kept
        {  5,  4.9f, 10, false,   5, 4.9f},   // 5 + 4 < 10
        { 10,  0.0f, 10, true,    0, 0.0f},   // exactly the price
        {  0,  0.0f,  0, true,    0, 0.0f},   // free
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " + " + std::to_string(c.runCoins) + " for " +
                     std::to_string(c.cost));
        Bank(c.coins, 3, 3);
        save().Coins = c.coins;
        inventory().runCoins = c.runCoins;
        // Counted afresh in each row, because the rows share one game and the recorded calls add
        // up.
        const int upsells = Count(MenuSound(CSoundManager::COINS_UPSELL));
        EXPECT_EQ(inventory().TryBuy(c.cost), c.paid);
        // In the first row 100 + 29 - 30 leaves 99 banked and the run at zero; in the second the
        // bank is not touched, so the save stays at 100.
        EXPECT_EQ(inventory().Coins(), c.coinsAfter);
        EXPECT_FLOAT_EQ(inventory().runCoins, c.runCoinsAfter);
        EXPECT_EQ(save().Coins, c.coinsAfter) << "the save mirrors the banked coins";
        EXPECT_EQ(Count(MenuSound(CSoundManager::COINS_UPSELL)) - upsells, c.paid ? 0 : 1);
    }
}

// Each attempt asks for one more than is held: 4 drinks against 2 banked and 1 from the run, 8
// gems against 7, and one token above the balance.
TEST_F(Inventory, ADrinkOrGemSpendThatFailsChangesNothingAlsoInTheSave) {
    Bank(4, 2, 7);
    inventory().runDrinks = 1;
    const int upsells = Count(MenuSound(CSoundManager::DRINKS_UPSELL));
    EXPECT_FALSE(inventory().TryBuyWithDrinks(4));
    EXPECT_EQ(Count(MenuSound(CSoundManager::DRINKS_UPSELL)), upsells + 1);
    EXPECT_FALSE(inventory().TryBuyWithGems(8));
    EXPECT_FALSE(inventory().TryUnlock(save().EndlessChecks + 1));
    // An absolute count works here because each test boots its own game and nothing earlier has
    // tried to spend coins.
    EXPECT_EQ(Count(MenuSound(CSoundManager::COINS_UPSELL)), 0) << "gems and tokens are silent";
    EXPECT_EQ(inventory().Drinks(), 2);
    EXPECT_EQ(inventory().RunDrinks(), 1);
    EXPECT_EQ(inventory().Gems(), 7);
    EXPECT_EQ(save().Drinks, 2);
    EXPECT_EQ(save().Gems, 7);

    EXPECT_TRUE(inventory().TryBuyWithDrinks(1)) << "the run's drink, nothing saved";
    EXPECT_EQ(inventory().RunDrinks(), 0);
    EXPECT_EQ(save().Drinks, 2);
    EXPECT_TRUE(inventory().TryBuyWithGems(7)) << "exactly the price";
    EXPECT_EQ(save().Gems, 0);
}

// The price starts at 1 drink and rises by 1 with each continue that is paid.
TEST_F(Inventory, ContinuesCostOneMoreEachTimeExceptInTrainingAndAfterGetUpFree) {
    RunWith(0.0f, 0);
    Bank(0, 3, 0);
    EXPECT_TRUE(inventory().TryUseDrink());
    EXPECT_EQ(save().Drinks, 2);
    EXPECT_EQ(inventory().GetContinueCost(), 2);
    // The price is now 2, which these run drinks cover exactly, so the 2 banked ones stay.
    inventory().runDrinks = 2;
    EXPECT_TRUE(inventory().TryUseDrink());
    EXPECT_EQ(inventory().RunDrinks(), 0) << "the run's drinks pay first";
    EXPECT_EQ(save().Drinks, 2);
    EXPECT_FALSE(inventory().TryUseDrink()) << "3 due, 2 held";
    // The refused continue leaves the price at 3; only a successful one raises it.
    EXPECT_EQ(inventory().GetContinueCost(), 3);
    EXPECT_EQ(save().Drinks, 2);

    // Get Up Free at level 3: three free get-ups, then 1 drink.
    RunWith(0.0f, 0);
    inventory().NerfRunDrinkCost(3);
    // The perk lowers the starting price below zero, 1 - 3 = -2, and the price shown stops at 0.
    // Each use adds 1 to the real figure, so -2, -1 and 0 are the three free ones and the next
    // costs 1.
    EXPECT_EQ(inventory().ActualRunDrinkCost(), -2);
    EXPECT_EQ(inventory().RunDrinkCost(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(inventory().TryUseDrink());
    EXPECT_EQ(save().Drinks, 2);
    EXPECT_EQ(inventory().GetContinueCost(), 1);

    // A training spot: free, and free again.
    game().SetGameMode(CGame::MODE_CAREER);
    // City 0, spot 1 is a training level, as the assertion below confirms before the prices are
    // read.
    game().CareerManager->CurrentCityIndex = 0;
    game().CareerManager->CurrentSpotIndex = 1;
    ASSERT_TRUE(game().CareerManager->InTrainingLevel());
    inventory().OnBeginRun();
    EXPECT_EQ(inventory().GetContinueCost(), 0);
    EXPECT_TRUE(inventory().TryUseDrink());
    // Unlike in the runs above, the continue just used has not raised the price.
    EXPECT_EQ(inventory().GetContinueCost(), 0);
}

// At the run's end the fraction is dropped first and the multiplier applied after: 12.7 on a
// double day gives 12 * 4 = 48, not 50. Less than one whole coin banks nothing and adds no line.
TEST_F(Inventory, TheRunEndBanksTheRunOnceWithItsRevealLines) {
    struct Case {
        float runCoins;
        int runDrinks;
        bool doubleCoinDay;
        int coinsBanked;
        std::vector<std::string> coinLines;
        std::vector<std::string> drinkLines;
    };
    // clang-format off
    const Case cases[] = {
        {12.0f, 0, false, 24, {"+12 X2!"}, {}},
        {12.7f, 2, true,  48, {"+12 X4!"}, {"+2!"}},
        { 0.9f, 0, false,  0, {},          {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runCoins);
        c.doubleCoinDay ? DoubleCoinDay() : OrdinaryDay();
        Bank(100, 1, 0);
        // Earned totals start from zero, so they must equal what this one run banked, without the
        // 100 coins and 1 drink already held.
        save().EarnedCoins = 0;
        save().EarnedDrinks = 0;
        RunWith(c.runCoins, c.runDrinks);
        inventory().OnEndRun();
        EXPECT_EQ(save().Coins, 100 + c.coinsBanked);
        EXPECT_EQ(inventory().Coins(), 100 + c.coinsBanked);
        EXPECT_EQ(save().EarnedCoins, c.coinsBanked);
        EXPECT_EQ(save().Drinks, 1 + c.runDrinks);
        EXPECT_EQ(save().EarnedDrinks, c.runDrinks);
        EXPECT_EQ(Lines(CUnlock::UNLOCK_COIN), c.coinLines);
        EXPECT_EQ(Lines(CUnlock::UNLOCK_DRINK), c.drinkLines);
        EXPECT_EQ(inventory().RunCoins(), 0);
        // The context is still NONE, so only the emptied run counters keep this second call from
        // banking the same pickups again.
        inventory().OnEndRun();
        EXPECT_EQ(save().Coins, 100 + c.coinsBanked) << "a second run end banks nothing more";
    }
}

// Ending a run with a continue pending must not bank, or the coins would be paid at the checkpoint
// and again at the real end.
TEST_F(Inventory, AContinueKeepsTheRunAndTheBankAfterItCountsEverything) {
    OrdinaryDay();
    Bank(0, 0, 0);
    RunWith(10.0f, 1);
    for (const CGame::eContinueContext context : {CGame::DRINK, CGame::AD, CGame::GETREWARDS}) {
        game().SetContinueContext(context);
        // Three run ends in a row, one for each context that continues, leave coins, drinks held
        // and drinks earned as they were.
        inventory().OnEndRun();
        EXPECT_FLOAT_EQ(inventory().runCoins, 10.0f) << context;
        EXPECT_EQ(inventory().RunDrinks(), 1);
        EXPECT_EQ(inventory().earnedRunDrinks, 1);
    }
    // The run goes on from the checkpoint and picks up more before it ends.
    inventory().GetRunCoin(CInventoryManager::NORMAL);
    game().SetContinueContext(CGame::NONE);
    inventory().OnEndRun();
    // The run's 10 coins and the normal coin's 4 make 14, doubled to 28. The single reveal line
    // shows that the three earlier ends added none.
    EXPECT_EQ(save().Coins, 28);
    EXPECT_EQ(Lines(CUnlock::UNLOCK_COIN), std::vector<std::string>{"+14 X2!"});
}

// Pickups are multiplied as they are collected and kept as a fraction until the bank.
TEST_F(Inventory, CoinPickupsCountTheirValueTimesTheCoinPerkAndShowWithTheBank) {
    Bank(1000, 0, 0);
    RunWith(0.0f, 0);
    inventory().SetCoinBuffMultiplier(1.5f);
    inventory().GetRunCoin(CInventoryManager::NORMAL);
    inventory().GetRunCoin(CInventoryManager::EPIC);
    // The normal and the epic coin are worth 44 together, and 44 * 1.5 = 66. The header adds the
    // 1000 banked coins to that.
    EXPECT_FLOAT_EQ(inventory().runCoins, 66.0f);
    EXPECT_EQ(game().MenuManager->menuHeader->txtCoins->text(), "1,066");
    inventory().OnBeginRun();
    EXPECT_FLOAT_EQ(inventory().coinBuffMultiplier, 1.0f) << "the perk lasts one run";
}

// A portion counter drops by its full size when it reaches it: gems at 5 (4 + 1 gives 0), the coin
// pallet at 20 (19 + 3 gives 2) and the drink pallet at 30.
TEST_F(Inventory, PortionsWrapOnceAndCrateStocksFloorAtZero) {
    save().GemPortion = 4;
    inventory().AddGemPortion(1);
    EXPECT_EQ(inventory().GemPortion(), 0);
    save().CoinPalletPortion = 19;
    inventory().AddCoinPalletPortion(3);
    EXPECT_EQ(inventory().CoinPalletPortion(), 2);
    save().DrinkPalletPortion = 0;
    // 65 - 30 = 35, whereas a remainder would give 5. The counter can therefore stand above its
    // full size after a large addition.
    inventory().AddDrinkPalletPortion(65);
    EXPECT_EQ(inventory().DrinkPalletPortion(), 35) << "one subtraction, not a remainder";

    save().CratepacksRare = 0;
    save().PurchasedCrates = 0;
    inventory().AddCratesOrPacks(CRewardManager::CRATEPACK_RARE, 3);
    EXPECT_EQ(save().CratepacksRare, 3);
    // Three packs were added, yet the purchased count rises by one pack of 25, not by 75.
    EXPECT_EQ(save().PurchasedCrates, 25) << "the pack size counts once per call";
    inventory().AddCratesOrPacks(CRewardManager::CRATE_EPIC, 2);
    EXPECT_EQ(save().PurchasedCrates, 25) << "single crates are not purchases";
    // TOTAL is the end of the enum and not a kind of crate. Adding to it changes nothing that can
    // be read back, and like -1 it reads as 0.
    inventory().AddCratesOrPacks(CRewardManager::TOTAL, 5);
    EXPECT_EQ(inventory().GetNumCratesOrPacks(CRewardManager::TOTAL), 0);
    EXPECT_EQ(inventory().GetNumCratesOrPacks(-1), 0);

    save().CratesCommon = 0;
    // Taking from an empty stock leaves 0 and does not go negative.
    inventory().TakeCrateOrPack(CRewardManager::CRATE_COMMON);
    EXPECT_EQ(save().CratesCommon, 0);
    save().CratepacksEpic = 1;
    save().CratepacksCommon = 1;
    save().CratesRare = 0;
    // Packs are counted by their contents. The 2 are the single epic crates, 3 * 25 the rare
    // packs, and the 65 and 6 the one epic and one common pack, 148 in all.
    EXPECT_EQ(inventory().GetTotalCrates(), 2 + 65 + 3 * 25 + 6);
}

// Advert coins scale with the price of a respin, while the small drink reward pays 3.
TEST_F(Inventory, AdvertRewardsPayByTheRespinPriceAndTokensShowInPlainDigits) {
    OrdinaryDay();
    Bank(0, 0, 0);
    RunWith(0.0f, 0);
    // Read before any reward is given, so that the expected amounts rest on one fixed price: 12 *
    // 100 = 1200 coins.
    const int respin = perks().GetRespinCost();
    ASSERT_EQ(respin, 100) << "a new player's goal progress";
    inventory().GetAdRewardCoins(CUnlock::UNLOCK_ADCOINXXLARGE);
    EXPECT_EQ(save().Coins, 12 * respin);
    inventory().GetAdRewardDrinks(CUnlock::UNLOCK_ADDRINKSMALL);
    EXPECT_EQ(save().Drinks, 3);
    // A drink type handed to the coin reward pays nothing but still adds a line, which is the
    // "+0!" in the list below.
    inventory().GetAdRewardCoins(CUnlock::UNLOCK_ADDRINKSMALL);
    EXPECT_EQ(save().Coins, 12 * respin) << "not a coin reward";
    EXPECT_EQ(Lines(CUnlock::UNLOCK_ADDRINKSMALL), (std::vector<std::string>{"+3!", "+0!"}));

    save().EndlessChecks = 1600;
    EXPECT_TRUE(inventory().TryUnlock(100));
    EXPECT_EQ(inventory().Tokens(), 1500);
    // Coins in the header carry a thousands separator, as in 1,066; tokens do not.
    EXPECT_EQ(game().MenuManager->menuHeader->txtTokens->text(), "1500");
}

// The indicator reads drinks held over drinks to be had. Before a pickup the second figure is 1 in
// endless and the number spawned in career; afterwards both figures follow what is held, down to
// 0/0.
TEST_F(Inventory, TheHudsDrinkIndicatorCountsOutOfOneOrTheLevelsDrinks) {
    struct Case {
        const char* what;
        CGame::eGameMode mode;
        bool pickedUp, used;
        const char* amount;
    };
    // clang-format off
    const Case cases[] = {
        {"endless, none yet",         CGame::MODE_ENDLESS, false, false, "0/1"},
        {"career, the level's three", CGame::MODE_CAREER,  false, false, "0/3"},
        {"picked up",                 CGame::MODE_CAREER,  true,  false, "1/1"},
        {"picked up and drunk",       CGame::MODE_CAREER,  true,  true,  "0/0"},
    };
    // clang-format on
    const zandrel::CMenuHud& hud = *game().MenuManager->menuHud;
    for (const Case& c : cases) {
        RunWith(0.0f, 0);
        // Set after RunWith, which always chooses endless mode.
        game().SetGameMode(c.mode);
        game().RewardManager->OnBeginRun();
        // Written after the reward manager's own run start, so that the start cannot replace the
        // three.
        game().RewardManager->NumDrinksSpawned = 3;
        if (c.pickedUp) {
            // A pickup has two sides: the reward manager notes that it was taken, and the purse
            // adds the drink. The last row needs them apart, taken but no longer held.
            game().RewardManager->GotPickup(zandrel::CTriggerPickup::DRINK);
            inventory().GetRunDrink();
        }
        if (c.used) inventory().runDrinks = 0;
        inventory().updateDrinkHud();
        EXPECT_EQ(hud.DrinkPickupAmount->text(), c.amount) << c.what;
        // The two icons are opposites and depend on the drinks held now, so a drink picked up and
        // used shows the off icon.
        EXPECT_EQ(hud.DrinkPickupOn->activeSelf(), inventory().RunDrinks() > 0) << c.what;
        EXPECT_EQ(hud.DrinkPickupOff->activeSelf(), inventory().RunDrinks() == 0) << c.what;
    }
}

}  // namespace
