#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;
struct ColliderEntry;

// A collision shape on a scene object. It follows the object's world pose,
// scale and physics layer (moved objects are picked up at the next fixed step
// or PhysicsSystem::SyncTransforms). Without a Rigidbody on the same object it
// is static geometry; a trigger (`isTrigger`) reports overlaps instead of
// blocking. Change the fields before the component is enabled, or call
// Rebuild() afterwards.
class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule, Mesh };

    bool isTrigger = false;
    Vector3 center{0.0f};  // in the object's local frame, scaled with it

    explicit Collider(Kind kind) : kind_(kind) {}
    ~Collider() override;

    Kind kind() const { return kind_; }
    // The Rigidbody on the same object, if any (kinematic ones included).
    Rigidbody* attachedRigidbody() const;
    // Re-reads the fields (shape size, trigger flag) into the physics world.
    void Rebuild();
    // World-space bounding box; zero before the collider is in a world.
    void GetBounds(Vector3& min, Vector3& max) const;

    void OnEnable() override;
    void OnDisable() override;

    // Internal: the physics world's record of this collider.
    ColliderEntry* entry = nullptr;

private:
    Kind kind_;
};

}  // namespace engine
