// The launch: a whole headless boot, scene load to the front end, on the
// simulated clock, so only the CPU work of the loading chain is measured.
// The data folder holds a save and the consent, as on every launch but the first.
#include <benchmark/benchmark.h>

#include <limits>

#include "core/CGame.h"
#include "core/CSaveFile.h"
#include "core/CSaveManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/GameWorld.h"
#include "support/SaveFixtures.h"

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

// The same launch on a record with every count at its largest, which the
// load repairs and the launch then plays on (its tokens become crates).
void BM_BootOnEveryCountAtItsLargest(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir dir;
    const std::string record = zandrel::testing::EveryCountAt(
        std::numeric_limits<int>::max(),
        engine::DateTime::kMaxTicks - engine::DateTime::kFileTimeOffset);
    int frames = 0;
    for (auto _ : state) {
        GameWorld::Setup setup;
        setup.world.dataDir = dir.path();
        GameWorld g(setup);
        const zandrel::CSaveFile file(
            g->DataPath(zandrel::CSaveManager::kSaveFileName),
            g->settings().GetString(zandrel::CSaveManager::kSaveKeySetting));
        if (!engine::files::WriteAll(file.path(), file.Encrypt(record).value_or(""))) break;
        frames = g.Boot() ? static_cast<int>(g->clock().frameCount()) : 0;
    }
    if (frames == 0) state.SkipWithError("the boot never reached the front end");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootOnEveryCountAtItsLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
