// The launch: a whole headless boot, scene load to the front end, on the
// simulated clock, so only the CPU work of the loading chain is measured.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/CGame.h"
#include "core/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/UiSystem.h"

namespace {

std::string TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "/tmp";
}

// Returns the frames the boot took; 0 when it never reached the front end.
int BootToMenu(const std::string& dataDir) {
    engine::World::Options o;
    o.dataDir = dataDir;
    o.seed = 1;
    engine::World world(o);
    world.AddSystem<engine::Input>();
    world.AddSystem<engine::UiSystem>();
    engine::AddLocalServices(world);
    engine::RegisterEngineComponents(world.resources().registry());
    zandrel::RegisterGameComponents(world.resources().registry());
    world.device().SetSystemMemoryMB(4096);
    world.prefs().SetInt("AgreedPrivacy", 1);
    engine::SceneObject* scene = world.resources().LoadScene("Scenes/Main");
    zandrel::CGame* game = scene ? scene->Find("Root")->GetComponent<zandrel::CGame>() : nullptr;
    if (!game) return 0;
    for (int frame = 1; frame <= 60 * 30; ++frame) {
        world.RunFrame(1.0 / 60.0);
        if (game->GameState() == zandrel::CGame::GAME_MENU) return frame;
    }
    return 0;
}

void BM_BootToMainMenu(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const std::string dir = TempDir();
    int frames = 0;
    for (auto _ : state) {
        frames = BootToMenu(dir);
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        state.ResumeTiming();
    }
    if (frames == 0) state.SkipWithError("the boot never reached the front end");
    state.counters["frames"] = frames;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
