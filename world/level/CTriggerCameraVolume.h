#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace zandrel {

// A camera volume (tag "camera"): one camera inside, another outside.
class CTriggerCameraVolume : public engine::Component {
public:
    float EnterTransitionTime = -1.0f;
    int InsideFollowCam = 0;
    engine::Vector3 InsidePos{0.0f};
    engine::Quaternion InsideRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool InsideLookAtSkater = false;
    float ExitTransitionTime = -1.0f;
    int OutsideFollowCam = 0;
    engine::Vector3 OutsidePos{0.0f};
    engine::Quaternion OutsideRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool OutsideLookAtSkater = false;
};

}  // namespace zandrel
