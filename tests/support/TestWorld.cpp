#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/Input.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputMapping.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/UiSystem.h"

namespace zandrel::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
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
    world_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void TestWorld::Restart() {
    world_.reset();
    engine::World::Options options;
    options.assetsDir = setup_.assetsDir;
    options.generatedAssetsDir = setup_.generatedAssetsDir;
    options.dataDir = dataDir_;
    options.seed = setup_.seed;
    options.headless = true;
    world_ = std::make_unique<engine::World>(options);
    world_->AddSystem<engine::Input>();
    world_->AddSystem<engine::InputMapping>(*world_);
    world_->AddSystem<engine::UiSystem>();
    engine::AddLocalServices(*world_);
    world_->AddSystem<engine::PhysicsSystem>();
    world_->AddSystem<engine::AnimationSystem>();
    world_->AddSystem<engine::RenderSystem>();      // no backend: keeps the books, draws nothing
    world_->AddSystem<engine::AudioSystem>(false);  // the null device
}

void TestWorld::Frames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i)
        world_->RunFrame(frameSeconds);
}

void TestWorld::RunFor(double realSeconds, double frameSeconds) {
    const double end = world_->clock().preciseUnscaledTime() + realSeconds - 1e-9;
    while (world_->clock().preciseUnscaledTime() < end)
        world_->RunFrame(frameSeconds);
}

}  // namespace zandrel::testing
