#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct BodyEntry;

enum class ForceMode {
    Force,           // units of mass x distance per second squared, over this step
    Impulse,         // mass x distance per second, at once
    VelocityChange,  // distance per second, at once, whatever the mass
};

// Makes the colliders on its object one moving body. Dynamic bodies are
// simulated and write their pose back to the object after each fixed step;
// kinematic ones follow the object's transform (moved by code) and push
// dynamic bodies aside. Trigger and contact events need a body on at least
// one of the two objects.
class Rigidbody : public Component {
public:
    float mass = 1.0f;          // kilograms; dynamic bodies only
    float drag = 0.0f;          // linear damping, 0..1 per second
    float angularDrag = 0.05f;  // angular damping, 0..1 per second
    bool useGravity = true;

    ~Rigidbody() override;

    bool isKinematic() const { return kinematic_; }
    // Switching to dynamic keeps the body where it is, at rest.
    void SetKinematic(bool kinematic);

    Vector3 velocity() const;  // units per second
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push at a world point, which also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The simulation has let the body settle.
    bool IsSleeping() const;
    void WakeUp();
    // Reads the mass, drag and gravity fields again.
    void ApplySettings();

    void OnEnable() override;
    void OnDisable() override;

    // Internal: the physics world's record of this body.
    BodyEntry* entry = nullptr;
    Vector3 pendingVelocity{0.0f};  // kept while the body is not in a world

private:
    bool kinematic_ = false;
};

}  // namespace engine
