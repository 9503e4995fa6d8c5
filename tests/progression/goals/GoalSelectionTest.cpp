/*
 * Checks how goals are priced, drawn, carried through a run, written back and bought. Pools are
 * filtered by progression and save flags into candidates, and draws from these fill the endless
 * goals. Starting a run copies the endless goals, or the goals of the career spot's tier, into the
 * active list; ending it writes them back and updates the save. Mode, continue context and menu
 * state are shared through the game and must be set before a run begins. The last test boots two
 * games on one data directory to follow a finished goal through the save file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/CInventoryManager.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/goals/GoalRig.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::CGame;
using zandrel::CGoal;
using zandrel::CGoalType;
using zandrel::CGoalTypePool;
using zandrel::CMenuManager;
using K = zandrel::CGoalKeywords;

class GoalSelection : public zandrel::testing::GoalRig {
protected:
    // Both ends of the range are equal, so the random draw has one possible result and tests can
    // expect exact numbers.
    static CGoalType Template(K::eGoalType type, float times = 1.0f) {
        CGoalType t;
        t.GoalType = type;
        t.TimesRange = {times, times};
        return t;
    }
    // Endless progression p (%) from the tokens it is counted in.
    void Progression(int p) {
        // Rounds up, since progression is cut to a whole percent. For 33 the sum is 61149 / 100 =
        // 611 tokens, which is 33.03 % of 1850; 610 would be 32.97 % and read as 32.
        save().TotalEndlessChecks = (p * 1850 + 99) / 100;
        ASSERT_EQ(game().EndlessManager->GetEndlessProgression(), p);
    }
    // One pool that spans all progressions, so these templates are the only candidates wherever
    // the player stands.
    void Pools(std::vector<CGoalType> templates) {
        CGoalTypePool pool;
        pool.LevelRange = {0.0f, 100.0f};
        pool.GoalTypes = std::move(templates);
        goals().EndlessGoalTypePools = {pool};
    }
    // A career city with one spot whose tiers hold these goals and run times.
    void CareerSpot(std::vector<CGoal> tierGoals, int tier = 1) {
        zandrel::CCareerManager& career = *game().CareerManager;
        // Replaces the cities loaded at boot, so index 0 is the spot built here.
        career.Cities.assign(1, {});
        career.Cities[0].Spots.assign(1, {});
        career.Cities[0].Spots[0].LevelName = "GoalSpot";
        career.Cities[0].Spots[0].GoalTier = tier;
        career.Cities[0].Spots[0].GoalSkipCost = 3;
        // The entry has to exist before it is looked up: the spot keeps a pointer to it, and what
        // is bought there lands in the save.
        save().Spots.TryAdd("GoalSpot", {});
        career.Cities[0].Spots[0].SaveSpot = save().Spots.Find("GoalSpot");
        career.CurrentCityIndex = 0;
        career.CurrentSpotIndex = 0;
        goals().CareerGoals.assign(1, {});
        goals().CareerGoals[0].SpotGoals.assign(1, {});
        zandrel::CSpotGoals& spot = goals().CareerGoals[0].SpotGoals[0];
        // One limit per tier, counted from 0: the default tier 1 gets 45 seconds.
        spot.TimeLimit = {30.0f, 45.0f, 60.0f};
        for (int i = 0; i < static_cast<int>(tierGoals.size()); ++i)
            tierGoals[i].Index = i;
        // The goals are held twice, as the spot's full list and under the tier. Both copies are
        // taken after the numbering, so their indexes agree.
        spot.Goals = tierGoals;
        spot.GoalTiers[tier] = tierGoals;
        game().SetGameMode(CGame::MODE_CAREER);
    }
    // Context and menu are set first because the run set-up reads them to decide what to keep and
    // how to draw.
    void BeginRun(CGame::eContinueContext context,
                  CMenuManager::eMenuState menu = CMenuManager::MENU_HUD) {
        game().SetContinueContext(context);
        menus().SetState(menu);
        goals().OnBeginRun();
    }
};

TEST_F(GoalSelection, PricesFollowTheProgression) {
    struct Case {
        int p, regen, costIndex;
    };
    // The regeneration prices fit 200 + 18 per percent, taken to a hundred: 33 % gives 794, so
    // 800. The cost index is the percent divided by 10 and cut, so 9 % is still 0, and 100 % is
    // held at 9.
    const Case cases[] = {{0, 200, 0},    {50, 1100, 5}, {33, 800, 3},
                          {100, 2000, 9}, {9, 400, 0},   {10, 400, 1}};
    game().SetGameMode(CGame::MODE_ENDLESS);
    for (const Case& c : cases) {
        Progression(c.p);
        EXPECT_EQ(goals().GetRegenCost(), c.regen) << c.p;
        EXPECT_EQ(goals().GetPurchaseCost(), game().EndlessManager->GetGoalCost(c.costIndex))
            << c.p;
    }
    // Building the spot also switches the game to career mode, which changes where the price comes
    // from.
    CareerSpot({Goal(K::GOAL_BAIL)});
    EXPECT_EQ(goals().GetPurchaseCost(), 3) << "a career goal costs its spot's skip price";
}

// Both roundings go to the next step strictly above, a round draw included.
TEST_F(GoalSelection, DrawnNumbersRoundUpStrictly) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    // On the entry screen no run score is added, so the amounts below depend on the template
    // alone.
    menus().SetState(CMenuManager::MENU_ENTRY);
    // Coins go up in steps of 5: 10 and 12 both become 15, and 15 becomes 20. A trick count of 12
    // is not rounded.
    EXPECT_EQ(goals().makeEndlessGoal(Template(K::GOAL_FINDCOINS, 10)).Times, 15);
    EXPECT_EQ(goals().makeEndlessGoal(Template(K::GOAL_FINDCOINS, 12)).Times, 15);
    EXPECT_EQ(goals().makeEndlessGoal(Template(K::GOAL_FINDCOINS, 15)).Times, 20);
    EXPECT_EQ(goals().makeEndlessGoal(Template(K::GOAL_TRICK, 12)).Times, 12);
    CGoalType score = Template(K::GOAL_SCORE);
    score.AmountRange = {1000, 1000};
    // 1000 is already on a step of 100 and still moves to 1100.
    EXPECT_EQ(goals().makeEndlessGoal(score).Amount, 1100);
    // The template has no amount, so the same rounding lifts 0 to 100.
    EXPECT_EQ(goals().makeEndlessGoal(Template(K::GOAL_BAIL)).Amount, 100)
        << "every endless goal carries an amount";
    CGoalType jump = Template(K::GOAL_JUMP);
    // Both bounds cut to 2, which leaves one possible height.
    jump.HeightRange = {2.7f, 2.9f};
    jump.TimeRange = {0.0f, 5.0f};
    const CGoal made = goals().makeEndlessGoal(jump);
    EXPECT_EQ(made.Height, 2) << "bounds are cut to whole numbers";
    EXPECT_EQ(made.Time, 0) << "a lower bound of 0 is no range";
    EXPECT_EQ(made.Distance, 0);

    // During a run the score goal adds the combo in progress and the banked score
    // (the run's HUD clears the scorer as it opens).
    menus().SetState(CMenuManager::MENU_HUD);
    zandrel::CSkaterActionManager& tricks = *game().SkaterActionManager;
    // Two tricks leave a combo open, so there is a running score to add.
    tricks.DoAction(zandrel::CSkaterActionManager::ACTION_KICKFLIP);
    tricks.DoAction(zandrel::CSkaterActionManager::ACTION_HEELFLIP);
    const zandrel::CScoreManager& scorer = *game().ScoreManager;
    const int running = scorer.BaseScore() * scorer.Multiplier() + scorer.Score();
    // With nothing scored, the check below would only repeat the entry screen's result.
    ASSERT_GT(running, 0);
    // The template's amount is rounded to 1100 before the running score joins it, and the sum is
    // rounded again. With 250 running, 1350 loses its 50 and gains 100: 1400.
    const int expected = (running + 1100) - (running + 1100) % 100 + 100;
    EXPECT_EQ(goals().makeEndlessGoal(score).Amount, expected);
}

TEST_F(GoalSelection, ASetHoldsEachTemplateOnceAndOneSpecialAtMost) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    std::vector<CGoalType> templates = {Template(K::GOAL_USEDRINK), Template(K::GOAL_BUYGOAL),
                                        Template(K::GOAL_USEPERK), Template(K::GOAL_BAIL, 1),
                                        Template(K::GOAL_BAIL, 2)};
    // Three special templates and two plain ones for a set of three goals.
    Pools(templates);
    // Repeated because each set is drawn at random and a single one could pass by luck.
    for (int draw = 0; draw < 60; ++draw) {
        goals().SetEndlessGoals();
        ASSERT_EQ(goals().EndlessGoals.size(), 3u);
        int specials = 0;
        // Type and count together identify a template here: the two bail goals differ only in
        // their count of 1 or 2.
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 3; ++i) {
            const CGoal& goal = goals().EndlessGoals[i];
            EXPECT_EQ(goal.Index, i);
            specials += K::IsSpecialGoalType(goal.GoalType) ? 1 : 0;
            EXPECT_TRUE(seen.insert({goal.GoalType, goal.Times}).second) << "a template twice";
        }
        EXPECT_EQ(specials, 1) << "two bail templates leave room for one special only";
    }

    // Once done, a special kind is never drawn again; all letters in, no daily goal.
    save().CompletedUsePerk = true;
    save().CompletedBuyGoal = true;
    game().RewardManager->LetterIndex = 5;
    Pools({Template(K::GOAL_USEPERK), Template(K::GOAL_BUYGOAL), Template(K::GOAL_USEDRINK),
           Template(K::GOAL_DODAILYCHALLENGE), Template(K::GOAL_BAIL)});
    // Runs the filter alone, so the candidates can be read in pool order before a draw is made
    // from them.
    goals().getEndlessGoalTypesForPlayerLevel();
    ASSERT_EQ(goals().newGoalTypes.size(), 2u);
    EXPECT_EQ(goals().newGoalTypes[0].GoalType, K::GOAL_USEDRINK);
    EXPECT_EQ(goals().newGoalTypes[1].GoalType, K::GOAL_BAIL);
    goals().SetEndlessGoals();
    EXPECT_EQ(goals().EndlessGoals.size(), 2u) << "too few templates leave a slot empty";

    // No pool for the progression: no candidates, the pool index stays.
    goals().EndlessGoalTypePools[0].LevelRange = {60.0f, 100.0f};
    // 20 % lies below the pool's new lower bound of 60, so no pool fits.
    Progression(20);
    goals().SetEndlessGoals();
    EXPECT_TRUE(goals().EndlessGoals.empty());
    EXPECT_EQ(goals().EndlessGoalTier(), 0);
}

// What a set-up keeps depends on how the run goes on.
TEST_F(GoalSelection, RunSetUpKeepsProgressByContext) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    // An empty pool gives nothing to draw, so the three goals can only be the ones set here.
    Pools({});
    CGoal run = Goal(K::GOAL_BAIL, 5);
    run.InOneRun = true;
    CGoal combo = Goal(K::GOAL_FINDCOINS, 5);
    combo.InOneCombo = true;
    CGoal lasting = Goal(K::GOAL_GAP, 5);
    struct Case {
        CGame::eContinueContext context;
        int run, combo, lasting;
    };
    // NONE and RETRY start afresh and clear the one-run goal. A drink, an advert or the rewards
    // carry on the same run and keep it. The combo goal is cleared in all five cases, the unbound
    // goal in none.
    const Case cases[] = {{CGame::NONE, 0, 0, 2},
                          {CGame::RETRY, 0, 0, 2},
                          {CGame::DRINK, 2, 0, 2},
                          {CGame::AD, 2, 0, 2},
                          {CGame::GETREWARDS, 2, 0, 2}};
    for (const Case& c : cases) {
        goals().EndlessGoals = {run, combo, lasting};
        // By reference, so the progress lands in the stored goals and the set-up has something to
        // keep or clear.
        for (CGoal& goal : goals().EndlessGoals)
            goal.CurrentTimes = 2;
        // Both counters start above 0 so that a reset can be seen: the first is cleared in every
        // case, the second only when the run starts afresh.
        goals().goalsCompletedThisRun = 4;
        goals().goalsCompletedThisEntireRun = 4;
        BeginRun(c.context);
        ASSERT_EQ(goals().activeGoals.size(), 3u);
        EXPECT_EQ(active(0).CurrentTimes, c.run) << c.context;
        EXPECT_EQ(active(1).CurrentTimes, c.combo) << c.context;
        EXPECT_EQ(active(2).CurrentTimes, c.lasting) << c.context;
        EXPECT_EQ(goals().goalsCompletedThisRun, 0);
        const bool kept = c.context != CGame::NONE && c.context != CGame::RETRY;
        EXPECT_EQ(goals().goalsCompletedThisEntireRun, kept ? 4 : 0) << c.context;
    }
}

TEST_F(GoalSelection, StaleEndlessGoalsAreReplacedWithoutRepeatingTheOpenOnes) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    CGoalType grindCount = Template(K::GOAL_TRICK);
    grindCount.TrickName = "any";
    grindCount.TrickType = K::TRICK_GRIND;
    CGoalType grindDistance = grindCount;
    grindDistance.DistanceRange = {5, 5};
    // Only a trick template that differs from the open one in both distance and time stays.
    CGoalType grindDistanceTimed = grindDistance;
    // The open grind goal has neither distance nor time. The first grind template matches it in
    // both, the second still in time; only this one differs in both.
    grindDistanceTimed.TimeRange = {2, 2};
    Pools({Template(K::GOAL_BAIL), grindCount, grindDistance, grindDistanceTimed,
           Template(K::GOAL_USEPERK)});
    CGoal done = Goal(K::GOAL_COMBO);
    done.Completed = true;
    CGoal grinds = Trick("any", K::TRICK_GRIND, 3);
    // Only the first slot is finished and needs a replacement; the other two are open and must not
    // be repeated.
    goals().EndlessGoals = {done, Goal(K::GOAL_BAIL, 2), grinds};
    BeginRun(CGame::GETREWARDS);
    // The bail and the grinds repeat open goals, the perk is no goal after the rewards.
    ASSERT_EQ(goals().activeGoals.size(), 3u);
    // One candidate survives the filters, so the random draw has a certain result.
    EXPECT_EQ(active(0).GoalType, K::GOAL_TRICK);
    EXPECT_EQ(active(0).Distance, 5);
    EXPECT_EQ(active(0).Time, 2);
    // The new goal takes over the slot number of the one it replaces.
    EXPECT_EQ(active(0).Index, 0);
    EXPECT_FALSE(active(0).Completed);
    EXPECT_EQ(goals().EndlessGoals[0].Distance, 5) << "the replacement is the endless goal";

    // A score goal drawn in a run goes stale on the entry screens, and may be drawn again.
    Pools({[] {
        CGoalType t = Template(K::GOAL_SCORE);
        t.AmountRange = {500, 500};
        return t;
    }()});
    CGoal score = Goal(K::GOAL_SCORE);
    // An amount the template cannot give, so a kept goal and a new one are easy to tell apart.
    score.Amount = 99900;
    goals().EndlessGoals = {score};
    BeginRun(CGame::NONE, CMenuManager::MENU_ENTRY);
    // 500 is raised to the next hundred, and no run score is added on the entry screen.
    EXPECT_EQ(active(0).Amount, 600);

    // Nothing left to draw: a completed goal stays in its slot.
    goals().EndlessGoalTypePools.clear();
    goals().EndlessGoals = {done};
    BeginRun(CGame::NONE);
    EXPECT_TRUE(active(0).Completed);
}

TEST_F(GoalSelection, TheCareerTimerKeepsItsTimeOnlyForADrinkOrAnAdvert) {
    CareerSpot({Goal(K::GOAL_BAIL), Goal(K::GOAL_COMBO), Goal(K::GOAL_GAP)});
    // The rewards context starts the clock again at 45 seconds, although it keeps one-run progress
    // in endless mode; the two rules are separate.
    for (auto [context, after] :
         {std::pair{CGame::DRINK, 7.0f}, std::pair{CGame::AD, 7.0f}, std::pair{CGame::RETRY, 45.0f},
          std::pair{CGame::NONE, 45.0f}, std::pair{CGame::GETREWARDS, 45.0f}}) {
        // Set again in each pass, because the pass before may have left 45 on the clock.
        game().SetTimeRemaining(7.0f);
        BeginRun(context);
        EXPECT_EQ(game().TimeRemaining(), after) << context;
        EXPECT_EQ(goals().activeGoals.size(), 3u);
    }
    // An index of -1 stands for no city and no spot: the run gets its own 60 seconds and no goals.
    game().CareerManager->CurrentCityIndex = -1;
    game().CareerManager->CurrentSpotIndex = -1;
    BeginRun(CGame::NONE);
    EXPECT_EQ(game().TimeRemaining(), 60.0f) << "a practice run";
    EXPECT_TRUE(goals().activeGoals.empty());

    // A spot the career holds no goals for leaves the run without goals, logged.
    game().CareerManager->CurrentCityIndex = 0;
    game().CareerManager->CurrentSpotIndex = 0;
    // The indexes are valid again but nothing is stored behind them, so the lookup has to notice
    // the empty list.
    goals().CareerGoals.clear();
    game().SetTimeRemaining(7.0f);
    BeginRun(CGame::NONE);
    EXPECT_TRUE(goals().activeGoals.empty());
    // The set-up stops before it touches the clock, so the 7 seconds remain.
    EXPECT_EQ(game().TimeRemaining(), 7.0f);
    EXPECT_TRUE(Logged("Goals: no career goals for city 0 spot 0 tier 1"));
}

TEST_F(GoalSelection, TheCareerRunEndWritesBackAndCountsChecks) {
    CareerSpot({Goal(K::GOAL_BAIL), Goal(K::GOAL_COMBO), Goal(K::GOAL_GAP)});
    BeginRun(CGame::NONE);
    const int checks = save().CareerChecks;
    const int total = save().TotalCareerChecks;
    // The goal asks for one bail, so a single call completes it. The second goal is left open on
    // purpose.
    goals().OnBail();
    goals().forceCompleteGoal(active(2), 2);
    game().SetContinueContext(CGame::NONE);
    goals().OnEndRun();
    // The results go to the tier's copy of the goals, so that is where they are read.
    const auto& tier = goals().CareerGoals[0].SpotGoals[0].GoalTiers[1];
    EXPECT_TRUE(tier[0].Completed);
    EXPECT_FALSE(tier[1].Completed);
    EXPECT_TRUE(tier[2].Completed);
    // Holds the goals' indexes within the spot, without the unfinished 1.
    EXPECT_EQ(goals().GoalIndexesCompletedThisRun, (std::vector<int>{0, 2}));
    EXPECT_EQ(save().CareerChecks, checks + 2);
    EXPECT_EQ(save().TotalCareerChecks, total + 2);
    const auto& unlocks = game().CareerManager->UnlocksUnlockedThisRun();
    // Fatal because taking the last element of an empty list is undefined.
    ASSERT_FALSE(unlocks.empty());
    EXPECT_EQ(unlocks.back()->UnlockType, zandrel::CUnlock::UNLOCK_BEATCAREERGOALS);
    // One entry sums up the run: its text carries the number of goals completed.
    EXPECT_EQ(unlocks.back()->Text, "+2!");
    EXPECT_EQ(goals().goalsCompletedThisEntireRun, 2) << "a bought career goal counts";
}

TEST_F(GoalSelection, TheWriteBackNeverWritesPastEitherList) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    goals().EndlessGoals = {Goal(K::GOAL_BAIL), Goal(K::GOAL_USEPERK)};
    CGoal perk = Goal(K::GOAL_USEPERK);
    perk.Completed = true;
    // Three active goals against two stored ones: the first two are written back by position and
    // the third is dropped with a log line.
    Active({Goal(K::GOAL_BAIL), perk, Goal(K::GOAL_GAP)});
    goals().saveUpdatedGoals();
    EXPECT_EQ(goals().EndlessGoals.size(), 2u);
    EXPECT_TRUE(goals().EndlessGoals[1].Completed);
    // Writing back a finished perk goal also sets the save flag that keeps the kind out of later
    // draws.
    EXPECT_TRUE(save().CompletedUsePerk);
    EXPECT_TRUE(Logged("Goals: 3 run goals to write back into 2"));

    // Now the active list is the shorter one, so only the first stored goal is overwritten.
    Active({Goal(K::GOAL_COMBO)});
    goals().saveUpdatedGoals();
    EXPECT_EQ(goals().EndlessGoals[0].GoalType, K::GOAL_COMBO);
    EXPECT_EQ(goals().EndlessGoals[1].GoalType, K::GOAL_USEPERK) << "the rest stays";
}

TEST_F(GoalSelection, BuyingAGoal) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    CGoal done = Goal(K::GOAL_GAP);
    done.Completed = true;
    Active({Goal(K::GOAL_BAIL, 3), done, Goal(K::GOAL_BUYGOAL, 2)});
    // The inventory and the save each hold a drink count; both are set so that they agree before
    // the purchase.
    game().InventoryManager->drinks = save().Drinks = 5;
    // -1 and 3 lie just outside the three active goals; both must be refused before the list is
    // read.
    EXPECT_FALSE(goals().TryBuyGoal(-1, 1));
    EXPECT_FALSE(goals().TryBuyGoal(3, 1));
    EXPECT_TRUE(Logged("Goals: no active goal 3 to buy"));
    // Counts how often a menu sound was played, by its name in the call trace.
    auto sounds = [this](zandrel::CSoundManager::eMenuSound menuSound) {
        return g.trace()
            .Matching("CSoundManager::PlayMenuSound(" +
                      std::string(zandrel::CSoundManager::NameOf(menuSound)) + ")")
            .size();
    };
    // The refusals above may have left sounds in the trace; the counts below start from here.
    g.trace().Clear();
    EXPECT_FALSE(goals().TryBuyGoal(1, 1)) << "a completed goal";
    EXPECT_EQ(sounds(zandrel::CSoundManager::BTN_DENY), 1u) << "refused with the deny sound";
    // The price of 6 is above the 5 drinks held, so nothing is taken.
    EXPECT_FALSE(goals().TryBuyGoal(0, 6)) << "too few drinks";
    EXPECT_EQ(save().Drinks, 5);
    EXPECT_EQ(sounds(zandrel::CSoundManager::BUY_WITHDRINKS), 0u);
    // 5 drinks less the price of 4 leaves 1. The purchase has a sound of its own and does not play
    // the accept sound as well.
    ASSERT_TRUE(goals().TryBuyGoal(0, 4));
    EXPECT_EQ(sounds(zandrel::CSoundManager::BUY_WITHDRINKS), 1u);
    EXPECT_EQ(sounds(zandrel::CSoundManager::BTN_ACCEPT), 0u);
    EXPECT_EQ(save().Drinks, 1);
    EXPECT_TRUE(active(0).Purchased);
    EXPECT_TRUE(active(0).Completed);
    // Buying fills the count up to the goal's target of 3.
    EXPECT_EQ(active(0).CurrentTimes, 3);
    EXPECT_EQ(active(2).CurrentTimes, 1) << "the buy-goal goal counts the purchase";
    EXPECT_TRUE(game().adRules.purchasedGoal);
    // Only the bought goal is complete: the buy-goal goal stands at 1 of 2.
    EXPECT_EQ(goals().goalsCompletedThisRun, 1);
    // In endless mode a purchase counts for this run but not for the entire run, unlike the career
    // goal completed by force in the earlier test.
    EXPECT_EQ(goals().goalsCompletedThisEntireRun, 0) << "a bought endless goal";

    CareerSpot({Goal(K::GOAL_BAIL), Goal(K::GOAL_COMBO), Goal(K::GOAL_GAP)});
    BeginRun(CGame::NONE);
    game().InventoryManager->drinks = save().Drinks = 5;
    ASSERT_TRUE(goals().TryBuyGoal(2, 3));
    const std::vector<bool>& bought =
        game().CareerManager->Cities[0].Spots[0].SaveSpot->PurchasedGoals;
    // The new save entry starts with no purchases; buying index 2 extends the list to three, with
    // false for the goals that were not bought.
    EXPECT_EQ(bought, (std::vector<bool>{false, false, true})) << "a short list grows";
}

}  // namespace

namespace {

using zandrel::testing::GameWorld;

// A completed one-time goal reaches the save file and stays done at the next launch.
TEST(GoalSave, AOneTimeGoalDoneIsSavedAndNeverDrawnAgain) {
    // Declared before both worlds, so the directory outlives them and the second boot finds what
    // the first one saved.
    const zandrel::testing::TempDir data;
    GameWorld::Setup setup;
    setup.world.dataDir = data.path();
    int coins = 0;
    {
        // This world ends with the block, so the second boot has to get its state from the files.
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        CGame& game = g.game();
        zandrel::CGoalManager& goals = *game.GoalManager;
        game.SetGameMode(CGame::MODE_ENDLESS);
        CGoal perk;
        perk.GoalType = K::GOAL_USEPERK;
        perk.Times = 1;
        // Puts the perk goal in place directly, so the test does not depend on a random draw to
        // get one.
        goals.EndlessGoals = {perk};
        game.SetContinueContext(CGame::NONE);
        goals.OnBeginRun();
        goals.OnUsePerk();
        // The goal is completed during the run, but the write-back at its end is what sets the
        // flag; saving has to come after it.
        goals.OnEndRun();
        // Read after the run has ended, so the number includes any coins the run end itself
        // changed.
        coins = game.SaveManager->Save->Coins;
        game.SaveManager->SaveGame();
    }
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    const zandrel::CSave& save = *g.game().SaveManager->Save;
    EXPECT_TRUE(save.CompletedUsePerk);
    // The other one-time flag must stay off, which shows that finishing the perk goal sets only
    // its own.
    EXPECT_FALSE(save.CompletedBuyGoal);
    EXPECT_EQ(save.Coins, coins);
    // The first pool holds a perk goal; it is left out of the draw now.
    zandrel::CGoalManager& goals = *g.game().GoalManager;
    goals.getEndlessGoalTypesForPlayerLevel();
    // Without candidates the loop below would pass without checking anything.
    ASSERT_FALSE(goals.newGoalTypes.empty());
    for (const auto& t : goals.newGoalTypes)
        EXPECT_NE(t.GoalType, K::GOAL_USEPERK);
}

}  // namespace
