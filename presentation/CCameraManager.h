#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Camera states, follow profiles and their eased transitions, quality presets.
class CCameraManager : public engine::Component {
public:
    enum eCameraState {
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

    CGame* game = nullptr;
    eCameraState CameraState = CAM_MAINMENU;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // One physics step of the camera.
    void UpdateCamera();
    // Moves the camera to the menu or shop node of the state over the given time.
    void MenuCamera(eCameraState state, float transitionTime);
    void ToggleShadows(bool on);
    // Real shadows are on; the blob shadows show only when they are off.
    bool ShadowsOn() const { return shadowsOn; }

    bool shadowsOn = true;
};

}  // namespace zandrel
