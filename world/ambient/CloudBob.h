#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace zandrel {

// Bobs its object along a direction about where it started, on a sine of
// the scaled game time.
class CloudBob : public engine::Component {
public:
    bool Move = true;
    engine::Vector3 MoveVector{0.0f, 1.0f, 0.0f};  // in the parent's space
    float MoveRange = 0.5f;                        // units, amplitude
    float MoveSpeed = 2.0f;                        // radians per second
    engine::Ref<CloudBob> bounceObject;            // the component whose object moves: itself
    engine::Vector3 startPosition{0.0f};           // local

    void Start() override;
    void Update() override;
};

}  // namespace zandrel
