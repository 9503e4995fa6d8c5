/*
 * Follows the pickups of a run, from the choice of the next special piece through collecting it to
 * what the end of the run records. Letters come first, then a drink by chance, and crates only
 * once the drink is taken; a coin stands for no special pickup. The tests set the letter index and
 * raise the chances to isolate one stage, and seed the random source where they count outcomes.
 * Career requests, balance distance and the progress texts are checked separately.
 */
#include <gtest/gtest.h>

#include "RewardRig.h"
#include "engine/Transform.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel::testing {
namespace {

using P = CTriggerPickup;

class RunPickups : public RewardRig {
protected:
    void SetUp() override {
        RewardRig::SetUp();
        game().SetGameMode(CGame::MODE_ENDLESS);
        rewards().OnBeginRun();
    }
    // Hands in the five letters in order from the current index, so a test that wants the whole
    // word sets the index to 0 first.
    void AllLetters() {
        for (int i = 0; i < 5; ++i)
            rewards().GotPickup(static_cast<P::ePickupType>(P::LETTER_S + i));
    }
};

TEST_F(RunPickups, LettersComeOnePerPieceWhateverTheChances) {
    rewards().LetterIndex = 0;
    // A certain drink would win if chances were consulted first, so this shows that the letters go
    // ahead of them.
    rewards().BuffChanceOfDrink(100.0f);
    for (int i = 0; i < 5; ++i) {
        // A missed letter is offered again at the next piece.
        EXPECT_EQ(rewards().GetNextSpecialPickupType(), P::LETTER_S + i);
        EXPECT_EQ(rewards().GetNextSpecialPickupType(), P::LETTER_S + i);
        rewards().GotPickup(static_cast<P::ePickupType>(P::LETTER_S + i));
        EXPECT_EQ(save().DailyLetter, i + 1);
    }
    EXPECT_TRUE(rewards().GotAllLettersThisRun());
    EXPECT_TRUE(rewards().GotAllLetterPickups());
}

TEST_F(RunPickups, ALetterAfterTheFifthIsIgnored) {
    rewards().LetterIndex = 0;
    AllLetters();
    // Neither a repeat of the last letter nor a fresh first one may push the index past 5 or start
    // the word again.
    rewards().GotPickup(P::LETTER_E);
    rewards().GotPickup(P::LETTER_S);
    EXPECT_EQ(rewards().LetterIndex, 5);
    EXPECT_EQ(save().DailyLetter, 5);
}

TEST_F(RunPickups, AfterTheLettersADrinkOnlyByChanceAndNoCrateBeforeIt) {
    rewards().LetterIndex = 5;
    rewards().BuffMaxCratesAndCrateCoins(5.0f, 9);  // every crate chance at its highest
    Seed(7);
    int drinks = 0;
    constexpr int kPieces = 2000;
    for (int i = 0; i < kPieces; ++i) {
        const P::ePickupType type = rewards().GetNextSpecialPickupType();
        // The drink is never handed in here, so no crate may appear however high its chance.
        EXPECT_TRUE(type == P::DRINK || type == P::COIN) << type;
        drinks += type == P::DRINK;
    }
    // 17 % of the pieces.
    EXPECT_NEAR(drinks, kPieces * 0.17, kPieces * 0.03);
}

TEST_F(RunPickups, OnceTheDrinkIsTakenACrateComesUpToTheMaximum) {
    rewards().LetterIndex = 5;
    rewards().GotPickup(P::DRINK);
    rewards().BuffMaxCratesAndCrateCoins(1.0f, 100);  // chance far above 100 %, one crate
    Seed(3);
    const P::ePickupType crate = rewards().GetNextSpecialPickupType();
    EXPECT_TRUE(crate == P::CRATE_COMMON || crate == P::CRATE_RARE || crate == P::CRATE_EPIC);
    rewards().GotPickup(crate);
    // The one crate allowed has been collected, so from here on even a chance above 100 % gives
    // only coins.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(rewards().GetNextSpecialPickupType(), P::COIN);
}

TEST_F(RunPickups, AnOpenedCrateStillCountsAfterAContinueAndAnUnopenedOneIsDropped) {
    rewards().LetterIndex = 5;
    rewards().GotPickup(P::DRINK);
    rewards().BuffMaxCratesAndCrateCoins(1.0f, 100);
    rewards().GotPickup(P::CRATE_RARE);
    // The rare crate was collected but not opened. The reset forgets it, which frees the single
    // slot, so the next piece can be a crate again.
    rewards().ResetCratesPickedUp();
    EXPECT_EQ(rewards().CratesPickedUp(), 0);
    EXPECT_EQ(rewards().BestCratePickup(), R::REWARD_NONE);
    EXPECT_NE(rewards().GetNextSpecialPickupType(), P::COIN);

    rewards().GotPickup(P::CRATE_COMMON);
    // An opened crate is counted apart from the collected ones and survives the reset. It fills
    // the maximum of one, so nothing but coins follows.
    rewards().IncrementCratePickupsOpenedThisRun();
    rewards().ResetCratesPickedUp();
    EXPECT_EQ(rewards().GetNextSpecialPickupType(), P::COIN);
}

TEST_F(RunPickups, TheCratePerkRaisesTheMaximumTheCoinsAndTheChance) {
    rewards().BuffMaxCratesAndCrateCoins(2.0f, 1);
    EXPECT_EQ(rewards().MaxCratePickupsThisRun(), 2);
    EXPECT_FLOAT_EQ(rewards().CrateCoinMultiplierThisRun(), 2.0f);
    // The perk lifts the crate chance from its base of 17 to 23.
    EXPECT_FLOAT_EQ(rewards().ChanceOfCratePickupThisRun(), 23.0f);
    rewards().BuffChanceOfDrink(25.0f);
    EXPECT_FLOAT_EQ(rewards().ChanceOfDrinkPickupThisRun(), 25.0f);
    // Beginning a run puts the maximum and both chances back to their base values, so buffs have
    // to be applied again after this call.
    rewards().OnBeginRun();
    EXPECT_EQ(rewards().MaxCratePickupsThisRun(), 1);
    EXPECT_FLOAT_EQ(rewards().ChanceOfCratePickupThisRun(), 17.0f);
    EXPECT_FLOAT_EQ(rewards().ChanceOfDrinkPickupThisRun(), 17.0f);
}

TEST_F(RunPickups, TheBestCrateStaysTheHighest) {
    rewards().GotPickup(P::CRATE_EPIC);
    rewards().GotPickup(P::CRATE_RARE);
    // A later, lower crate must not replace the epic one, though both are counted.
    EXPECT_EQ(rewards().BestCratePickup(), R::REWARD_EPICCRATE);
    EXPECT_EQ(rewards().CratesPickedUp(), 2);
}

// Neither the letters nor the drink come first here: a crate can be had without a drink taken. The
// request names the kind wanted and yields a coin if the chance fails. A letter request gives a
// coin, and a request for a common crate may return a higher one.
TEST_F(RunPickups, CareerPickupsFollowTheChancesAlone) {
    rewards().BuffChanceOfDrink(100.0f);
    EXPECT_EQ(rewards().TryGetCareerSpecialPickup(P::DRINK), P::DRINK);
    rewards().BuffChanceOfDrink(0.0f);
    EXPECT_EQ(rewards().TryGetCareerSpecialPickup(P::DRINK), P::COIN);
    EXPECT_EQ(rewards().TryGetCareerSpecialPickup(P::LETTER_S), P::COIN);
    rewards().BuffMaxCratesAndCrateCoins(1.0f, 100);
    const P::ePickupType crate = rewards().TryGetCareerSpecialPickup(P::CRATE_COMMON);
    EXPECT_TRUE(crate == P::CRATE_COMMON || crate == P::CRATE_RARE || crate == P::CRATE_EPIC);
}

TEST_F(RunPickups, TheRunEndListsTheFoundCratesAndTheWordAndBanksTheGaps) {
    rewards().LetterIndex = 0;
    AllLetters();
    rewards().GotPickup(P::CRATE_COMMON);
    rewards().GotPickup(P::CRATE_EPIC);
    rewards().GotGap("BENCH HOP");
    rewards().GotGap("BENCH HOP");
    // The record already holds three of this gap and the run adds two, so the end of the run must
    // add to the stored count, giving 5, rather than overwrite it.
    save().Gaps["BENCH HOP"] = 3;
    const CSave before = save();
    // Cleared first so that the list holds only what OnEndRun adds: the crates found, lowest class
    // first, then the finished word.
    game().EndlessManager->ResetUnlocksUnlockedThisRun();
    rewards().OnEndRun();
    std::vector<std::pair<int, std::string>> lines;
    for (const auto& u : game().EndlessManager->UnlocksUnlockedThisRun())
        lines.emplace_back(u->UnlockType, u->Text);
    const std::vector<std::pair<int, std::string>> expected = {
        {CUnlock::UNLOCK_FOUNDCOMMONCRATE, "Common!"},
        {CUnlock::UNLOCK_FOUNDEPICCRATE, "Epic!"},
        {CUnlock::UNLOCK_BEATDAILYCHALLENGE, "S.K.A.T.E!"}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(save().EarnedCommonCrates, before.EarnedCommonCrates + 1);
    EXPECT_EQ(save().EarnedEpicCrates, before.EarnedEpicCrates + 1);
    EXPECT_EQ(save().EarnedRareCrates, before.EarnedRareCrates);
    EXPECT_EQ(*save().Gaps.Find("BENCH HOP"), 5);
}

TEST_F(RunPickups, AdvertCratesCountAndJoinTheRunList) {
    game().EndlessManager->ResetUnlocksUnlockedThisRun();
    const int rare = save().EarnedRareCrates;
    // An advert crate goes into the earned count and the run list at once, without waiting for the
    // run to end.
    rewards().GetAdRewardCrate(CUnlock::UNLOCK_ADCRATERARE);
    EXPECT_EQ(save().EarnedRareCrates, rare + 1);
    ASSERT_EQ(game().EndlessManager->UnlocksUnlockedThisRun().size(), 1u);
    EXPECT_EQ(game().EndlessManager->UnlocksUnlockedThisRun()[0]->Text, "Rare!");
}

TEST_F(RunPickups, ABalanceCountsWholeMetresOfAbsoluteStepsAlongX) {
    CSkater& skater = *game().skater;
    game().SkaterActionManager->currentSkaterActionEnum = CSkaterActionManager::ACTION_MANUAL;
    const int before = rewards().AchievementCount(CAchievement::MANUALDISTANCE);
    skater.transform().SetPosition({10.0f, 0.0f, 0.0f});
    rewards().OnBeginBalance();
    skater.transform().SetPosition({12.6f, 0.0f, 0.0f});
    rewards().OnUpdateBalance();
    skater.transform().SetPosition({12.1f, 0.0f, 0.0f});
    rewards().OnUpdateBalance();
    // The steps are 2.6 forward and 0.5 back, 3.1 in total, which counts as 3 metres. The net
    // distance of 2.1 would give only 2, and rounding each step down would lose the half metre.
    EXPECT_EQ(rewards().AchievementCount(CAchievement::MANUALDISTANCE), before + 3);
}

TEST_F(RunPickups, TheTokenTextCountsToFive) {
    rewards().UpdateTokensToNextEpicCrate(2);
    // After a count of 2, passing -1 moves on by one to 3.
    rewards().UpdateTokensToNextEpicCrate(-1);
    EXPECT_EQ(rewards().TokensToNExtEpicCrateString, "3/5");
    rewards().UpdateTokensToNextEpicCrate(7);
    // The display stops at 5 even when more tokens are passed in.
    EXPECT_EQ(rewards().HudTokensToNextCrate(), 5);
}

TEST(GlobalProgression, BothHalvesDoneShowOneHundredElseOneDecimal) {
    EXPECT_EQ(CRewardManager::GlobalProgressionText(100, 100), "100%");
    // The two halves are averaged: (99 + 100) / 2 is 99.5. Only when both are full is the decimal
    // dropped.
    EXPECT_EQ(CRewardManager::GlobalProgressionText(99, 100), "99.5%");
    EXPECT_EQ(CRewardManager::GlobalProgressionText(0, 0), "0.0%");
}

}  // namespace
}  // namespace zandrel::testing
