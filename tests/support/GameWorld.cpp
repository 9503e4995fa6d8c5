/*
 * Starts the game's main scene inside a test world and drives it by stepping frames. The
 * constructor works in a strict order: systems and component types first, then device and consent,
 * then the scene, whose root object yields the CGame the other methods use. The wait for a game
 * state and Boot both go through the header's RunUntil template, which tests its condition before
 * each frame, so whatever the condition does besides testing, such as Boot's button press, happens
 * once a frame.
 */
#include "support/GameWorld.h"

#include <cstdlib>
#include <stdexcept>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/World.h"
#include "engine/WorldSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"
#include "skater/CSkater.h"
#include "skater/CSkaterColliderPickups.h"
#include "world/level/CTriggerPickup.h"

namespace zandrel::testing {
namespace {

// Presses the cloud popup's create-new button whenever it is shown.
class CloudPopupAnswer : public engine::WorldSystem {
public:
    // Looks the object up anew on each update and keeps no pointer, so the popup may appear at any
    // frame or be gone again.
    void AfterUpdate(engine::World& world) override {
        engine::SceneObject* object = world.Find("CreateNewSave");
        auto* button = object ? object->GetComponent<engine::UiButton>() : nullptr;
        if (button) button->Click();
    }
};

}  // namespace

GameWorld::GameWorld() : GameWorld(Setup{}) {}

GameWorld::Setup GameWorld::Offscreen() {
    // Has to be in the environment before a world opens its window. The setting is process-wide
    // and replaces an earlier value.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Setup setup;
    setup.world.window = true;
    return setup;
}

GameWorld::GameWorld(Setup setup) : w_(setup.world) {
    engine::World& wd = w_.world();
    trace_ = &wd.AddSystem<engine::CallTrace>();
    if (setup.answerCloudPopup) wd.AddSystem<CloudPopupAnswer>();
    // Both sets of types go into the registry before LoadScene, which needs them to build the
    // scene's components.
    engine::RegisterEngineComponents(wd.resources().registry());
    RegisterGameComponents(wd.resources().registry());
    wd.device().SetSystemMemoryMB(setup.memoryMB);
    wd.device().SetScreenSize(setup.screenWidth, setup.screenHeight);
    if (setup.consent) wd.prefs().SetInt("AgreedPrivacy", 1);
    engine::SceneObject* scene = wd.resources().LoadScene("Scenes/Main");
    // A missing scene, root or CGame all end as a null game_, so the one throw below covers the
    // three.
    engine::SceneObject* root = scene ? scene->Find("Root") : nullptr;
    game_ = root ? root->GetComponent<CGame>() : nullptr;
    if (!game_) throw std::runtime_error("the main scene has no game root");
}

bool GameWorld::RunUntil(CGame::eGameState state, double maxSeconds) {
    return RunUntil([&] { return game_->GameState() == state; }, maxSeconds);
}

bool GameWorld::Boot(double maxSeconds, bool firstTraining) {
    return RunUntil(
        [&] {
            // Works even with answerCloudPopup off; while no such button exists, Press just
            // returns false.
            Press("CreateNewSave");
            CSave* save = game_->SaveManager ? game_->SaveManager->Save.get() : nullptr;
            // The save may still be null in early frames, hence the test. The flag is cleared
            // during GAME_LOAD, ahead of the menu this waits for.
            if (save && !firstTraining && game_->GameState() == CGame::GAME_LOAD)
                save->FirstBasic = false;
            return game_->GameState() == CGame::GAME_MENU;
        },
        maxSeconds);
}

engine::SceneObject& GameWorld::AddFloor(const std::string& name, float x, float top,
                                         const engine::Vector3& size) {
    engine::SceneObject& floor = world().CreateObject(name);
    floor.SetTag("ground");
    floor.SetLayer(9);
    // The position is the box's centre: a top of 0 with a height of 1 puts it at y = -0.5.
    floor.transform().SetPosition({x, top - size.y / 2.0f, 0.0f});
    floor.transform().SetLocalScale(size);
    auto& mesh = floor.AddComponent<engine::MeshCollider>();
    mesh.mesh = "box";
    mesh.Rebuild();
    return floor;
}

bool GameWorld::Press(const std::string& name) {
    engine::SceneObject* object = world().Find(name);
    if (!object) return false;
    if (auto* button = object->GetComponent<engine::UiButton>()) return button->Click();
    if (auto* toggle = object->GetComponent<engine::UiToggle>()) return toggle->Click();
    return false;
}

void GameWorld::PickUp(int pickupType) {
    engine::SceneObject& volume = world().CreateObject("Pickup");
    volume.SetTag("pickup");
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {3.0f, 3.0f, 3.0f};
    box.Rebuild();
    auto& pickup = volume.AddComponent<CTriggerPickup>();
    pickup.Type = static_cast<CTriggerPickup::ePickupType>(pickupType);
    pickup.initialized = true;  // a bare volume: no looks to build
    const CSkater* skater = game_->skater.get();
    if (skater && skater->pickupCollider)
        volume.transform().SetPosition(skater->pickupCollider->transform().position());
    w_.RunFor(0.1, 0.02);
}

}  // namespace zandrel::testing
