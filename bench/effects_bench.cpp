// The effects' cost in a frame: 300 live particles in ten looping systems
// and 11 trails on moving objects, simulated, sampled and drawn (CPU time of
// the game's thread; with a window through Mesa's software renderer at
// 1280 x 720, or headless, where nothing is drawn); and applying an area
// profile from the build's Managers/Ambience.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/effects/EffectsRig.h"

namespace {

using zandrel::testing::EffectsRig;
using zandrel::testing::TestWorld;

constexpr int kSystems = 10;
constexpr int kTrails = 11;
constexpr int kParticles = 300;

void ParticlesAndTrails(benchmark::State& state, bool window) {
    engine::Log::SetConsole(false);
    const char* display = std::getenv("DISPLAY");
    if (window && (!display || !*display)) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TestWorld::Setup setup;
    setup.window = window;
    TestWorld w(setup);
    if (window && !w.window()) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    engine::SceneObject& camera = w->CreateObject("Camera");
    camera.transform().SetPosition({0.0f, 1.5f, -6.0f});
    camera.AddComponent<engine::Camera>();
    for (int i = 0; i < kSystems; ++i) {
        engine::SceneObject& o = w->CreateObject("Sparks" + std::to_string(i));
        o.transform().SetPosition({static_cast<float>(i) - 4.5f, 0.5f, 0.0f});
        auto& p = o.AddComponent<engine::ParticleSystem>();
        p.simulationSpace = engine::ParticleSystem::Space::World;
        p.rateOverTime = 60.0f;  // 30 alive at a time at half a second each
        p.startLifetime = {0.5f, 0.5f};
        p.startSpeed = {1.0f, 2.0f};
        p.startSize = {0.05f, 0.1f};
        p.blend = engine::BlendMode::Additive;
    }
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < kTrails; ++i) {
        engine::SceneObject& o = w->CreateObject("Trail" + std::to_string(i));
        o.AddComponent<engine::TrailRenderer>().minVertexDistance = 0.02f;
        movers.push_back(&o.transform());
    }
    float t = 0;
    const auto step = [&] {
        t += 1.0f / 60.0f;
        for (int i = 0; i < kTrails; ++i) {
            const float a = t * 4.0f + static_cast<float>(i);
            movers[i]->SetPosition(
                {std::cos(a) * 2.0f, 1.0f + 0.1f * static_cast<float>(i), std::sin(a)});
        }
        w->RunFrame(1.0 / 60.0);
        if (w.window()) w.window()->Present();
    };
    for (int i = 0; i < 90; ++i)
        step();  // the systems fill up and the trails grow to their length
    auto& render = *w->GetSystem<engine::RenderSystem>();
    int alive = 0;
    for (const engine::ParticleSystem* p : render.particleSystems())
        alive += p->particleCount();
    if (alive < kParticles - 20 || alive > kParticles + 20) {
        state.SkipWithError("not 300 live particles");
        return;
    }
    for (auto _ : state)
        step();
    state.counters["particles"] = alive;
    state.counters["trails"] = kTrails;
    if (w.window()) render.SetBackend(nullptr);  // while the context still exists
}

void BM_ParticlesAndTrailsDrawn(benchmark::State& state) {
    ParticlesAndTrails(state, true);
}
void BM_ParticlesAndTrailsHeadless(benchmark::State& state) {
    ParticlesAndTrails(state, false);
}
BENCHMARK(BM_ParticlesAndTrailsDrawn)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_ParticlesAndTrailsHeadless)->Unit(benchmark::kMicrosecond);

// The build's five profiles, applied in turn as layer switches would.
void BM_SetProfile(benchmark::State& state) {
    engine::Log::SetConsole(false);
    EffectsRig rig;
    engine::SceneObject* object = rig.w->resources().Instantiate("Managers/Ambience");
    auto* ambience = object ? object->GetComponent<zandrel::CAmbienceManager>() : nullptr;
    if (!ambience || ambience->AreaProfiles.size() < 5) {
        state.SkipWithError("no area profiles (build zandrel_assets)");
        return;
    }
    zandrel::CGame& game = *rig.game;
    game.AmbienceManager = ambience;
    zandrel::CSkyboxManager& sky = game.gameObject().AddComponent<zandrel::CSkyboxManager>();
    game.SkyboxManager = &sky;
    engine::SceneObject& camera = rig.w->CreateObject("CameraObject");
    camera.AddComponent<engine::Camera>();
    game.sceneRoots.CameraObject = &camera;
    sky.Initialize(game);
    sky.PostInitialize();
    ambience->Initialize(game);
    int i = 0;
    for (auto _ : state) {
        ambience->SetProfile(1 + i % 4);
        ++i;
    }
}
BENCHMARK(BM_SetProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
