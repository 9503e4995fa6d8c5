/*
 * Gives game code control of one Bullet rigid body through `entry`, the record shared with
 * PhysicsSystem. Velocity lives in one of three places: the Bullet body if there is one,
 * `freeVelocity` on an entry without a body, or `pendingVelocity` with no entry. Enabling,
 * disabling and mode changes go through PhysicsSystem, while pushes act on the Bullet body
 * directly and wake it first.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
// Null covers both a missing entry and an entry without a Bullet body, so callers that treat the
// two differently must test `entry` as well.
btRigidBody* BodyOf(BodyEntry* e) {
    return e ? e->body.get() : nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (entry) {
        if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Remove(*this);
    }
}

void Rigidbody::OnEnable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Add(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Remove(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // The flag is set before Rebuild, which is handed this component and so finds the new mode on
    // it.
    kinematic_ = kinematic;
    if (!entry) return;
    if (kinematic && BodyOf(entry)) pendingVelocity = Vector3(0.0f);
    if (BodyOf(entry)) {
        entry->body->setLinearVelocity({0, 0, 0});
        entry->body->setAngularVelocity({0, 0, 0});
    }
    entry->freeVelocity = Vector3(0.0f);
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Rebuild(*this);
}

void Rigidbody::ApplySettings() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->ApplySettings(*this);
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = BodyOf(entry)) return FromBt(b->getLinearVelocity());
    return entry ? entry->freeVelocity : pendingVelocity;
}

// Stores to the same place velocity() reads from, so a value set before the body exists can be
// read back. On a Bullet body, a kinematic one ignores the call.
void Rigidbody::SetVelocity(const Vector3& v) {
    if (btRigidBody* b = BodyOf(entry)) {
        if (kinematic_) return;
        b->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so a new velocity would have no effect until
        // something woke it.
        b->activate(true);
    } else if (entry) {
        entry->freeVelocity = v;
    } else {
        pendingVelocity = v;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = BodyOf(entry)) return FromBt(b->getAngularVelocity());
    return Vector3(0.0f);
}

// Without a Bullet body the spin is dropped, not kept for later as linear velocity is.
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (btRigidBody* b = BodyOf(entry); b && !kinematic_) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (kinematic_) return;
    btRigidBody* b = BodyOf(entry);
    if (!b) {
        // A body without solid parts: a unit mass.
        if (mode == ForceMode::Force) return;
        // Impulse divides by mass, floored at 0.001 so that zero mass cannot divide by zero: 10 on
        // mass 2 adds 5. VelocityChange adds the vector as it is.
        SetVelocity(velocity() +
                    (mode == ForceMode::Impulse ? force / std::max(1e-3f, mass) : force));
        return;
    }
    b->activate(true);
    // For mass 2 and a push of 10: Force over a single 0.02 s step adds 0.1 to the speed, Impulse
    // adds 5 at once and VelocityChange adds 10.
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b->setLinearVelocity(b->getLinearVelocity() + ToBt(force));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
    btRigidBody* b = BodyOf(entry);
    if (kinematic_ || !b) return;
    b->activate(true);
    // Bullet takes the offset from the centre of mass in world axes, not the point itself: a point
    // at x = 3 on a body centred at x = 1 gives 2.
    const btVector3 rel = ToBt(worldPoint) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(ToBt(force), rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(ToBt(force), rel);
            break;
        case ForceMode::VelocityChange:
            // Dividing by the inverse mass multiplies by the mass, which the impulse then cancels:
            // 3 on mass 2 becomes an impulse of 6 and changes the speed by 3. The spin it causes
            // still depends on the inertia.
            b->applyImpulse(ToBt(force) / b->getInvMass(), rel);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* b = BodyOf(entry);
    if (kinematic_ || !b) return;
    b->activate(true);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(ToBt(torque));
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // Added straight to the spin in radians per second, so the inertia plays no part,
            // unlike the two cases above.
            b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque));
            break;
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = BodyOf(entry);
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = BodyOf(entry)) b->activate(true);
}

}  // namespace engine
