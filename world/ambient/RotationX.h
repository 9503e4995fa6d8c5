#pragma once

#include "engine/Component.h"

namespace zandrel {

// Spins its object about its own forward axis at a constant rate of scaled time.
class RotationX : public engine::Component {
public:
    float RotationSpeed = 1500.0f;  // degrees per second

    void Update() override;
};

}  // namespace zandrel
