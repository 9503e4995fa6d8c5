#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

// A widget turning at a constant rate about its own z axis.
class UISpin : public engine::Component {
public:
    float RotationSpeed = 80.0f;  // degrees per second of game time
    engine::Ref<engine::Transform> xForm;

    void OnEnable() override;
    void Update() override;
};

}  // namespace zandrel
