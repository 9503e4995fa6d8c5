// Drawing cost in a real window at 1280 x 720: 200 lit, shadow-casting
// objects of 100 triangles each (20,000 in all), the sky and the UI pass,
// shown with the frame swap; then the same scene merged by material under a
// static batch (35 colours, so 35 draws). Without a display it uses SDL's
// offscreen (EGL) driver, so it needs no X server; on this machine both are
// Mesa's software renderer. Last, in the same run, the game itself: a
// streamed STREETS row of nine generated pieces seen as a run sees it, and
// the quality button's frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "core/CGame.h"
#include "economy/CCasManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/ProcessStats.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "presentation/camera/CCameraManager.h"
#include "screens/CMenuSettings.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"

namespace {

constexpr int kObjects = 200;
constexpr std::size_t kPlacesPerPiece = 4;
constexpr int kCylinderSegments = 25;  // 4 triangles a segment: 100 per object

void DrawFrameOf200Objects(benchmark::State& state, bool merged) {
    engine::Log::SetConsole(false);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const zandrel::testing::TempDir tempDir;
    const std::string dir = tempDir.path();
    {
        engine::World::Options o;
        o.dataDir = dir;
        o.seed = 1;
        o.headless = false;
        engine::World w(o);
        engine::Window::Options wo;
        wo.width = 1280;
        wo.height = 720;
        wo.swapInterval = 0;  // the drawing, not the display's refresh
        engine::Window& window = w.AddSystem<engine::Window>(w, wo);
        w.AddSystem<engine::Input>();
        w.AddSystem<engine::UiSystem>();
        auto& render = w.AddSystem<engine::RenderSystem>();
        std::unique_ptr<engine::RenderBackend> backend =
            window.ok() ? engine::CreateGlRenderer() : nullptr;
        if (!backend) {
            state.SkipWithError("no OpenGL 3.3 window");
            return;
        }
        render.SetBackend(std::move(backend));

        engine::SceneObject& camera = w.CreateObject("Camera");
        camera.transform().SetPosition({0.0f, 12.0f, -30.0f});
        camera.transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
        camera.AddComponent<engine::Camera>();
        engine::SceneObject& sun = w.CreateObject("Sun");
        sun.transform().SetEulerAngles({45.0f, 125.0f, 0.0f});
        sun.AddComponent<engine::Light>();

        auto mesh =
            std::make_shared<engine::MeshData>(engine::primitives::Cylinder(kCylinderSegments));
        engine::SceneObject& poles = w.CreateObject("Poles");
        for (int i = 0; i < kObjects; ++i) {
            engine::SceneObject& o = w.CreateObject("Pole" + std::to_string(i), &poles.transform());
            o.transform().SetPosition({static_cast<float>(i % 20) * 2.0f - 19.0f, 0.6f,
                                       static_cast<float>(i / 20) * 2.5f});
            o.transform().SetEulerAngles({0.0f, static_cast<float>(i * 37 % 180), 90.0f});
            o.transform().SetLocalScale({1.2f, 0.8f, 0.8f});
            auto& r = o.AddComponent<engine::MeshRenderer>();
            r.mesh = mesh;
            r.color = {0.3f + 0.7f * static_cast<float>(i % 7) / 6.0f, 0.5f,
                       0.3f + 0.7f * static_cast<float>(i % 5) / 4.0f, 1.0f};
        }
        const auto* batch = merged ? &poles.AddComponent<engine::StaticBatch>() : nullptr;
        w.RunFrame(1.0 / 60.0);  // merges, uploads the meshes, builds the shadow map
        window.Present();
        const int drawn =
            merged ? static_cast<int>(batch->mergedRenderers()) : render.stats().renderersDrawn;
        if (drawn != kObjects || (merged && render.stats().renderersDrawn != 0)) {
            state.SkipWithError("not every object was drawn");
            return;
        }

        for (auto _ : state) {
            w.RunFrame(1.0 / 60.0);
            window.Present();
        }
        state.counters["triangles"] = static_cast<double>(mesh->triangleCount() * kObjects);
        state.counters["drawCalls"] = render.stats().drawCalls;
        render.SetBackend(nullptr);  // while the context still exists
    }
}
// Where the skater stands along each streamed piece: on the ground under
// evenly spaced points of its width.
std::vector<engine::Vector3> RowPlaces(engine::World& w, const zandrel::CEndlessManager& endless) {
    const auto* physics = w.GetSystem<engine::PhysicsSystem>();
    std::vector<engine::Vector3> places;
    for (const auto& piece : endless.activePieces) {
        if (!piece || piece.get() == endless.skateshopPiece.get()) continue;
        const engine::Vector3 origin = piece->transform().position();
        for (std::size_t k = 0; k < kPlacesPerPiece; ++k) {
            const float share = (static_cast<float>(k) + 0.5f) / kPlacesPerPiece;
            engine::Vector3 at = origin + engine::Vector3{piece->width * share, 0.0f, 0.0f};
            engine::RaycastHit hit;
            if (physics &&
                physics->Raycast(at + engine::Vector3{0.0f, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f},
                                 100.0f, zandrel::CSkater::kProbeLayerMask, hit))
                at.y = hit.point.y;
            places.push_back(at);
        }
    }
    return places;
}

void BM_DrawFrameOf200Objects(benchmark::State& state) {
    DrawFrameOf200Objects(state, false);
}
void BM_DrawFrameOf200ObjectsMergedByMaterial(benchmark::State& state) {
    DrawFrameOf200Objects(state, true);
}
BENCHMARK(BM_DrawFrameOf200Objects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DrawFrameOf200ObjectsMergedByMaterial)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// A game booted in a window; none when there is no OpenGL 3.3 window (the
// benchmark then skipped).
std::unique_ptr<zandrel::testing::GameWorld> BootInWindow(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    zandrel::testing::GameWorld::Setup setup;
    setup.world.window = true;
    auto g = std::make_unique<zandrel::testing::GameWorld>(setup);
    if (!g->test().window() || !g->Boot()) {
        state.SkipWithError("no OpenGL 3.3 window or no game");
        return nullptr;
    }
    return g;
}

// One frame of a game in a window, drawn and swapped, with `before` run
// first in it: its game-thread CPU time; `wall` keeps the slowest wall time.
double DrawnFrame(
    zandrel::testing::GameWorld& g, double& wall, const std::function<void()>& before = [] {}) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = engine::process::ThreadCpuSeconds();
    before();
    g->RunFrame(1.0 / 60.0);
    g.test().window()->Present();
    wall = std::max(
        wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return engine::process::ThreadCpuSeconds() - cpu;
}

// An endless run on the STREETS pieces, its level loaded.
zandrel::CEndlessManager& StartStreetsRun(zandrel::CGame& game) {
    game.SetGameMode(zandrel::CGame::MODE_ENDLESS);
    zandrel::CEndlessManager& endless = *game.EndlessManager;
    endless.OnBeginRun();
    endless.StartLayer = zandrel::CEndlessManager::STREETS;
    endless.LoadLevel();
    return endless;
}

// The game in a window with an endless STREETS row of nine pieces streamed
// in; each frame is drawn with the skater and the follow camera at the next
// of four places on each piece, so every piece of the row is drawn in turn.
// The argument is the quality preset, with the switches a new record gets
// for it (the world's people, props and cars from 1, the shadows from 2).
void BM_DrawStreetsRow(benchmark::State& state) {
    const auto booted = BootInWindow(state);
    if (!booted) return;
    zandrel::testing::GameWorld& g = *booted;
    engine::Window* window = g.test().window();
    zandrel::CGame& game = g.game();
    const auto quality = static_cast<int>(state.range(0));
    game.MenuManager->menuSettings->btnSetQuality(quality);
    game.CameraManager->ToggleShadows(quality >= 2);
    game.CreateProps = game.CreateVehicles = quality >= 1;
    game.CasManager->TogglePedestrians(quality >= 1);
    zandrel::CEndlessManager& endless = StartStreetsRun(game);
    g.test().RunFor(1.2);
    const std::vector<engine::Vector3> places = RowPlaces(g.world(), endless);
    if (places.size() != 9 * kPlacesPerPiece) {
        state.SkipWithError("the row is not nine pieces");
        return;
    }
    auto& render = *g->GetSystem<engine::RenderSystem>();
    zandrel::CCameraManager& camera = *game.CameraManager;
    camera.ChangeProfile(zandrel::CCameraManager::NORMAL, zandrel::CCameraManager::CAM_TIER1, 0.0f,
                         false);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const engine::Vector3 at = places[next++ % places.size()];
        game.skater->transform().SetPosition(at);
        camera.transform().SetPosition(at);  // the rig on the skater, the camera at its view
        state.ResumeTiming();
        g->RunFrame(1.0 / 60.0);
        window->Present();
    }
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(render.stats().triangles);
}
BENCHMARK(BM_DrawStreetsRow)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// A run's start in a window on the generated STREETS pieces, in a game
// booted fresh each time: the game thread's CPU time of the heaviest frame,
// drawn and swapped, from the level load on while the first row streams and
// is first drawn (its meshes and textures uploaded); the slowest wall time
// beside it.
void BM_EndlessRunStartHeaviestFrameInWindow(benchmark::State& state) {
    double wall = 0.0;
    for (auto _ : state) {
        const auto booted = BootInWindow(state);
        if (!booted) return;
        zandrel::testing::GameWorld& g = *booted;
        engine::Window* window = g.test().window();
        double worst = 0.0;
        const auto loadStart = std::chrono::steady_clock::now();
        const double loadCpu = engine::process::ThreadCpuSeconds();
        StartStreetsRun(g.game());
        for (int frame = 0; frame < 90; ++frame) {
            const auto start = frame == 0 ? loadStart : std::chrono::steady_clock::now();
            const double cpu = frame == 0 ? loadCpu : engine::process::ThreadCpuSeconds();
            g->RunFrame(1.0 / 60.0);
            window->Present();
            worst = std::max(worst, engine::process::ThreadCpuSeconds() - cpu);
            wall = std::max(
                wall,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.SetIterationTime(worst);
    }
    state.counters["slowestWallMs"] = wall * 1000.0;
}
BENCHMARK(BM_EndlessRunStartHeaviestFrameInWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The quality button on a booted game in a window, between presets 0 and 3
// in turn (a new texture limit and filtering, a new shadow map): the game
// thread's CPU time of the heavier of the press's frame and the next, which
// writes the save, each drawn and swapped; the slowest wall time beside it.
void BM_QualityButtonHeavierFrame(benchmark::State& state) {
    const auto booted = BootInWindow(state);
    if (!booted) return;
    zandrel::testing::GameWorld& g = *booted;
    zandrel::CMenuSettings& settings = *g.game().MenuManager->menuSettings;
    double wall = 0.0;
    for (int i = 0; i < 30; ++i)
        DrawnFrame(g, wall);  // the main menu's textures up
    wall = 0.0;
    int quality = 0;
    for (auto _ : state) {
        const double pressed = DrawnFrame(g, wall, [&] { settings.btnSetQuality(quality); });
        state.SetIterationTime(std::max(pressed, DrawnFrame(g, wall)));
        quality = 3 - quality;
    }
    state.counters["slowestWallMs"] = wall * 1000.0;
}
BENCHMARK(BM_QualityButtonHeavierFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A front-end page opened from the main menu in a window, in a game booted
// fresh each time, so nothing of the page was drawn before: the game
// thread's CPU time of the heavier of its first two frames (the one that
// opens it and the first drawn with it); the slowest wall time beside it.
// The argument is the page (CMenuFrontEnd's state).
void BM_FrontEndPageOpening(benchmark::State& state) {
    const auto page = static_cast<zandrel::CMenuFrontEnd::eFrontEndState>(state.range(0));
    double wall = 0.0;
    for (auto _ : state) {
        const auto booted = BootInWindow(state);
        if (!booted) return;
        zandrel::testing::GameWorld& g = *booted;
        zandrel::CMenuFrontEnd& frontEnd = *g.game().MenuManager->menuFrontEnd;
        double ignored = 0.0;
        for (int i = 0; i < 30; ++i)
            DrawnFrame(g, ignored);  // the main menu up and drawn
        const double opened = DrawnFrame(g, wall, [&] { frontEnd.SetState(page); });
        state.SetIterationTime(std::max(opened, DrawnFrame(g, wall)));
    }
    state.counters["slowestWallMs"] = wall * 1000.0;
}
BENCHMARK(BM_FrontEndPageOpening)
    ->ArgName("page")
    ->DenseRange(zandrel::CMenuFrontEnd::FRONTEND_DAILY, zandrel::CMenuFrontEnd::FRONTEND_CRATES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
