#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

// Wobbles its object about its three axes on sines of the scaled game time,
// on one frame in 4 to 9 (drawn per object, so many spread their work).
class ObjWobble : public engine::Component {
public:
    float rotateSpeedX = 0.0f, rotateRangeX = 0.0f;  // radians per second, degrees
    float rotateSpeedY = 0.0f, rotateRangeY = 0.0f;
    float rotateSpeed = 0.0f, rotateRange = 0.0f;  // about z
    engine::Ref<engine::Transform> xForm;
    int updateFrameDelay = 0;
    int currentFrame = 0;

    void Start() override;
    void Update() override;
};

}  // namespace zandrel
