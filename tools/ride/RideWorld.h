#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace zandrel {
class CGame;
class CEndlessPiece;
class CLevel;
}  // namespace zandrel

namespace zandrel::tools {

// The game booted headless to its front end on a simulated clock, in a data
// folder of its own that goes with it, where one endless piece is ridden
// alone: made as a stream makes it at its catalogue tier, then ridden in a
// practice run (no clock, nothing streams after it) at the world's origin,
// the shop scenery hidden, with flat ground before its left join in place of
// the piece a run would have there.
class RideWorld {
public:
    struct Setup {
        std::vector<std::string> assetRoots;  // searched before the game's assets
        std::uint32_t seed = 1;
        int screenWidth = 1280;  // pixels
        int screenHeight = 720;
        float runInMetres = 4.0f;  // flat ground before the left join
        double bootSeconds = 30.0;
    };

    explicit RideWorld(Setup setup);
    ~RideWorld();
    RideWorld(const RideWorld&) = delete;
    RideWorld& operator=(const RideWorld&) = delete;

    // The launch reached the front end.
    bool booted() const { return game_ != nullptr; }
    engine::World& world() { return *world_; }
    CGame& game() { return *game_; }
    const Setup& setup() const { return setup_; }
    // The flat ground the next StartRun lays before the piece's left join.
    void SetRunInMetres(float metres) { setup_.runInMetres = metres; }

    // Loads "Prefabs/Endless/<name>" as a streamed piece is loaded and starts
    // the run on it; none when it cannot be loaded (the game logs why).
    CEndlessPiece* StartRun(const std::string& name);
    // Starts an endless run from the start piece of the layer (by its name,
    // "STREETS"), as the game's --endless does; false when it cannot.
    bool StartEndless(const std::string& layer);
    // Makes the template at `path` (a park, "Prefabs/Test/Park") under the
    // game's test-piece root and starts a practice run on it, as the game's
    // --test-piece does; none when it cannot be made.
    // A test piece's practice run starts 5 m into it and rides towards +x,
    // the way pieces are laid out, in place of the practice area's start.
    static void PlacePracticeStart(CGame& game, const engine::SceneObject& piece);
    engine::SceneObject* StartTestPiece(const std::string& path);
    // Starts a run at the career spot whose level is "CareerLevels/<name>", as
    // the spot's run starts from its menus, with the skater at a speed tier
    // and no clock; none when no spot names it or its level does not load.
    CLevel* StartLevel(const std::string& name, int speedIndex);
    // Loads "Prefabs/Endless/<name>" as a stream loads it at the piece's
    // catalogue tier, wherever the stream puts it; none when it cannot be loaded.
    CEndlessPiece* LoadPiece(const std::string& name);
    // Places the skater rolling rightwards at x (on the run-in) at a speed tier.
    void RollFrom(float x, int speedIndex);
    // One frame of one fixed step.
    void Frame();

private:
    void boot();
    void addRunIn();

    Setup setup_;
    std::string dataDir_;
    std::unique_ptr<engine::World> world_;
    CGame* game_ = nullptr;
};

}  // namespace zandrel::tools
