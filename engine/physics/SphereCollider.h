#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    SphereCollider() : Collider(Kind::Sphere) {}
};

}  // namespace engine
