// The skater's fixed step rolling on the test park: the frame of guards,
// the ground speed rule, six sweep rays, one ground probe and the closing
// section, with the game's managers around it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/CGame.h"
#include "core/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/input/InputMapping.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/UiSystem.h"
#include "skater/CSkater.h"
#include "ui/CMenuSplash.h"

namespace {

std::string TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "/tmp";
}

void BM_SkaterGroundStep(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const std::string dir = TempDir();
    {
        engine::World::Options o;
        o.dataDir = dir;
        o.seed = 1;
        engine::World world(o);
        world.AddSystem<engine::Input>();
        world.AddSystem<engine::InputMapping>(world);
        world.AddSystem<engine::UiSystem>();
        engine::AddLocalServices(world);
        auto& physics = world.AddSystem<engine::PhysicsSystem>();
        world.AddSystem<engine::AnimationSystem>();
        engine::RegisterEngineComponents(world.resources().registry());
        zandrel::RegisterGameComponents(world.resources().registry());
        world.device().SetSystemMemoryMB(4096);
        world.prefs().SetInt("AgreedPrivacy", 1);
        world.resources().LoadScene("Scenes/Main");
        zandrel::CGame* game = zandrel::CGame::Instance;
        for (int frame = 0; game && frame < 60 * 30 && game->GameState() != zandrel::CGame::GAME_MENU; ++frame) {
            world.RunFrame(1.0 / 60.0);
            // A fresh data folder asks whether to start a new save.
            if (frame == 60 && game->menuSplash) game->menuSplash->btnCreateNewSave();
        }
        if (!game || !game->skater) {
            state.SkipWithError("the boot never reached the front end");
        } else {
            world.resources().Instantiate("Prefabs/Test/Park");
            physics.SyncTransforms();
            zandrel::CSkater& skater = *game->skater;
            skater.transform().SetPosition({-15.0f, 0.0f, 0.0f});
            skater.SetState(zandrel::CSkater::SKATER_TELEPORT);
            for (auto _ : state) {
                skater.FixedUpdate();
                // Round the start deck again before the kicker.
                if (skater.transform().position().x > 8.0f) skater.transform().SetPosition({-15.0f, 0.0f, 0.0f});
            }
            if (skater.SkaterState != zandrel::CSkater::SKATER_ROLLING) state.SkipWithError("the skater left the ground");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SkaterGroundStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
