#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace zandrel {

// A camera trigger (tag "camera"): the camera to take when leaving it to either side.
class CTriggerCamera : public engine::Component {
public:
    float LeftTransitionTime = -1.0f;
    int LeftFollowCam = 0;
    engine::Vector3 LeftPos{0.0f};
    engine::Quaternion LeftRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool LeftLookAtSkater = false;
    float RightTransitionTime = -1.0f;
    int RightFollowCam = 0;
    engine::Vector3 RightPos{0.0f};
    engine::Quaternion RightRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool RightLookAtSkater = false;
};

}  // namespace zandrel
