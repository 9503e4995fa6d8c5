// Career: reading the career document and merging it with a full save as
// the CAREER step does, and loading one career level as a run's load does.
#include <benchmark/benchmark.h>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "support/GameWorld.h"

namespace {

using zandrel::testing::GameWorld;

// 39 spots of 9 goals, every spot with a saved record (the merge's path).
void BM_LoadAndMergeCareerDocument(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CCareerManager& career = *g.game().CareerManager;
    g.game().SaveManager->DataState = zandrel::CSaveManager::IN_SAVEFILE;
    for (auto _ : state) {
        career.loadProgression();
        career.UpdateProgression(false);
        benchmark::DoNotOptimize(career.Cities.data());
    }
    if (career.Cities.size() != 4) state.SkipWithError("the career did not read");
}
BENCHMARK(BM_LoadAndMergeCareerDocument)->Unit(benchmark::kMillisecond);

// The longest streets level: its template, checkpoints, containers and
// pickups, and the frame that deletes the one before.
void BM_LoadOneCareerLevel(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CGame& game = g.game();
    zandrel::CCareerManager& career = *game.CareerManager;
    game.SetGameMode(zandrel::CGame::MODE_CAREER);
    career.CurrentCityIndex = 1;
    career.CurrentSpotIndex = 8;
    for (auto _ : state) {
        if (!career.LoadLevel()) {
            state.SkipWithError("no level");
            return;
        }
        g->RunFrame(0.0);
    }
}
BENCHMARK(BM_LoadOneCareerLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
