#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

// Sweeps its object from side to side about the vertical, on one frame in
// 4 to 9 like ObjWobble.
class SecurityCamera : public engine::Component {
public:
    float rotateSpeed = 0.0f;  // radians per second
    float rotateRange = 0.0f;  // degrees
    engine::Ref<engine::Transform> xForm;
    int updateFrameDelay = 0;
    int currentFrame = 0;

    void Start() override;
    void Update() override;
};

}  // namespace zandrel
