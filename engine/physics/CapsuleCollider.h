#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule of total `height` (caps included) along local axis `direction`
// (0 x, 1 y, 2 z); ragdoll limbs.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    CapsuleCollider() : Collider(Kind::Capsule) {}
};

}  // namespace engine
