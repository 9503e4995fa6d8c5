/*
 * Connects the collider component to the world's PhysicsSystem. Enabling, disabling, destroying
 * and rebuilding go to the system, which keeps `entry` pointing at its record while the collider
 * is registered; in a world with no such system they do nothing. The hit and collision accessors
 * lead from a stored collider to its object.
 */
#include "engine/physics/Collider.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (entry) {
        if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Remove(*this);
    }
}

// Null also when the Rigidbody exists but is not registered.
Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    return rb && rb->entry ? rb : nullptr;
}

void Collider::OnEnable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Add(*this);
}

void Collider::OnDisable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Remove(*this);
}

void Collider::Rebuild() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Rebuild(*this);
}

// Asks the collider's own object if it has one, otherwise takes the body's pose moved by the
// scaled centre, since a compound part has no object to ask.
void Collider::GetBounds(Vector3& min, Vector3& max) const {
    min = max = Vector3(0.0f);
    if (!entry) return;
    btVector3 lo, hi;
    if (entry->object) {
        entry->object->getCollisionShape()->getAabb(entry->object->getWorldTransform(), lo, hi);
    } else if (entry->body && entry->body->body && entry->shape) {
        const btTransform offset(btQuaternion::getIdentity(), ToBt(center * entry->body->scale));
        entry->shape->getAabb(entry->body->body->getWorldTransform() * offset, lo, hi);
    } else {
        return;
    }
    min = FromBt(lo);
    max = FromBt(hi);
}

SceneObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}
Transform& RaycastHit::transform() const {
    return collider->transform();
}
Rigidbody* RaycastHit::rigidbody() const {
    // Unlike the two accessors above, this one accepts a hit without a collider.
    return collider ? collider->attachedRigidbody() : nullptr;
}

SceneObject& Collision::gameObject() const {
    return collider->gameObject();
}

}  // namespace engine
