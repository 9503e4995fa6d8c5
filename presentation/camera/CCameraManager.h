#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace zandrel {

class CGame;

// Camera states, follow profiles and their eased transitions, quality presets.
class CCameraManager : public engine::Component {
public:
    enum eCameraState : int {
        CAM_MAINMENU = 0,
        CAM_SHOPCONSUMABLES = 1,
        CAM_SHOPPERKS = 2,
        CAM_SHOPOUTFITS = 3,
        CAM_SHOPTRICKS = 4,
        CAM_SHOPINFO = 5,
        CAM_SHOPCRATE = 6,
        CAM_SHOPRECORDS = 7,
        CAM_VERT = 8,
        CAM_EXITVERT = 9,
        CAM_TIER1 = 10,
        CAM_TIER2 = 11,
        CAM_TIER3 = 12
    };

    // Follow profiles; the skater uses NORMAL by speed tier, FINISH and TIMEOUT.
    enum eCameraProfile : int {
        OVERRIDE = -1,
        NORMAL = 0,
        FINISH = 17,
        TIMEOUT = 18,
        FARFLATWALLDOWN = 24
    };

    // --- tuning ---
    engine::Vector3 followOffset{0.0f, 2.0f, -9.0f};  // m from the skater while following
    float verticalLag = 0.1f;  // share of the height gap closed per step at time scale 1
    float depthLag = 0.2f;     // share of the depth gap closed per step at time scale 1

    CGame* game = nullptr;
    eCameraState CameraState = CAM_MAINMENU;
    eCameraProfile CameraProfile = NORMAL;
    bool frozen = false;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // One physics step of the camera.
    void UpdateCamera();
    // Moves the camera to the menu or shop node of the state over the given time.
    void MenuCamera(eCameraState state, float transitionTime);
    void ToggleShadows(bool on);
    // Sets the state and moves towards its node: 0 snaps, > 0 eases over that
    // many seconds, < 0 takes the default transition.
    void SetState(eCameraState cameraState, float transitionTime, bool lookAtSkater);
    void ChangeProfile(eCameraProfile cameraProfile, eCameraState state, float transitionTime,
                       bool lookAtSkater);
    // Snaps to the continue view of the respawn point.
    void OnContinue();
    // Stops following the skater until the next state change.
    void FreezeCamera();
    // Moves the camera platform to the skater, every physics step.
    void UpdatePlatform(const engine::Vector3& position);
    // Real shadows are on; the blob shadows show only when they are off.
    bool ShadowsOn() const { return shadowsOn; }

    bool shadowsOn = true;
    // --- the skater's and the trigger volumes' camera calls ---
    // OVERRIDE profile at the node a camera trigger places.
    void TriggeredCamera(eCameraProfile profile, const engine::Vector3& position,
                         const engine::Quaternion& rotation, float transitionTime,
                         bool lookAtSkater);
};

}  // namespace zandrel
