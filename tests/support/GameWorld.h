#pragma once

#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "support/TestWorld.h"

namespace zandrel::testing {

// The game's main scene on a simulated test world, with every component
// type registered and a call trace the managers report to. The device and
// the consent are set before the first frame, when the game root starts.
class GameWorld {
public:
    struct Setup {
        TestWorld::Setup world;
        bool consent = true;
        int memoryMB = 4096;
        int screenWidth = 1280;
        int screenHeight = 720;
        // A data folder without a save makes the launch ask about the cloud
        // copy; a new player answers create-new as soon as it shows.
        bool answerCloudPopup = true;
    };

    GameWorld();
    explicit GameWorld(Setup setup);
    // A windowed world drawn through SDL's offscreen driver, for pictures.
    static Setup Offscreen();

    engine::World& world() { return w_.world(); }
    engine::World* operator->() { return &w_.world(); }
    TestWorld& test() { return w_; }
    CGame& game() { return *game_; }
    engine::CallTrace& trace() { return *trace_; }

    // Frames of 1/60 s until the game is in `state`; false after `maxSeconds`.
    bool RunUntil(CGame::eGameState state, double maxSeconds = 30.0);
    // Frames until `done` holds; false after `maxSeconds`.
    template <class F>
    bool RunUntil(F done, double maxSeconds = 30.0) {
        const double end = world().clock().preciseUnscaledTime() + maxSeconds;
        while (!done()) {
            if (world().clock().preciseUnscaledTime() >= end) return false;
            w_.Frames(1);
        }
        return true;
    }
    // Frames until `done` holds, pressing `button` each frame when it is there
    // (the reveal's card button, say); false after `maxSeconds`.
    template <class F>
    bool RunPressing(const std::string& button, F done, double maxSeconds = 10.0) {
        return RunUntil(
            [&] {
                Press(button);
                return done();
            },
            maxSeconds);
    }
    // The whole launch to the front end; on a data folder without a save it
    // answers the cloud popup with create-new, as a new player would. A new
    // save goes straight into the first training run; unless `firstTraining`,
    // the save is marked as past it first, so the game waits in its menus.
    bool Boot(double maxSeconds = 30.0, bool firstTraining = false);
    // Clicks the button or toggle of that name, as a player's tap would.
    bool Press(const std::string& name);
    // A box of ground the skater's probes see (layer 9), `size` long, high and
    // deep, its top at `top`, centred on x.
    engine::SceneObject& AddFloor(const std::string& name, float x, float top,
                                  const engine::Vector3& size);
    // A pickup of that type (CTriggerPickup::ePickupType) where the skater's
    // pickup collider is, then 0.1 s of steps for the physics to hand it over.
    void PickUp(int pickupType);

    template <class T>
    T& Service() {
        return *world().GetSystem<T>();
    }

private:
    TestWorld w_;
    CGame* game_ = nullptr;
    engine::CallTrace* trace_ = nullptr;
};

}  // namespace zandrel::testing
