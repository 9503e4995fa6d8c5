#pragma once

#include "engine/Component.h"

namespace zandrel {

// Spins its object about its own up axis at a constant rate of scaled time.
class FanSpin : public engine::Component {
public:
    float RotationSpeed = 1500.0f;  // degrees per second

    void Update() override;
};

}  // namespace zandrel
