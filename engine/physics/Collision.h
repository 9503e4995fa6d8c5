#pragma once

#include "engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// A solid contact that began this fixed step, seen from one of the two
// objects: `collider` is the other one. Transient: do not store.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    Vector3 point{0.0f};             // world contact point
    Vector3 normal{0.0f};            // unit, from the other object towards this one
    Vector3 relativeVelocity{0.0f};  // this body's velocity minus the other's, units per second

    SceneObject& gameObject() const;  // the other object
};

}  // namespace engine
