#pragma once

#include <string>

#include "core/ICameraDirector.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace zandrel {

// A camera trigger (tag "camera"): the camera to take when the board leaves
// it, to the right (moving right) or to the left (moving left or standing).
// Transition times: 0 snaps, above 0 seconds of game time, below 0 the default.
class CTriggerCamera : public engine::Component {
public:
    float LeftTransitionTime = 0.0f;
    ICameraDirector::eCameraProfile LeftFollowCam = ICameraDirector::OVERRIDE;
    std::string LeftPosition;  // "x,y,z"
    std::string LeftRotation;  // "x,y,z,w"
    bool LeftLookAtSkater = false;
    float RightTransitionTime = 0.0f;
    ICameraDirector::eCameraProfile RightFollowCam = ICameraDirector::OVERRIDE;
    std::string RightPosition;
    std::string RightRotation;
    bool RightLookAtSkater = false;
    // Read from the texts at start.
    engine::Vector3 LeftPos{0.0f};
    engine::Quaternion LeftRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 RightPos{0.0f};
    engine::Quaternion RightRot{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
};

}  // namespace zandrel
