// The wardrobe on a booted game: reading the wardrobe document (decrypting,
// parsing, every item bound to its save record) and one dressing of the
// player's skater, which also dresses the shop and ragdoll copies.
#include <benchmark/benchmark.h>

#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/Log.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CCasManager;
using zandrel::testing::GameWorld;

// The wardrobe of a booted game; none (the benchmark skipped) without one.
CCasManager* BootedWardrobe(GameWorld& g, benchmark::State& state) {
    engine::Log::SetConsole(false);
    if (g.Boot() && g.game().CasManager) return g.game().CasManager.get();
    state.SkipWithError("no game");
    return nullptr;
}

void BM_LoadWardrobeDocument(benchmark::State& state) {
    GameWorld g;
    CCasManager* booted = BootedWardrobe(g, state);
    if (!booted) return;
    CCasManager& cas = *booted;
    for (auto _ : state) {
        cas.LoadItems();
        benchmark::DoNotOptimize(cas.Torso.size());
    }
    // The worn items were those of the first read.
    cas.setItemsFromSave();
    if (cas.Torso.size() < 8) state.SkipWithError("the document did not read");
}
BENCHMARK(BM_LoadWardrobeDocument)->Unit(benchmark::kMillisecond);

// A try-on of a torso on the player: two shirts in turn, so each call swaps
// renderers and textures on three models.
void BM_SetItemOnThePlayer(benchmark::State& state) {
    GameWorld g;
    CCasManager* booted = BootedWardrobe(g, state);
    if (!booted) return;
    CCasManager& cas = *booted;
    zandrel::CCasModel* player = cas.casModel.get();
    if (!player || cas.Torso.size() < 2) {
        state.SkipWithError("no player model or shirts");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        cas.SetItem(cas.Torso[i % 2].get(), *player, false, false);
        ++i;
    }
    if (!player->Shown(CCasManager::CAS_TORSO)) state.SkipWithError("nothing shows");
}
BENCHMARK(BM_SetItemOnThePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
