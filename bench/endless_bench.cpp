// The endless row: the heaviest frame of a tier load (the frame that draws,
// creates, loads and places the nine pieces of the new row, fixture pieces
// standing in for the level kit's), and filling the pools from the catalogue.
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
