// The level kit's content: generating all of it from the piece table, and
// loading one generated endless piece as a stream loads it (the template,
// its checkpoints and its containers), with the frame that deletes it again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/GameWorld.h"
#include "tools/content/ContentGenerator.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/endless/DEndless.h"

namespace {

const std::string kTable = std::string(ZANDREL_ASSETS_DIR) + "/Endless/Pieces.txt";

void BM_GenerateAllContent(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const auto table = engine::files::ReadAll(kTable);
    if (!table) {
        state.SkipWithError("no piece table");
        return;
    }
    const zandrel::testing::TempDir out;
    std::size_t pieces = 0;
    for (auto _ : state) {
        const auto result = zandrel::content::WriteContent(out.path(), *table, kTable);
        pieces = result.pieces;
        if (!result.problems.empty()) state.SkipWithError(result.problems.front().c_str());
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_GenerateAllContent)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// Each iteration loads the next piece of the catalogue, in turn (or only the
// piece named); the templates are read once, as a run reads them on its
// first tier.
void LoadGeneratedPieces(benchmark::State& state, const std::string& only) {
    engine::Log::SetConsole(false);
    zandrel::testing::GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("the game did not boot");
        return;
    }
    zandrel::CGame& game = g.game();
    zandrel::CEndlessManager& endless = *game.EndlessManager;
    game.SetGameMode(zandrel::CGame::MODE_ENDLESS);
    std::vector<std::string> names;
    for (const auto& layer : endless.data->PiecePrefabLayers)
        for (const auto& tier : layer.Tiers) {
            for (const auto& pool : tier.Types)
                names.insert(names.end(), pool.begin(), pool.end());
            names.insert(names.end(), tier.LockedPieces.begin(), tier.LockedPieces.end());
        }
    auto loadAndDelete = [&](const std::string& name) {
        zandrel::CEndlessPiece* piece = endless.addPiece(name);
        if (piece) g->Destroy(piece->gameObject());
        g->RunFrame(0.0);
        return piece != nullptr;
    };
    if (!only.empty()) names = {only};
    for (const std::string& name : names) {
        if (!loadAndDelete(name)) {
            state.SkipWithError(("cannot load " + name).c_str());
            return;
        }
    }
    std::size_t next = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loadAndDelete(names[next++ % names.size()]);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["pieces"] = static_cast<double>(names.size());
    state.counters["slowestMs"] = slowest * 1000.0;
}
void BM_LoadOneGeneratedPiece(benchmark::State& state) {
    LoadGeneratedPieces(state, "");
}
BENCHMARK(BM_LoadOneGeneratedPiece)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The longest piece: 580 m over two layers, 23 features.
void BM_LoadTheLongestGeneratedPiece(benchmark::State& state) {
    LoadGeneratedPieces(state, "endless_Streets_T3LD_580MultilayerSession");
}
BENCHMARK(BM_LoadTheLongestGeneratedPiece)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
