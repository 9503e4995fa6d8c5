/*
 * Builds and tears down the engine world that tests run on, and the temporary folders they write
 * to. The constructor settles the data folder once and Restart makes the world, so a later Restart
 * gets a new world on the same files. The window belongs to that world and is kept here as a plain
 * pointer, so Close drops both together.
 */
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/EngineSystems.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace zandrel::testing {

TempDir::TempDir() {
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Given an error code, remove_all reports a failed delete there instead of throwing out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld() : TestWorld(Setup{}) {}

TestWorld::TestWorld(Setup setup) : setup_(std::move(setup)) {
    if (setup_.dataDir.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zandrel-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dataDir_ = pattern;
        ownsDataDir_ = true;
    } else {
        dataDir_ = setup_.dataDir;
    }
    Restart();
}

TestWorld::~TestWorld() {
    Close();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void TestWorld::Close() {
    // GL objects go while the window's context still exists.
    if (world_ && window_) world_->GetSystem<engine::RenderSystem>()->SetBackend(nullptr);
    window_ = nullptr;
    world_.reset();
}

void TestWorld::Restart() {
    // The old world goes first; the assignment below would otherwise build the new one while the
    // old still existed.
    Close();
    engine::World::Options options;
    options.assetsDir = setup_.assetsDir;
    options.generatedAssetsDir = setup_.generatedAssetsDir;
    options.dataDir = dataDir_;
    options.seed = setup_.seed;
    options.headless = !setup_.window;
    world_ = std::make_unique<engine::World>(options);
    if (setup_.window) {
        engine::Window::Options wo;
        wo.width = setup_.windowWidth;
        wo.height = setup_.windowHeight;
        wo.swapInterval = 0;  // the drawing, not the display's refresh
        auto& window = world_->AddSystem<engine::Window>(*world_, wo);
        // A window that did not open leaves window_ null, and the world then runs without a
        // backend.
        if (window.ok()) window_ = &window;
    }
    engine::AddEngineSystems(*world_, false);  // sound on the null device
    // Without a window: no backend, so it keeps the books and draws nothing.
    if (window_) {
        world_->GetSystem<engine::RenderSystem>()->SetBackend(engine::CreateGlRenderer());
        // Pictures repeat: outlined text never catches its font's field half filled.
        world_->GetSystem<engine::UiSystem>()->WaitForOutlines(true);
    }
}

void TestWorld::Frames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i)
        world_->RunFrame(frameSeconds);
}

void TestWorld::RunFor(double realSeconds, double frameSeconds) {
    // The slack absorbs rounding: sixty steps of 1/60 may sum to just under 1.0, and RunFor(1.0)
    // would then run a 61st frame.
    const double end = world_->clock().preciseUnscaledTime() + realSeconds - 1e-9;
    while (world_->clock().preciseUnscaledTime() < end)
        world_->RunFrame(frameSeconds);
}

}  // namespace zandrel::testing
