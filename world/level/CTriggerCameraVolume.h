#pragma once

#include <string>

#include "core/ICameraDirector.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace zandrel {

// A camera volume (tag "camera"): one camera while the board is inside,
// another once it leaves. Transition times as for CTriggerCamera.
class CTriggerCameraVolume : public engine::Component {
public:
    float EnterTransitionTime = 0.0f;
    ICameraDirector::eCameraProfile InsideFollowCam = ICameraDirector::OVERRIDE;
    std::string InsidePosition;  // "x,y,z"
    std::string InsideRotation;  // "x,y,z,w"
    bool InsideLookAtSkater = false;
    float ExitTransitionTime = 0.0f;
    ICameraDirector::eCameraProfile OutsideFollowCam = ICameraDirector::OVERRIDE;
    std::string OutsidePosition;
    std::string OutsideRotation;
    bool OutsideLookAtSkater = false;
    // Read from the texts at start.
    engine::Vector3 InsidePos{0.0f};
    engine::Quaternion InsideRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 OutsidePos{0.0f};
    engine::Quaternion OutsideRot{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
};

}  // namespace zandrel
