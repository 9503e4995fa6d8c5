// The launch: a whole headless boot, scene load to the front end, on the
// simulated clock, so only the CPU work of the loading chain is measured.
// The data folder holds a save and the consent, as on every launch but the first.
#include <benchmark/benchmark.h>

#include "core/CGame.h"
#include "engine/Log.h"
#include "support/GameWorld.h"

namespace {

using zandrel::testing::GameWorld;

// Returns the frames the boot took; 0 when it never reached the front end.
int BootToMenu(const std::string& dataDir) {
    GameWorld::Setup setup;
    setup.world.dataDir = dataDir;
    GameWorld g(setup);
    if (!g.Boot()) return 0;
    return static_cast<int>(g->clock().frameCount());
}

void BM_BootToMainMenu(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir dir;
    // The first launch makes the save the measured ones load.
    if (BootToMenu(dir.path()) == 0) {
        state.SkipWithError("the first launch never reached the front end");
        return;
    }
    int frames = 0;
    for (auto _ : state)
        frames = BootToMenu(dir.path());
    if (frames == 0) state.SkipWithError("the boot never reached the front end");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
