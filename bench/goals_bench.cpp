// Goals: reading the endless goals document as the GOALS step does, and the
// goal events one fixed step can raise at most, on three open goals.
#include <benchmark/benchmark.h>

#include "core/CGame.h"
#include "engine/Log.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CGoal;
using zandrel::testing::GameWorld;
using K = zandrel::CGoalKeywords;
using A = zandrel::CSkaterActionManager;

void BM_LoadEndlessGoalsDocument(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CGoalManager& goals = *g.game().GoalManager;
    for (auto _ : state) {
        goals.loadEndlessGoalTypes();
        benchmark::DoNotOptimize(goals.EndlessGoalTypePools.data());
    }
    if (goals.EndlessGoalTypePools.empty()) state.SkipWithError("no pools read");
}
BENCHMARK(BM_LoadEndlessGoalsDocument)->Unit(benchmark::kMicrosecond);

CGoal Open(K::eTrickType family, int distance, int time) {
    CGoal goal;
    goal.GoalType = K::GOAL_TRICK;
    goal.TrickName = "any";
    goal.TrickType = family;
    goal.Times = 1 << 30;
    goal.Distance = distance;
    goal.Time = time;
    goal.Description = "open";
    return goal;
}

// A grind that is also held as a grab, with a trick scored, the apex passed
// and a coin taken in the same step: every handler walks all three goals.
void BM_GoalEventsOfAFixedStep(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CGame& game = g.game();
    zandrel::CGoalManager& goals = *game.GoalManager;
    goals.activeGoals = {Open(K::TRICK_GRIND, 1 << 30, 0), Open(K::TRICK_GRAB, 0, 1 << 30),
                         Open(K::TRICK_FLIPTRICK, 0, 0)};
    A& tricks = *game.SkaterActionManager;
    tricks.currentSkaterActionEnum = A::ACTION_5050;
    const zandrel::CSkaterAction& kickflip = tricks.GetAction(A::ACTION_KICKFLIP);
    engine::Transform& skater = game.skater->transform();
    goals.OnBeginBalance();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.2f;
        skater.SetPosition({x, 0.0f, 0.0f});
        goals.OnUpdateBalance();
        goals.OnUpdateGrab();
        goals.OnTrick(kickflip);
        goals.OnApex(2.5f);
        goals.OnCollectCoin();
    }
    benchmark::DoNotOptimize(goals.activeGoals.data());
}
BENCHMARK(BM_GoalEventsOfAFixedStep)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
