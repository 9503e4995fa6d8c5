// The in-run HUD: one frame of its own work with every label live (the
// clock counting under its warning, three goal rows progressing, the crate
// count, a spin text and every floating text rising).
#include <benchmark/benchmark.h>

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuManager;
using zandrel::testing::GameWorld;

void BM_HudFrameWithEveryLabelLive(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    CGame& game = g.game();
    game.SetGameMode(CGame::MODE_CAREER);
    game.CareerManager->CurrentCityIndex = 1;
    game.CareerManager->CurrentSpotIndex = 0;
    game.MenuManager->SetState(CMenuManager::MENU_ENTRY);
    game.OnBeginRun();
    game.MenuManager->SetState(CMenuManager::MENU_HUD);
    zandrel::CMenuHud& hud = *zandrel::HudOf(&game);
    hud.gameObject().SetActive(true);
    auto& goals = game.GoalManager->activeGoals;
    // Replaces whatever goals the run opened with exactly three, matching the three rows updated
    // in the loop.
    goals.assign(3, zandrel::CGoal{});
    // A target this high keeps the goals in progress: CurrentTimes grows by one per iteration and
    // would need a million of them to reach it.
    for (auto& goal : goals)
        goal.Times = 1000000;
    float left = 9.0f;
    int n = 0;
    for (auto _ : state) {
        // The clock drops by 0.017 per iteration and jumps back to 9 once it is at or below 0.1,
        // which takes about 524 steps.
        left = left > 0.1f ? left - 0.017f : 9.0f;
        game.SetTimeRemaining(left);
        for (int i = 0; i < 3; ++i) {
            ++goals[i].CurrentTimes;
            hud.UpdateGoalObjective(goals[i], i);
        }
        hud.UpdateCrateAmount();
        // The angle differs on every call: n = 1 gives 360, n = 7 gives 1440 and n = 8 wraps to
        // 180. The next line uses the n already incremented here.
        hud.UpdateSpin(180 * (1 + (++n % 8)));
        hud.UpdateTurnAround(static_cast<float>(n % 3));
        hud.Update();
        // The slots are updated by hand because the loop runs no world frame, which keeps the rest
        // of the game out of the measurement.
        for (const auto& slot : hud.HudActions)
            slot->Update();
        benchmark::DoNotOptimize(hud.TimeRemaining);
    }
}
BENCHMARK(BM_HudFrameWithEveryLabelLive)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
