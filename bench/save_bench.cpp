// The save file with a long career's record (120 tricks, 8 perks, 39 spots,
// 200 wardrobe items, 100 gaps): SaveGame (JSON, AES, Base64, the atomic
// write with its backup and fsync) and the load the launch does; and the same
// load of hostile records.
#include <benchmark/benchmark.h>

#include <limits>

#include "core/CGame.h"
#include "core/CSaveFile.h"
#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "support/SaveFixtures.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";

engine::DateTime Now() {
    return engine::DateTime::SystemUtcNow().ToLocalTime();
}

void BM_SaveGameOfAFullRecord(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir tempDir;
    const std::string dir = tempDir.path();
    engine::World::Options o;
    o.dataDir = dir;
    o.seed = 1;
    engine::World world(o);
    world.settings().Set(zandrel::CSaveManager::kSaveKeySetting, kKey);
    auto& root = world.CreateObject("Root");
    auto& game = root.AddComponent<zandrel::CGame>();
    auto& manager = root.AddComponent<zandrel::CSaveManager>();
    game.SaveManager = &manager;
    manager.Initialize(game);
    manager.CloudPromptResponseCreateNew();
    *manager.Save = zandrel::testing::FilledSave(Now());
    for (auto _ : state) {
        if (!manager.SaveGame()) state.SkipWithError("SaveGame failed");
    }
    state.SetLabel(std::to_string(manager.encryptedSaveAsJson.size()) + " bytes");
}
BENCHMARK(BM_SaveGameOfAFullRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadOfAFullRecord(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir tempDir;
    const std::string dir = tempDir.path();
    zandrel::CSaveFile file(dir + "/ini.qkv", kKey);
    zandrel::CSave record = zandrel::testing::FilledSave(Now());
    record.PreSave();
    file.Write(file.Encode(record).value());
    for (auto _ : state) {
        auto loaded = file.Load(Now(), engine::DateTime::SystemUtcNow());
        if (!loaded.save) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(loaded.save);
    }
}
BENCHMARK(BM_LoadOfAFullRecord)->Unit(benchmark::kMicrosecond);

// Hostile records through the same load: 0, one object of 250,000 members
// (refused for its width); 1, a newer version's record of 9,999 members this
// one does not know (kept); 2, every count at its largest (repaired).
void BM_LoadOfAHostileRecord(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir tempDir;
    zandrel::CSaveFile file(tempDir.path() + "/ini.qkv", kKey);
    const std::int64_t maxTicks = engine::DateTime::kMaxTicks - engine::DateTime::kFileTimeOffset;
    const std::string json = state.range(0) == 0   ? zandrel::testing::WideRecord(250000)
                             : state.range(0) == 1 ? zandrel::testing::WideRecord(9999)
                                                   : zandrel::testing::EveryCountAt(
                                                         std::numeric_limits<int>::max(), maxTicks);
    const std::string text = file.Encrypt(json).value();
    for (auto _ : state) {
        auto loaded = file.Decode(text, Now(), nullptr);
        if (!loaded != (state.range(0) == 0))
            state.SkipWithError("the load did not end as it should");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_LoadOfAHostileRecord)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
