#pragma once

#include <memory>
#include <string>

#include "engine/BuildPaths.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
class Window;
}  // namespace engine

namespace zandrel::testing {

// A fresh world on a simulated clock with its own temporary data folder,
// deleted again with the fixture. `TestWorld w;` is all a test needs.
class TestWorld {
public:
    struct Setup {
        std::uint32_t seed = 1234;
        std::string assetsDir = engine::build::AssetsDir();
        // What the build generates (documents, the kit, the pieces); empty: none.
        std::string generatedAssetsDir = engine::build::GeneratedAssetsDir();
        std::string dataDir;  // empty: a new temporary folder
        // A real window that draws through OpenGL (benchmarks), of this size;
        // it needs a display or SDL's offscreen driver.
        bool window = false;
        int windowWidth = 1280;
        int windowHeight = 720;
    };

    TestWorld();
    explicit TestWorld(Setup setup);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }
    const std::string& dataDir() const { return dataDir_; }
    // The window of a windowed world, when it opened with its OpenGL context; else none.
    engine::Window* window() const { return window_; }

    // Frames of `frameSeconds` real time each.
    void Frames(int count, double frameSeconds = 1.0 / 60.0);
    // Frames of `frameSeconds` until `realSeconds` of real time have passed.
    void RunFor(double realSeconds, double frameSeconds = 1.0 / 60.0);
    // Builds a new world on the same data folder, as a restart would.
    void Restart();

private:
    void Close();
    Setup setup_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<engine::World> world_;
    engine::Window* window_ = nullptr;
};

// A temporary folder that removes itself.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace zandrel::testing
