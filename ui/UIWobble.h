#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

// A widget rocking about its z axis between -rotateRange and +rotateRange.
class UIWobble : public engine::Component {
public:
    bool rotate = true;
    float rotateSpeed = 3.0f;   // radians per second of game time
    float rotateRange = 10.0f;  // degrees
    engine::Ref<engine::Transform> xForm;

    void OnEnable() override;
    void Update() override;
};

}  // namespace zandrel
