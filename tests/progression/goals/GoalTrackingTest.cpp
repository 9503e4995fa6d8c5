/*
 * Feeds gameplay events straight into the goal manager and checks the progress kept in the active
 * goals. A test installs its list with Active, reads it back by position with active(i), and calls
 * the handlers that a trick, landing, balance, grab or gap passage would trigger. Several handlers
 * look up what the skater is doing, so the current action, position, direction or state has to be
 * set before the call. Progress carries over between the steps of a test, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/goals/GoalRig.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "world/level/CTriggerGap.h"

namespace {

using zandrel::CGame;
using zandrel::CGoal;
using zandrel::CSkater;
using zandrel::CTriggerGap;
using A = zandrel::CSkaterActionManager;

// Starts every test in endless mode; a test that needs career mode switches after this set-up has
// run.
class GoalTracking : public zandrel::testing::GoalRig {
protected:
    void SetUp() override {
        GoalRig::SetUp();
        game().SetGameMode(CGame::MODE_ENDLESS);
    }
    A& tricks() { return *game().SkaterActionManager; }
    CSkater& skater() { return *game().skater; }
    void MoveTo(float x) { skater().transform().SetPosition({x, 0.0f, 0.0f}); }

    // The two ends of one gap, left and right.
    CTriggerGap& End(const char* name, CTriggerGap::eSide side) {
        // OtherSide is not set here: the caller has to link the two ends to each other before
        // passing them to OnEnterGap.
        CTriggerGap& end = g->CreateObject(name).AddComponent<CTriggerGap>();
        end.Side = side;
        end.Name = "Test Gap";
        return end;
    }
};

TEST_F(GoalTracking, TricksCountByNameInAnyCaseOrByFamily) {
    Active({Trick("kickFLIP", K::TRICK_FLIPTRICK, 3), Trick("any", K::TRICK_SPIN, 5),
            Trick("any", K::TRICK_SPECIALFLIP), Goal(K::GOAL_NONE), Trick("540", K::TRICK_SPIN)});
    // The kickflip and its air version are separate actions with one display name, so the named
    // goal counts both. The heelflip is in the flip family too but has another name, which leaves
    // the count at 2 of 3.
    goals().OnTrick(tricks().GetAction(A::ACTION_KICKFLIP));
    goals().OnTrick(tricks().GetAction(A::ACTION_KICKFLIP_AIR));
    goals().OnTrick(tricks().GetAction(A::ACTION_HEELFLIP));
    EXPECT_EQ(active(0).CurrentTimes, 2) << "both rows share the display name";
    // Each stage counts as one spin, so the family goal reaches 3 of 5, while the goal named 540
    // is met by the last stage alone.
    for (int spin : {180, 360, 540})
        goals().OnTrick(tricks().GetSpinAction(spin));
    EXPECT_EQ(active(1).CurrentTimes, 3);
    EXPECT_TRUE(active(4).Completed) << "the 540 stage counts for a 540 goal";
    EXPECT_EQ(active(2).CurrentTimes, 0) << "special families never count";
    EXPECT_EQ(active(3).CurrentTimes, 0);

    // Past Times an objective stays at Times; a completed goal only logs.
    CGoal waiting = Goal(K::GOAL_BAIL, 1);
    // AndFinish holds completion back: the first bail brings the count to 1 of 1, the second
    // leaves it there, and the goal stays open.
    waiting.AndFinish = true;
    Active({waiting, Goal(K::GOAL_BAIL, 1)});
    goals().OnBail();
    goals().OnBail();
    EXPECT_EQ(active(0).CurrentTimes, 1);
    EXPECT_FALSE(active(0).Completed) << "it waits for the finish line";
    EXPECT_TRUE(active(1).Completed);
    // The expected log line contains the Description, so the text has to be in place before the
    // call.
    active(1).Description = "Bail";
    goals().forceCompleteGoal(active(1), 1);
    EXPECT_TRUE(Logged("Bail ALREADY COMPLETE"));
}

TEST_F(GoalTracking, JumpsCountByWholeMetres) {
    CGoal high = Goal(K::GOAL_JUMP, 2);
    high.Height = 5;
    CGoal far = Goal(K::GOAL_JUMP, 2);
    far.Distance = 10;
    far.InOneJump = true;
    Active({high, far});
    // Heights are cut to whole metres, not rounded: 4.99 counts as 4 and misses the 5 m goal,
    // while 5.9 counts as 5 and meets it.
    goals().OnApex(4.99f);
    EXPECT_EQ(active(0).CurrentTimes, 0);
    goals().OnApex(5.9f);
    EXPECT_EQ(active(0).CurrentTimes, 1);
    // 10.5 m is far enough for one of the two jumps, but InOneJump wipes the count at the same
    // landing, so 0 is left.
    goals().OnEndJump(10.5f);
    EXPECT_EQ(active(1).CurrentTimes, 0) << "in one jump: the landing starts it again";
    // With one jump needed, the next landing completes the goal. Exactly 10.0 m is enough, and the
    // count still goes back to 0 afterwards.
    active(1).Times = 1;
    goals().OnEndJump(10.0f);
    EXPECT_TRUE(active(1).Completed);
    EXPECT_EQ(active(1).CurrentTimes, 0) << "also when that landing completed it";
}

TEST_F(GoalTracking, AScoreGoalCountsAtTheLandingThatReachesIt) {
    // The amounts given to these first two goals are provisional; they are replaced below once the
    // points of the open combo are known.
    CGoal score = Goal(K::GOAL_SCORE);
    score.Amount = 300;
    CGoal combo = Goal(K::GOAL_COMBO);
    combo.Amount = 1000;
    CGoal inCombo = Trick("any", K::TRICK_FLIPTRICK, 5);
    inCombo.InOneCombo = true;
    Active({score, combo, inCombo});
    // DoAction runs the tricks through the action manager, so they build the score as well as
    // reaching the goals. The two flips bring the in-combo goal to 2 of 5.
    tricks().DoAction(A::ACTION_KICKFLIP);
    tricks().DoAction(A::ACTION_HEELFLIP);
    // Exactly the combo's points: reaching the amount is enough.
    const int points = game().ScoreManager->BaseScore() * game().ScoreManager->Multiplier();
    ASSERT_GT(points, 0);
    // Landing adds points to the banked score, which then equals this amount exactly. The combo
    // goal asks for one point more than the combo is worth, so the same landing has to leave it
    // open.
    active(0).Amount = game().ScoreManager->Score() + points;
    active(1).Amount = points + 1;
    EXPECT_FALSE(active(0).Completed) << "not while the combo is open";
    EXPECT_EQ(active(2).CurrentTimes, 2);
    game().ScoreManager->Land();
    EXPECT_TRUE(active(0).Completed);
    EXPECT_FALSE(active(1).Completed) << "a smaller combo";
    EXPECT_EQ(active(2).CurrentTimes, 0) << "in one combo: banking starts it again";
}

TEST_F(GoalTracking, BalancesAddUpTheMetresAlongX) {
    CGoal once = Trick("any", K::TRICK_MANUAL, 2);
    once.Distance = 5;
    once.InOneBalance = true;
    CGoal total = Trick("any", K::TRICK_GRINDORSLIDE);
    total.Distance = 5;
    CGoal named = Trick("Manual", K::TRICK_MANUAL);
    named.Distance = 3;
    Active({once, total, named});
    // Plays one balance of the given action along x. The action and the start position are set
    // before OnBeginBalance, so that distance is measured from there and a jump between two
    // balances adds nothing.
    auto balance = [&](A::eSkaterAction action, float from, float to) {
        tricks().currentSkaterActionEnum = action;
        MoveTo(from);
        goals().OnBeginBalance();
        // Half-metre steps: 0 to 3.5 gives eight updates, the first of them without movement. The
        // small margin keeps the step that lands on the end point inside the loop.
        for (float x = from; x <= to + 1e-4f; x += 0.5f) {
            MoveTo(x);
            goals().OnUpdateBalance();
        }
    };
    balance(A::ACTION_MANUAL, 0.0f, 3.5f);
    EXPECT_NEAR(active(0).BalanceDistance, 3.5f, 1e-4f);
    // The whole metres are cut, not rounded, so 3.5 m shows as (3) in the description. A completed
    // goal shows its plain description.
    EXPECT_EQ(active(0).IntBalanceDistance, 3);
    EXPECT_EQ(zandrel::CGoalManager::GetGoalDescription(active(0)), active(0).Description + " (3)");
    EXPECT_TRUE(active(2).Completed) << "a named manual, 3 m";
    EXPECT_EQ(zandrel::CGoalManager::GetGoalDescription(active(2)), active(2).Description);
    EXPECT_EQ(active(1).BalanceDistance, 0.0f) << "a manual is no grind";
    goals().OnEnterAir();
    EXPECT_EQ(active(0).BalanceDistance, 0.0f) << "in one balance: leaving the ground loses it";

    // The grinds add 3 m, then 1.5 m, which makes 4.5 of 5; the last half metre completes the
    // goal. The 7 m between the first two are not counted.
    balance(A::ACTION_5050, 10.0f, 13.0f);
    goals().OnEnterAir();
    balance(A::ACTION_BSBOARDSLIDE, 20.0f, 21.5f);
    EXPECT_NEAR(active(1).BalanceDistance, 4.5f, 1e-4f) << "without in-one flags it adds up";
    balance(A::ACTION_5050, 30.0f, 30.5f);
    EXPECT_TRUE(active(1).Completed);

    // 5 m meets one of the two objectives, so the count becomes 1 and the distance starts over.
    balance(A::ACTION_MANUAL, 40.0f, 45.0f);
    EXPECT_EQ(active(0).CurrentTimes, 1);
    EXPECT_EQ(active(0).BalanceDistance, 0.0f) << "an objective starts from zero";
    balance(A::ACTION_MANUAL, 40.0f, 42.0f);
    // The nose manual starts where the manual ended, without OnEnterAir between them.
    // OnBeginBalance alone has to drop the first 2 m, or the goal would read 4.
    balance(A::ACTION_NOSEMANUAL, 42.0f, 44.0f);
    EXPECT_NEAR(active(0).BalanceDistance, 2.0f, 1e-4f) << "a new balance starts it again";
}

TEST_F(GoalTracking, GrabsCountHeldSeconds) {
    CGoal twice = Trick("any", K::TRICK_GRAB, 2);
    twice.Time = 3;
    CGoal once = Trick("Indy Grab", K::TRICK_GRAB);
    once.Time = 2;
    once.InOneGrab = true;
    Active({twice, once});
    // Rounding guards the step count: a quotient just under a whole number would lose a step if it
    // were cut.
    const int stepsPerSecond = static_cast<int>(std::lround(1.0 / g->clock().fixedDeltaTime()));
    tricks().currentSkaterActionEnum = A::ACTION_INDY;
    goals().OnBeginGrab();
    for (int i = 0; i < stepsPerSecond; ++i)
        goals().OnUpdateGrab();
    // The melon belongs to the grab family but not to the goal named Indy Grab, so beginning it
    // leaves that goal's first second in place.
    tricks().currentSkaterActionEnum = A::ACTION_MELON;
    goals().OnBeginGrab();
    EXPECT_NEAR(active(1).GrabTime, 1.0f, 0.05f) << "another grab leaves a named goal alone";
    tricks().currentSkaterActionEnum = A::ACTION_INDY;
    goals().OnBeginGrab();
    EXPECT_EQ(active(1).GrabTime, 0.0f) << "its own grab starts it again";
    // The goal for any grab still has its first second, so two more make 3 s and one objective.
    // The two extra steps absorb rounding in the summed time.
    for (int i = 0; i < stepsPerSecond * 2 + 2; ++i)
        goals().OnUpdateGrab();
    EXPECT_EQ(active(0).CurrentTimes, 1) << "3 s: one objective";
    EXPECT_LT(active(0).GrabTime, 0.1f) << "each objective starts from zero";
    EXPECT_TRUE(active(1).Completed);
    for (int i = 0; i < stepsPerSecond * 3 + 2; ++i)
        goals().OnUpdateGrab();
    EXPECT_TRUE(active(0).Completed);
}

// Entry side x direction x required state: which passages open, clear or drop the gap.
TEST_F(GoalTracking, GapPassages) {
    using S = CTriggerGap::eSide;
    CTriggerGap& left = End("GapLeft", S::LEFT);
    CTriggerGap& right = End("GapRight", S::RIGHT);
    // Both links are needed, because either end can open the passage and the other one then has to
    // close it.
    left.OtherSide = &right;
    right.OtherSide = &left;
    struct Case {
        const char* what;
        int direction;
        CTriggerGap::eRequiredState required;
        CSkater::eSkaterState state;
        bool leftFirst;
        bool clears;
        // The gap the manager holds after the first end is entered, or null when that entry opened
        // nothing.
        const CTriggerGap* storedAfterFirst;
        // Null once the gap is cleared. After a passage in the wrong order it is the second end,
        // because that end opens a passage in the skater's direction.
        const CTriggerGap* storedAfter;
    };
    const Case cases[] = {
        {"rightwards, left then right", 1, CTriggerGap::NONE, CSkater::SKATER_ROLLING, true, true,
         &left, nullptr},
        {"leftwards, right then left", -1, CTriggerGap::NONE, CSkater::SKATER_ROLLING, false, true,
         &right, nullptr},
        {"leftwards from the left end", -1, CTriggerGap::NONE, CSkater::SKATER_ROLLING, true, false,
         nullptr, &right},
        {"rightwards from the right end", 1, CTriggerGap::NONE, CSkater::SKATER_ROLLING, false,
         false, nullptr, &left},
        {"in the air, needing air", 1, CTriggerGap::AIR, CSkater::SKATER_AIR, true, true, &left,
         nullptr},
        {"rolling, needing air", 1, CTriggerGap::AIR, CSkater::SKATER_ROLLING, true, false, nullptr,
         nullptr},
        {"rolling, needing a manual", 1, CTriggerGap::MANUAL, CSkater::SKATER_ROLLING, true, false,
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some rows finish with a gap still open, so it is dropped here, and a fresh goal puts the
        // count back to 0.
        goals().gap = nullptr;
        Active({Goal(K::GOAL_GAP, 5)});
        left.RequiredState = right.RequiredState = c.required;
        skater().horizontalDirection = c.direction;
        skater().SkaterState = c.state;
        CTriggerGap& first = c.leftFirst ? left : right;
        CTriggerGap& second = c.leftFirst ? right : left;
        goals().OnEnterGap(first);
        EXPECT_EQ(goals().gap.get(), c.storedAfterFirst);
        goals().OnEnterGap(second);
        EXPECT_EQ(active(0).CurrentTimes, c.clears ? 1 : 0);
        EXPECT_EQ(goals().gap.get(), c.storedAfter);
    }

    // A one-way gap ignores the other direction; a restart ignores every end.
    goals().gap = nullptr;
    left.RequiredState = right.RequiredState = CTriggerGap::NONE;
    left.Direction = CTriggerGap::RIGHT;
    skater().horizontalDirection = -1;
    goals().OnEnterGap(left);
    EXPECT_EQ(goals().gap.get(), nullptr);
    // The direction is allowed again and the skater moves rightwards into the left end, so
    // SKATER_CONTINUE is the one thing left that keeps the gap closed.
    left.Direction = CTriggerGap::BOTH;
    skater().horizontalDirection = 1;
    skater().SkaterState = CSkater::SKATER_CONTINUE;
    goals().OnEnterGap(left);
    EXPECT_EQ(goals().gap.get(), nullptr);

    // A trick over the gap counts once per passage; leaving the ground forgets a manual gap.
    skater().SkaterState = CSkater::SKATER_AIR;
    Active({[&] {
        CGoal goal = Goal(K::GOAL_GAP, 5);
        goal.TrickName = "any";
        goal.TrickType = K::TRICK_FLIPTRICK;
        return goal;
    }()});
    tricks().currentSkaterActionEnum = A::ACTION_NONE;
    goals().OnEnterGap(left);
    // Two flips fall within one passage, yet the count rises by one. Entering the right end then
    // closes the passage without adding to it.
    goals().OnTrick(tricks().GetAction(A::ACTION_KICKFLIP));
    goals().OnTrick(tricks().GetAction(A::ACTION_HEELFLIP));
    EXPECT_EQ(active(0).CurrentTimes, 1);
    goals().OnEnterGap(right);
    EXPECT_EQ(active(0).CurrentTimes, 1) << "a trick goal does not count the gap itself";
    left.RequiredState = CTriggerGap::MANUAL;
    // The manual requirement is met by the current action, although SkaterState is still
    // SKATER_AIR from above.
    tricks().currentSkaterActionEnum = A::ACTION_MANUAL;
    goals().OnEnterGap(left);
    // Stops here if no gap was opened, since the null check after OnEnterAir would then prove
    // nothing.
    ASSERT_EQ(goals().gap.get(), &left);
    goals().OnEnterAir();
    EXPECT_EQ(goals().gap.get(), nullptr);
}

TEST_F(GoalTracking, TheFinishLineCompletesWaitingGoals) {
    game().SetGameMode(CGame::MODE_CAREER);
    CGoal waiting = Goal(K::GOAL_BAIL, 1);
    waiting.AndFinish = true;
    // The count is already at Times, so the finish line is all this goal still needs.
    waiting.CurrentTimes = 1;
    CGoal done = Goal(K::GOAL_COMBO);
    done.Completed = true;
    Active({waiting, done, Goal(K::GOAL_FINISH)});
    // Drops the sounds traced so far, so that the match below sees only those from OnFinish.
    g.trace().Clear();
    // Two goals complete in this call and one was complete before. The sound number follows the
    // total of three, and a single sound covers both new completions.
    goals().OnFinish();
    EXPECT_TRUE(active(0).Completed);
    EXPECT_TRUE(active(2).Completed);
    EXPECT_EQ(g.trace().Matching("CSoundManager::SoundEvent"),
              (std::vector<std::string>{"CSoundManager::SoundEvent(GOALCOMPLETE03)"}))
        << "three completed: the third completion sound, once";
}

TEST_F(GoalTracking, SimpleCounters) {
    Active({Goal(K::GOAL_FINDCOINS, 2), Goal(K::GOAL_USEDRINK), Goal(K::GOAL_USEPERK),
            Goal(K::GOAL_DODAILYCHALLENGE), Goal(K::GOAL_FINDCAREERPICKUP, 3),
            Trick("turnaround", K::TRICK_NONE)});
    // One coin of two leaves the first goal open, and no event here concerns the career pickup.
    // That leaves four completed goals: drink, perk, daily challenge and turnaround.
    goals().OnCollectCoin();
    goals().OnUseDrink();
    goals().OnUsePerk();
    goals().OnCompleteDailyChallenge();
    goals().OnTurnaround();
    EXPECT_EQ(active(0).CurrentTimes, 1);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(active(i).Completed) << i;
    EXPECT_EQ(active(4).CurrentTimes, 0);
    EXPECT_TRUE(active(5).Completed);
    EXPECT_EQ(goals().goalsCompletedThisRun, 4);
}

}  // namespace
