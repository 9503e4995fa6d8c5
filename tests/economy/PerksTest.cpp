/*
 * Checks the perk table from both sides: how each perk's unlocked and bought levels bind to
 * records in the save, and how an activated perk changes the values of a run. The fixture edits
 * the live save and starts runs by hand, so a test sets a level, begins a run, activates a perk
 * and then reads the score, inventory, reward or skater value it should have moved. Two tests
 * build a second table over the same save, since binding takes place at construction. The last
 * test covers the respin price, which depends on goal progress and not on perks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "economy/EconomyRig.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"

namespace {

using zandrel::CPerk;
using zandrel::CPerksManager;
using zandrel::CSave;
using zandrel::CSaveManager;
using zandrel::CSavePerk;
using zandrel::DPerks;
using P = CPerksManager;

class Perks : public zandrel::testing::EconomyRig {
protected:
    // Sets the mode first, then resets the inventory, score, skater and perks in turn. Activation
    // writes into run values held by those other objects, so they must be back at their base
    // before a test activates anything; calling this again in one test frees the perk slots for a
    // second run.
    void BeginRun() {
        game().SetGameMode(zandrel::CGame::MODE_ENDLESS);
        game().InventoryManager->OnBeginRun();
        game().ScoreManager->OnBeginRun();
        game().skater->OnBeginRun();
        perks().OnBeginRun();
    }
    // Writes the bought level straight into the perk, with no unlock check and no coins spent. The
    // index counts from zero, so 2 means level 3 and 9 the top level.
    void Level(P::ePerkType type, int index) { perk(type).SetUpgradePurchasedIndex(index); }
    // Goal progress p (%) from the endless checks it is counted in.
    void Progress(int p) {
        // The percentage is taken over career and endless goals together, so the number of checks
        // needed depends on both tables.
        const int total =
            game().GoalManager->GetNumCareerGoals() + game().EndlessManager->GetNumEndlessGoals();
        save().TotalCareerChecks = 0;
        // Rounds up, so that a progress that is rounded down again lands on p. With a total of 80
        // and p = 13 this gives (1040 + 99) / 100 = 11 checks, and 11 of 80 is 13.75 %, which
        // reads as 13.
        save().TotalEndlessChecks = (p * total + 99) / 100;
        // A failed assert leaves only this helper, not the test that called it, so the caller's
        // own expectations still run and may fail as a consequence.
        ASSERT_EQ(game().RewardManager->GetTotalGoalProgress(), p);
    }
};

TEST_F(Perks, ANewSaveStartsEveryPerkAtLevelOneUnderItsTableName) {
    // Listed in the order of the perk enum, because the loop uses one index for the name, the
    // table entry and the expected type. These are the save keys; the name shown to the player can
    // differ, as the crate perk shows below.
    const char* names[] = {"Score Multiplier", "Start Multiplier", "Faster Ollie",
                           "Faster Rotation",  "Coin Multiplier",  "Drink Chance",
                           "Mo Crates n Coin", "Get Up Free"};
    // Has to be fatal: the loop below indexes the table up to PERK_MAX and would read past its end
    // if it were shorter.
    ASSERT_EQ(perks().data->Perks.size(), std::size_t{P::PERK_MAX});
    for (int i = 0; i < P::PERK_MAX; ++i) {
        const CPerk& p = *perks().data->Perks[i];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(p.Type, i);
        EXPECT_EQ(p.SaveKey(), names[i]);
        EXPECT_TRUE(save().Perks.Contains(names[i]));
        EXPECT_EQ(p.UpgradePurchasedIndex(), 0);
        EXPECT_EQ(p.UpgradeUnlockedIndex(), 0);
        EXPECT_EQ(p.GetUpgradeUnlockGroup(0), zandrel::CProgressionManager::EARLY);
        EXPECT_EQ(p.GetUpgradeUnlockGroup(9), zandrel::CProgressionManager::MASS);
    }
    EXPECT_EQ(perk(P::PERK_CRATE).Name, "More Crates Coins") << "the localised name";
    EXPECT_FLOAT_EQ(perk(P::PERK_SCORE).Buff(), 1.1f);
    EXPECT_EQ(perk(P::PERK_SCORE).UseCost(), 50);
    EXPECT_EQ(perk(P::PERK_SCORE).UpgradePurchaseCost(), 200);
    EXPECT_EQ(perks().TotalUpgradesPurchased(), 0);
    // Eight perks with nine steps each, from index 0 to index 9, make 72; the level a perk starts
    // with is not counted as a purchase.
    EXPECT_EQ(perks().TotalUpgradesPurchasable(), 72);

    Level(P::PERK_COIN, 9);
    Level(P::PERK_SCORE, 2);
    // At the top index there is no next buff, and -1 stands for that. The purchase cost has no
    // such marker, so a caller has to check the level before offering a price.
    EXPECT_FLOAT_EQ(perk(P::PERK_COIN).NextBuff(), -1.0f);
    EXPECT_EQ(perk(P::PERK_COIN).UpgradePurchaseCost(), 50000) << "the last price repeats";
    EXPECT_EQ(perk(P::PERK_COIN).UseCost(), 1500);
    EXPECT_EQ(save().Perks.Find("Coin Multiplier")->UpgradePurchasedIndex, 9);
    // Nine steps for the coin perk and two for the score perk.
    EXPECT_EQ(perks().TotalUpgradesPurchased(), 11);
}

TEST_F(Perks, AnOlderSaveWithoutAPerksRecordGetsAFreshOneAndKeepsTheOthers) {
    auto older = std::make_unique<CSave>();
    // The unlocked index comes first in the record and the bought one second, so this perk is
    // unlocked to 4 and bought to 3. Only three of the eight perks get a record, which leaves the
    // others to be created by the table.
    older->Perks.TryAdd("Score Multiplier", CSavePerk{4, 3});
    older->Perks.TryAdd("Get Up Free", CSavePerk{2, 2});
    older->Perks.TryAdd("Faster Ollie", CSavePerk{99, -5});  // tampered
    game().SaveManager->Save = std::move(older);
    game().SaveManager->DataState = CSaveManager::IN_SAVEFILE;
    std::vector<std::string> logged;
    // The listener writes into a local vector by reference, so it is removed as soon as the table
    // is built. That also limits the captured lines to the ones logged during binding.
    const int listener = engine::Log::AddListener(
        [&](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    const DPerks table(game());
    engine::Log::RemoveListener(listener);

    EXPECT_EQ(table.Perks[P::PERK_SCORE]->UpgradePurchasedIndex(), 3);
    EXPECT_EQ(table.Perks[P::PERK_SCORE]->UpgradeUnlockedIndex(), 4);
    EXPECT_EQ(table.Perks[P::PERK_CONTINUE]->UpgradePurchasedIndex(), 2);
    // Out-of-range levels are pulled to the nearest valid index: 99 becomes 9 and -5 becomes 0.
    // The log line checked at the end keeps the raw pair.
    EXPECT_EQ(table.Perks[P::PERK_OLLIE]->UpgradeUnlockedIndex(), 9);
    EXPECT_EQ(table.Perks[P::PERK_OLLIE]->UpgradePurchasedIndex(), 0);
    EXPECT_EQ(table.Perks[P::PERK_DRINK]->UpgradePurchasedIndex(), 0);
    ASSERT_NE(save().Perks.Find("Drink Chance"), nullptr) << "a fresh record";
    EXPECT_EQ(save().Perks.size(), std::size_t{P::PERK_MAX});
    // Writes through the table and reads through the save, which shows that the perk works on the
    // record inside the save and not on a copy.
    table.Perks[P::PERK_DRINK]->SetUpgradeUnlockedIndex(5);
    EXPECT_EQ(save().Perks.Find("Drink Chance")->UpgradeUnlockedIndex, 5) << "bound to it";
    const auto has = [&](const std::string& part) {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("no perk record \"Drink Chance\""));
    EXPECT_TRUE(has("perk \"Faster Ollie\" levels 99/-5"));
}

TEST_F(Perks, ASaveWrittenInAnotherLanguageBindsByTheSameTableNames) {
    Level(P::PERK_ROTATION, 4);
    ASSERT_TRUE(g->localization().SetCurrentLanguage("German"));
    // The display names change only when the texts are refreshed, and the next line makes sure
    // they really did. Without that difference the test could not tell a lookup by table name from
    // one by translated name.
    perks().data->UpdatePerkTexts();
    EXPECT_NE(perk(P::PERK_ROTATION).Name, "Faster Rotation");
    game().SaveManager->DataState = CSaveManager::IN_SAVEFILE;
    const DPerks table(game());
    EXPECT_EQ(table.Perks[P::PERK_ROTATION]->UpgradePurchasedIndex(), 4);
    EXPECT_EQ(save().Perks.size(), std::size_t{P::PERK_MAX}) << "no record under a German name";
}

TEST_F(Perks, ActivationHandsEachBuffToWhatItChanges) {
    Level(P::PERK_CONTINUE, 2);  // level 3
    BeginRun();
    const float ollieTime = game().skater->runBigOllieTime;
    const float spin = game().skater->runSpinSpeed;
    ASSERT_TRUE(perks().ActivatePerk(P::PERK_MULTIPLIER));
    ASSERT_TRUE(perks().ActivatePerk(P::PERK_CONTINUE));
    ASSERT_TRUE(perks().ActivatePerk(P::PERK_ROTATION));
    EXPECT_EQ(game().ScoreManager->startMultiplier, 10) << "10.1 truncated";
    // The perk at index 2 takes 3 off a drink cost of 1. The result stays at -2 and is not raised
    // to zero.
    EXPECT_EQ(game().InventoryManager->ActualRunDrinkCost(), 1 - 3);
    EXPECT_FLOAT_EQ(game().skater->runSpinSpeed, spin * 1.1f);
    EXPECT_EQ(perks().ActivePerks,
              (std::array<int, 3>{P::PERK_MULTIPLIER, P::PERK_CONTINUE, P::PERK_ROTATION}));
    // The refused fourth perk must leave no trace: the coin multiplier stays at 1 and the used
    // count stays at 3.
    EXPECT_FALSE(perks().ActivatePerk(P::PERK_COIN)) << "three slots a run";
    EXPECT_FLOAT_EQ(game().InventoryManager->coinBuffMultiplier, 1.0f);
    EXPECT_EQ(perks().usedPerkIndex, 3);
    EXPECT_FALSE(perks().ActivatePerk(P::PERK_MAX));
    EXPECT_FALSE(perks().ActivatePerk(-1));
    EXPECT_FLOAT_EQ(game().skater->runBigOllieTime, ollieTime);

    // A run holds three perks, so the next three buffs need a run of their own. Starting it sets
    // the slots back to -1, the mark of an empty slot.
    BeginRun();
    EXPECT_EQ(perks().ActivePerks, (std::array<int, 3>{-1, -1, -1}));
    ASSERT_TRUE(perks().ActivatePerk(P::PERK_SCORE));
    ASSERT_TRUE(perks().ActivatePerk(P::PERK_COIN));
    ASSERT_TRUE(perks().ActivatePerk(P::PERK_CRATE));
    EXPECT_FLOAT_EQ(game().ScoreManager->scoreBuffMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(game().InventoryManager->coinBuffMultiplier, 1.5f);
    EXPECT_EQ(game().RewardManager->MaxCratePickupsThisRun(), 1);
    EXPECT_FLOAT_EQ(game().RewardManager->CrateCoinMultiplierThisRun(), 1.25f);
}

TEST_F(Perks, FasterOllieShortensTheFullChargeMoreAtEveryLevel) {
    const float full = game().skater->def.bigOllieTime;
    // Starts at the unbuffed time, so even the first level has to be strictly shorter than no perk
    // at all.
    float last = full;
    for (int level = 0; level < P::MAX; ++level) {
        SCOPED_TRACE(level);
        Level(P::PERK_OLLIE, level);
        BeginRun();
        ASSERT_TRUE(perks().ActivatePerk(P::PERK_OLLIE));
        const float b = perk(P::PERK_OLLIE).Buff();
        const float charge = game().skater->runBigOllieTime;
        // A buff b makes charging 1 + b times as fast, so the time is divided by that factor. At b
        // = 0.1 the time is about 0.91 of the full one, and at b = 1 it is half.
        EXPECT_NEAR(charge, full / (1.0f + b), 1e-5f) << "\"+b x 100 %\" faster";
        EXPECT_LT(charge, last);
        last = charge;
    }
    EXPECT_NEAR(last, full / 2.0f, 1e-5f) << "twice as fast at level 10";
}

TEST_F(Perks, TheRespinPriceRisesWithGoalProgressByTheHundred) {
    struct Case {
        int progress;
        int price;
    };
    // The pairs sit on both sides of each price step. They fit 100 + 4 x progress, rounded to the
    // nearest hundred: 12 gives 148 and so 100, while 13 gives 152 and so 200.
    const Case cases[] = {{0, 100},  {12, 100}, {13, 200}, {37, 200}, {38, 300},
                          {62, 300}, {63, 400}, {87, 400}, {88, 500}, {100, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        Progress(c.progress);
        EXPECT_EQ(perks().GetRespinCost(), c.price);
    }
    EXPECT_EQ(P::round(149, 100), 100);
    EXPECT_EQ(P::round(150, 100), 200) << "halves up";
    EXPECT_EQ(P::round(44, 10), 40);
    // Units of 15 and 0 are refused with an exception and give no rounded value.
    EXPECT_THROW(P::round(5, 15), std::out_of_range);
    EXPECT_THROW(P::round(5, 0), std::out_of_range);
}

}  // namespace
