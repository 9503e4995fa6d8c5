#pragma once

#include "engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One ray hit. The collider reaches the hit object's tag, parent and
// components; valid until the end of the frame (transient: do not store).
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};   // unit, facing the ray's origin
    float distance = 0.0f;  // from the ray's origin, world units
    Collider* collider = nullptr;

    SceneObject& gameObject() const;
    Transform& transform() const;
    // The body the collider belongs to, or none for static geometry.
    Rigidbody* rigidbody() const;
};

// Whether a query sees trigger volumes (skater probes never do).
enum class QueryTriggers { Ignore, Collide };

}  // namespace engine
