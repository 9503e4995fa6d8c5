/*
 * Covers what the endless manager does around a run: filling the pools at start-up, turning goal
 * checks into tokens and crates, queueing unlocks for the end screens, and moving bought pieces
 * into the pools. The run tests keep to one order: OnBeginRun empties the unlock list, goals and
 * unlocks are then set, OnEndRun banks and sorts them, and GetNextUnlockUnlockedThisRun hands them
 * out one by one. Anything added before OnBeginRun is lost. The save outlives a run, so tests with
 * several runs set its counters again each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/DEndless.h"

namespace {

using zandrel::CEndlessManager;
using zandrel::CGame;
using zandrel::CUnlock;
using M = CEndlessManager;

class EndlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use
        // managers of a world that did not boot.
        ASSERT_TRUE(g.Boot());
        game().SetGameMode(CGame::MODE_ENDLESS);
    }
    CGame& game() { return g.game(); }
    CEndlessManager& endless() { return *g.game().EndlessManager; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }

    // Reading the queue empties it, and revealing an epic crate also takes its tokens off the
    // save. Check the token balance before calling this.
    std::vector<CUnlock::eUnlockType> Revealed() {
        std::vector<CUnlock::eUnlockType> out;
        while (auto u = endless().GetNextUnlockUnlockedThisRun())
            out.push_back(u->UnlockType);
        return out;
    }

    zandrel::testing::GameWorld g;
};

TEST_F(EndlessRun, StartUpFillsThePoolsAndKeepsTheLimitedNames) {
    EXPECT_TRUE(endless().Initialized);
    EXPECT_TRUE(endless().PostInitialized);
    ASSERT_TRUE(endless().data);
    EXPECT_EQ(endless().dataLimitPiecesListKeys.size(), 72u);
    EXPECT_EQ(endless().data->PiecePrefabLayers[M::STREETS].Tiers[0].LockedPieces.size(), 6u);
    EXPECT_EQ(endless().MaxTiers(), 3);
    EXPECT_EQ(endless().GetNumEndlessGoals(), 1850);
    EXPECT_EQ(endless().GetGoalCost(9), 10);
    EXPECT_EQ(endless().BaseRegenGoalsCost(), 200);
    EXPECT_EQ(endless().MaxRegenGoalsCostMuliplier(), 10);
}

TEST_F(EndlessRun, LeftoverTokensBecomeEpicCratesAtTheNextLaunch) {
    // At five tokens a crate, 11 tokens buy two crates for 10 and leave 1, which the progress text
    // shows as 1/5.
    save().EndlessChecks = 11;
    const int crates = save().CratesEpic;
    // Start-up has already run this step once. Calling it again plays the next launch on the same
    // save without a second boot.
    endless().PostInitialize();
    EXPECT_EQ(save().EndlessChecks, 1);
    EXPECT_EQ(save().CratesEpic, crates + 2);
    EXPECT_EQ(game().RewardManager->TokensToNExtEpicCrateString, "1/5");
}

struct BankCase {
    int goals, tokensBefore;
    CGame::eContinueContext context;
    int tokensAfter;
    std::vector<CUnlock::eUnlockType> revealed;
    std::string text;
    int epicCrates;
};

TEST_F(EndlessRun, TheRunEndBanksGoalChecksAsTokens) {
    using U = CUnlock;
    // In the first case 4 tokens and 2 goals make 6, which reaches the five a crate costs, so the
    // crate is announced in place of the goal count. Below five the text gives the goals gained.
    // Without goals nothing is queued, even with 3 tokens in hand. The GETREWARDS context adds the
    // new goals notice behind the goal count.
    const BankCase cases[] = {
        {2, 4, CGame::NONE, 6, {U::UNLOCK_EARNEDEPICCRATE}, "Epic!", 1},
        {1, 0, CGame::NONE, 1, {U::UNLOCK_BEATENDLESSGOALS}, "+1!", 0},
        {0, 3, CGame::NONE, 3, {}, "", 0},
        {3, 0, CGame::GETREWARDS, 3, {U::UNLOCK_BEATENDLESSGOALS, U::UNLOCK_GOTNEWGOALS}, "+3!", 0},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.goals) + " goals, " + std::to_string(c.tokensBefore) +
                     " tokens");
        // The run begins before the counters are set, so nothing it resets can wipe the values of
        // the case.
        endless().OnBeginRun();
        save().EndlessChecks = c.tokensBefore;
        save().TotalEndlessChecks = 10;
        save().EarnedEpicCrates = 0;
        game().GoalManager->goalsCompletedThisRun = c.goals;
        game().SetContinueContext(c.context);
        endless().OnEndRun();
        EXPECT_EQ(save().EndlessChecks, c.tokensAfter) << "the reveal takes a crate's tokens off";
        // The lifetime total grows by goals alone; a crate that uses up tokens does not lower it.
        EXPECT_EQ(save().TotalEndlessChecks, 10 + c.goals);
        EXPECT_EQ(save().EarnedEpicCrates, c.epicCrates);
        // The case with no goals has an empty list, and front() on it would be undefined.
        if (!c.text.empty()) {
            EXPECT_EQ(endless().SortedUnlocksUnlockedThisRun().front()->Text, c.text);
        }
        EXPECT_EQ(Revealed(), c.revealed);
    }
}

TEST_F(EndlessRun, TheRevealQueueIsSortedByTypeAndLatestFirst) {
    endless().OnBeginRun();
    // The tier unlock goes in second and comes out first, so type outranks the order of adding.
    // The two coins share a type and come out in reverse.
    for (auto [type, text] : {std::pair{CUnlock::UNLOCK_COIN, "first coin"},
                              std::pair{CUnlock::UNLOCK_ENDLESSTIERREACHED, "3"},
                              std::pair{CUnlock::UNLOCK_COIN, "second coin"}}) {
        endless().AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(type, text));
    }
    // With no goals done, no goal unlock can join the three queued here.
    game().GoalManager->goalsCompletedThisRun = 0;
    endless().OnEndRun();
    std::vector<std::string> texts;
    while (auto u = endless().GetNextUnlockUnlockedThisRun())
        texts.push_back(u->Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "second coin", "first coin"}));
    EXPECT_FALSE(endless().HasUnlocksUnlockedThisRun());
}

TEST_F(EndlessRun, UnknownUnlockTypesAreLoggedAndNotRevealed) {
    engine::LogCapture log;
    endless().OnBeginRun();
    endless().AddUnlockUnlockedThisRun(
        std::make_shared<CUnlock>(CUnlock::UNLOCK_NUMUNLOCKS, "none"));
    endless().OnEndRun();
    EXPECT_TRUE(log.Contains("Endless unlocksUnlockedThisRun has unknown unlock types in it"));
    EXPECT_FALSE(endless().HasUnlocksUnlockedThisRun());
}

TEST_F(EndlessRun, ARunStartResetsTheStartAndTheUnlocks) {
    // Each value is moved off its default first, so the checks cannot pass unless OnBeginRun
    // really resets them.
    endless().StartLayer = M::ROOFTOPS;
    endless().TierNumber = 7;
    game().skater->SetStartSpeedIndex(2);
    endless().AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(CUnlock::UNLOCK_COIN, "+1"));
    endless().OnBeginRun();
    EXPECT_EQ(endless().StartLayer, M::STREETS);
    EXPECT_EQ(endless().TierNumber, 1);
    EXPECT_EQ(game().skater->StartSpeedIndex(), 0);
    EXPECT_TRUE(endless().UnlocksUnlockedThisRun().empty());
}

TEST_F(EndlessRun, AccessorsByCityLayerAndAmbience) {
    // Cities 0 and 1 share STREETS, and 4 falls back to it. In the other direction a layer without
    // a city gives -1, so callers must test the result before using it as an index.
    EXPECT_EQ(M::LayerIndexForCityIndex(0), M::STREETS);
    EXPECT_EQ(M::LayerIndexForCityIndex(1), M::STREETS);
    EXPECT_EQ(M::LayerIndexForCityIndex(2), M::SUBWAYS);
    EXPECT_EQ(M::LayerIndexForCityIndex(3), M::ROOFTOPS);
    EXPECT_EQ(M::LayerIndexForCityIndex(4), M::STREETS);
    EXPECT_EQ(M::cityIndexForLayer(M::SUBWAYS), 2);
    EXPECT_EQ(M::cityIndexForLayer(M::CLOUDS), -1);
    using S = zandrel::CSoundManager;
    EXPECT_EQ(M::LayerForAmbienceSound(S::ROOFTOPS), M::ROOFTOPS);
    EXPECT_EQ(M::LayerForAmbienceSound(S::SUBWAYS), M::SUBWAYS);
    EXPECT_EQ(M::LayerForAmbienceSound(S::CLOUDS), M::STREETS);
    EXPECT_EQ(M::LayerForAmbienceSound(S::SHOP), M::STREETS);
    // The share is rounded down: 925 of 1850 is 50, while 1849 is 99.9 percent and still reads 99.
    // Twice the goal count stays capped at 100.
    for (auto [total, percent] : {std::pair{0, 0}, std::pair{925, 50}, std::pair{1849, 99},
                                  std::pair{1850, 100}, std::pair{3700, 100}}) {
        save().TotalEndlessChecks = total;
        EXPECT_EQ(endless().GetEndlessProgression(), percent) << total;
    }
    // Both tables are indexed by layer from SPACE at 0 to MINES at 5. The outermost layers have no
    // neighbour beyond them and return themselves.
    const M::eLayer upper[] = {M::SPACE, M::SPACE, M::CLOUDS, M::ROOFTOPS, M::STREETS, M::SUBWAYS};
    const M::eLayer lower[] = {M::CLOUDS, M::ROOFTOPS, M::STREETS, M::SUBWAYS, M::MINES, M::MINES};
    for (int layer = 0; layer < M::NUM_LAYERS; ++layer) {
        EXPECT_EQ(M::GetUpperLayer(static_cast<M::eLayer>(layer)), upper[layer]) << layer;
        EXPECT_EQ(M::GetLowerLayer(static_cast<M::eLayer>(layer)), lower[layer]) << layer;
    }
    EXPECT_EQ(std::string(M::LayerNames[M::SUBWAYS]), "Subways");
    EXPECT_EQ(std::string(M::TierNames[19]), "Twenty");
    EXPECT_EQ(std::string(M::TierName(M::TIER_02)), "TIER_02");
    EXPECT_EQ(std::string(M::TypeName(M::TIER_TRANSITION)), "TIER_TRANSITION");
}

// City 0's rewards are rooftop pieces while its layer index reads STREETS.
TEST_F(EndlessRun, BuyingASpotRewardFindsItsPieceInWhicheverTierHoldsIt) {
    engine::LogCapture log;
    game().CareerManager->CurrentCityIndex = 0;
    CUnlock reward(CUnlock::UNLOCK_ENDLESSPIECE, "");
    reward.Id = "endless_Rooftops_T3_0-2_Locked";
    reward.TierIndex = 2;
    endless().UnlockSpotReward(reward);
    const auto& tier = endless().data->PiecePrefabLayers[M::ROOFTOPS].Tiers[2];
    // A bought piece joins the end of the NORMAL pool and leaves the locked list, so it can be
    // drawn from now on.
    EXPECT_EQ(tier.Types[M::NORMAL].back(), reward.Id);
    EXPECT_EQ(tier.LockedPieces.size(), 14u);
    EXPECT_FALSE(log.Contains("no locked endless piece"));

    game().CareerManager->CurrentCityIndex = 1;
    reward.Id = "endless_Streets_T2_1-8_Locked";
    reward.TierIndex = 1;
    endless().UnlockSpotReward(reward);
    EXPECT_EQ(endless().data->PiecePrefabLayers[M::STREETS].Tiers[1].Types[M::NORMAL].back(),
              reward.Id);
    // The first purchase took the piece off the locked list, so this search finds nothing and logs
    // it. The capture spans the whole test, so a count of 1 also shows that the first purchase was
    // silent.
    endless().UnlockSpotReward(reward);
    EXPECT_EQ(log.Count("no locked endless piece: endless_Streets_T2_1-8_Locked"), 1)
        << "bought twice";
}

}  // namespace
