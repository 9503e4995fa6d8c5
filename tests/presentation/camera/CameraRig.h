#pragma once

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/camera/DCamera.h"
#include "skater/CSkater.h"
#include "support/TestWorld.h"

namespace zandrel::testing {

// Runs the camera's step inside the world's fixed steps, as the game root does.
class CameraStepper : public engine::Component {
public:
    CCameraManager* camera = nullptr;
    void FixedUpdate() override {
        if (camera) camera->UpdateCamera();
    }
};

// The camera rig with its camera child on a real test world, a skater the
// test places by hand, and an asleep game root that only links them.
struct CameraRig {
    TestWorld w;
    engine::SceneObject& root = Asleep("Game");
    CGame& game = root.AddComponent<CGame>();
    CSkater& skater = Asleep("Skater").AddComponent<CSkater>();
    engine::SceneObject& rigObject = w->CreateObject("CameraObject");
    engine::SceneObject& cameraObject = w->CreateObject("GameCamera");
    CCameraManager& camera = rigObject.AddComponent<CCameraManager>();
    CameraStepper& stepper = rigObject.AddComponent<CameraStepper>();

    CameraRig() {
        CGame::Instance = &game;
        SetGameOf(w.world(), &game);
        game.gameState = CGame::GAME_PLAY;
        game.skater = &skater;
        game.CameraManager = &camera;
        skater.game = &game;
        skater.SkaterState = CSkater::SKATER_ROLLING;
        cameraObject.transform().SetParent(&rigObject.transform(), false);
        camera.CameraTransform = &cameraObject.transform();
        camera.Initialize(game);
        stepper.camera = &camera;
    }
    ~CameraRig() {
        if (CGame::Instance == &game) CGame::Instance = nullptr;
    }

    DCamera& data() { return *camera.data; }
    engine::Transform& cam() { return cameraObject.transform(); }
    engine::Transform& rig() { return rigObject.transform(); }
    // Physics steps of 0.02 s of real time.
    void Steps(int n) {
        const auto end = w->clock().fixedStepCount() + n;
        while (w->clock().fixedStepCount() < end)
            w->RunFrame(0.02);
    }
    void Place(const engine::Vector3& at, int speedTier = 0, int direction = 1) {
        skater.transform().SetPosition(at);
        skater.speedIndex = speedTier;
        skater.horizontalDirection = direction;
    }
    // The follow view at the skater's tier, snapped to, so moves have a start.
    void Follow() {
        camera.ChangeProfile(CCameraManager::NORMAL, CCameraManager::CAM_TIER1, 0.0f, false);
    }

private:
    engine::SceneObject& Asleep(const std::string& name) {
        engine::SceneObject& o = w->CreateObject(name);
        o.SetActive(false);
        return o;
    }
};

}  // namespace zandrel::testing
