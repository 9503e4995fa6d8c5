// The skater's fixed step in the air and grinding on the test park: the
// frame, the air handler's sweep (three rays, the ceiling and ground
// preview), or the grind with its balance game, and the closing section.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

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
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuSplash.h"

namespace {

using zandrel::CSkater;

std::string TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "/tmp";
}

// Boots to the front end with the test park loaded, then runs `body` on the skater.
void OnPark(benchmark::State& state, const std::function<void(engine::World&, CSkater&)>& body) {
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
            if (frame == 60 && game->menuSplash) game->menuSplash->btnCreateNewSave();
        }
        if (!game || !game->skater) {
            state.SkipWithError("the boot never reached the front end");
        } else {
            world.resources().Instantiate("Prefabs/Test/Park");
            physics.SyncTransforms();
            body(world, *game->skater);
        }
    }
    std::filesystem::remove_all(dir);
}

// Falling from 20 units over the start deck; back up before it lands.
void BM_SkaterAirStep(benchmark::State& state) {
    OnPark(state, [&](engine::World&, CSkater& skater) {
        const auto launch = [&] {
            skater.transform().SetPosition({-15.0f, 20.0f, 0.0f});
            skater.SetState(CSkater::SKATER_AIR);
            skater.verticalSpeed = 0.0f;
            skater.rollOffCutoff = 0.0f;  // falling at once, not the roll-off's level glide
        };
        launch();
        skater.FixedUpdate();
        if (skater.transform().position().y >= 20.0f) state.SkipWithError("the air step did not move the skater");
        for (auto _ : state) {
            skater.FixedUpdate();
            if (skater.transform().position().y < 3.0f || skater.transform().position().x > 8.0f) launch();
        }
        if (skater.SkaterState != CSkater::SKATER_AIR) state.SkipWithError("the skater left the air");
    });
}
BENCHMARK(BM_SkaterAirStep)->Unit(benchmark::kMicrosecond);

// Grinding the long rail; back to its start before its end, the peg upright again.
void BM_SkaterGrindStep(benchmark::State& state) {
    OnPark(state, [&](engine::World& world, CSkater& skater) {
        skater.transform().SetPosition({257.0f, -4.0f, 0.0f});
        skater.SetState(CSkater::SKATER_TELEPORT);
        skater.OnOllieButtonDown();
        for (int i = 0; i < 2; ++i) world.RunFrame(0.02);
        skater.OnOllieButtonUp();
        for (int i = 0; i < 200 && skater.SkaterState != CSkater::SKATER_ROLLING; ++i) world.RunFrame(0.02);
        if (!skater.skaterActionManager || !skater.skaterActionManager->IsGrinding()) {
            state.SkipWithError("the skater never reached the rail");
            return;
        }
        for (auto _ : state) {
            skater.FixedUpdate();
            engine::Transform& t = skater.transform();
            if (t.position().x > 318.0f) {
                t.SetPosition({264.0f, t.position().y, t.position().z});
                if (skater.balancePegXform) skater.balancePegXform->SetLocalRotation(engine::math::kIdentity);
            }
        }
        if (!skater.skaterActionManager->IsGrinding()) state.SkipWithError("the grind ended");
    });
}
BENCHMARK(BM_SkaterGrindStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
