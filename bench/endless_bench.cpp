// The endless row: the heaviest frame of a tier load (the row streams a
// piece a frame; fixture pieces stand in for the level kit's), the heaviest
// frame of a run's start on the generated pieces, and filling the pools from
// the catalogue.
#include <benchmark/benchmark.h>

#include <ctime>

#include "core/CGame.h"
#include "engine/Log.h"
#include "support/EndlessFixtures.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/endless/DEndless.h"

namespace {

using zandrel::CEndlessManager;
using zandrel::testing::GameWorld;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration is one whole tier load beyond the last row's closing piece;
// its time is the CPU time of its heaviest frame.
void BM_TierLoadWorstFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir pieces;
    GameWorld g;
    if (!g.Boot() || zandrel::testing::EndlessFixtures(pieces.path()).WriteCatalog() != 197) {
        state.SkipWithError("no game or no fixture pieces");
        return;
    }
    g->resources().AddRoot(pieces.path());
    g.game().SetGameMode(zandrel::CGame::MODE_ENDLESS);
    CEndlessManager& endless = *g.game().EndlessManager;
    zandrel::CMenuHud& hud = *zandrel::HudOf(&g.game());
    endless.OnBeginRun();
    endless.LoadLevel();
    g.test().RunFor(1.2);
    std::size_t streamed = 0;
    for (auto _ : state) {
        endless.currentPiece = endless.activePieces.back();
        endless.streamTier(CEndlessManager::ePendingStreamType::NEXT_TIER,
                           zandrel::CCheckpoint::RIGHT, zandrel::CCheckpoint::RIGHT);
        double worst = 0.0;
        while (!hud.TierLoadComplete) {
            const double start = ThreadCpuSeconds();
            g.test().Frames(1);
            worst = std::max(worst, ThreadCpuSeconds() - start);
        }
        state.SetIterationTime(worst);
        streamed = endless.activePieces.size() - 1;
    }
    if (streamed != 9) state.SkipWithError("a load streamed other than nine pieces");
}
BENCHMARK(BM_TierLoadWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The CPU time of the heaviest of `frames` frames.
double HeaviestFrame(GameWorld& g, int frames) {
    double worst = 0.0;
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadCpuSeconds();
        g.test().Frames(1);
        worst = std::max(worst, ThreadCpuSeconds() - start);
    }
    return worst;
}

// A run's start on the generated STREETS pieces, in a game booted fresh
// each time (nothing parsed or baked yet): the CPU time of the heaviest frame
// from the level load on, while the first row streams and settles. The load
// itself (`LoadLevel`, in one go before the loading page's frames) is the
// counter `levelLoadMs`. With `crossing`, the time is instead that of the
// heaviest frame of the next tier's load from the row's closing piece.
void EndlessOnGeneratedPieces(benchmark::State& state, bool crossing) {
    engine::Log::SetConsole(false);
    double load = 0.0;
    for (auto _ : state) {
        GameWorld g;
        if (!g.Boot()) {
            state.SkipWithError("no game");
            return;
        }
        g.game().SetGameMode(zandrel::CGame::MODE_ENDLESS);
        CEndlessManager& endless = *g.game().EndlessManager;
        endless.OnBeginRun();
        endless.StartLayer = CEndlessManager::STREETS;
        const double loadStart = ThreadCpuSeconds();
        endless.LoadLevel();
        load = std::max(load, ThreadCpuSeconds() - loadStart);
        double worst = HeaviestFrame(g, 90);
        if (endless.activePieces.size() < 9) {
            state.SkipWithError("the first row did not stream");
            return;
        }
        if (crossing) {
            endless.currentPiece = endless.activePieces.back();
            endless.CurrentTier = CEndlessManager::TIER_02;
            ++endless.TierNumber;
            endless.streamTier(CEndlessManager::ePendingStreamType::NEXT_TIER,
                               zandrel::CCheckpoint::RIGHT, zandrel::CCheckpoint::RIGHT);
            worst = HeaviestFrame(g, 90);
            if (endless.activePieces.size() < 9) {
                state.SkipWithError("the next row did not stream");
                return;
            }
        }
        state.SetIterationTime(worst);
    }
    state.counters["levelLoadMs"] = load * 1000.0;
}
void BM_EndlessRunStartHeaviestFrame(benchmark::State& state) {
    EndlessOnGeneratedPieces(state, false);
}
void BM_TierCrossingHeaviestFrameOnGeneratedPieces(benchmark::State& state) {
    EndlessOnGeneratedPieces(state, true);
}
BENCHMARK(BM_EndlessRunStartHeaviestFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_TierCrossingHeaviestFrameOnGeneratedPieces)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_SetEndlessPiecesWholeCatalog(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<zandrel::DEndless>();
        state.ResumeTiming();
        data->SetEndlessPieces(g.game());
        benchmark::DoNotOptimize(data->PiecePrefabLayers.data());
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetEndlessPiecesWholeCatalog)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
