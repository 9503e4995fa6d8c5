#include "app/App.h"

#include <cstdlib>

#include "core/CResourceManager.h"
#include "core/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ScriptPlayer.h"
#include "engine/services/LocalServices.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/input/InputMapping.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiSystem.h"

namespace zandrel {

namespace {
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr const char* kMainScene = "Scenes/Main";

bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    world_.reset();
    engine::Log::CloseFile();
}

bool App::Setup() {
    if (!engine::files::CreateDirectories(options_.dataDir)) {
        engine::Log::Errorf("Could not create the data folder {}", options_.dataDir);
        return false;
    }
    engine::Log::OpenFile(engine::files::Join(options_.dataDir, "zandrel.log"));
    engine::World::Options wo;
    wo.dataDir = options_.dataDir;
    wo.headless = options_.headless;
    if (options_.seed) wo.seed = *options_.seed;
    world_ = std::make_unique<engine::World>(wo);
    world_->AddSystem<engine::Input>();
    world_->AddSystem<engine::InputMapping>(*world_);
    world_->AddSystem<engine::UiSystem>();
    engine::AddLocalServices(*world_);
    world_->AddSystem<engine::PhysicsSystem>();
    world_->AddSystem<engine::AnimationSystem>();
    if (!options_.scriptPath.empty()) {
        auto script = engine::ScriptPlayer::Load(options_.scriptPath);
        if (!script) return false;
        world_->AddSystem<engine::ScriptPlayer>(std::move(*script));
    }
    engine::RegisterEngineComponents(world_->resources().registry());
    RegisterGameComponents(world_->resources().registry());
    return world_->resources().LoadScene(kMainScene) != nullptr;
}

bool App::ShouldStop() const {
    if (world_->quitRequested()) return true;
    if (options_.frames && world_->clock().frameCount() >= *options_.frames) return true;
    if (options_.seconds && world_->clock().preciseUnscaledTime() >= *options_.seconds - 1e-9) return true;
    return false;
}

void App::RunHeadless() {
    while (!ShouldStop()) world_->RunFrame(kHeadlessFrameSeconds);
}

void App::WriteReport() {
    if (options_.reportPath.empty()) return;
    nlohmann::ordered_json report;
    report["frames"] = world_->clock().frameCount();
    report["seconds"] = world_->clock().preciseUnscaledTime();
    report["gameSeconds"] = world_->clock().preciseTime();
    for (const auto& [key, value] : world_->report().items()) report[key] = value;
    if (!engine::files::WriteAtomic(options_.reportPath, report.dump(2) + "\n")) {
        engine::Log::Errorf("Could not write the report {}", options_.reportPath);
    }
}

int App::ParseEndless() {
    engine::World::Options wo;
    wo.dataDir = options_.dataDir;
    engine::World world(wo);
    const std::string out = world.DataPath(CResourceManager::kOutputName);
    return CResourceManager().ParseEndless(world.resources(), out) ? 0 : 1;
}

int App::Run() {
    if (options_.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (options_.parseEndless) return ParseEndless();
    if (!options_.headless && !HaveDisplay()) {
        std::fputs("zandrel: no display found; run with --headless, or start a desktop session\n", stderr);
        return 2;
    }
    if (!Setup()) return 1;
    if (!options_.headless) {
        engine::Log::Error("zandrel: this build has no window yet; run with --headless");
        return 2;
    }
    RunHeadless();
    world_->SendApplicationQuit();
    WriteReport();
    return 0;
}

}  // namespace zandrel
