#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/WorldSystem.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
struct ColliderEntry;
struct BodyEntry;

// Collision, triggers and rigid bodies (on Bullet, single precision).
//
// Once per fixed step, in AfterFixedUpdate, after every FixedUpdate:
//   1. moved, re-scaled or re-layered colliders and kinematic bodies are
//      pushed into the simulation; joints whose bodies exist are made;
//   2. one simulation step of the fixed step's length (0.02 s x time scale);
//   3. dynamic bodies write their poses back to their objects;
//   4. trigger overlaps (broadphase pairs confirmed by an exact contact test)
//      are compared with the last step's; then, in this order, every exit,
//      every enter and every stay, and every solid contact that began, reach
//      the enabled components of both objects. Within each list, pairs come
//      in the order their colliders were added to the world.
// An overlap needs a Rigidbody (kinematic counts) on at least one of the two
// objects, as does a contact; static geometry never meets static geometry.
// A collider disabled or destroyed while overlapping sends no exit.
//
// Layers: each object's layer (0..31) is its collision group; two layers
// meet unless SetLayerCollision turned the pair off. Queries take a mask of
// layers (1 << layer) and ignore triggers unless asked.
class PhysicsSystem : public WorldSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The closest hit within `maxDistance` along `direction` (need not be
    // unit) on the layers of `layerMask`. A ray of length 0 finds nothing.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 std::uint32_t layerMask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every collider crossed, closest first, one hit each; returns the count.
    // `hits` is cleared and reused, so a caller can keep one list.
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                   std::uint32_t layerMask, std::vector<RaycastHit>& hits,
                   QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Colliders overlapping a box (world centre, half extents, rotation).
    int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                   std::uint32_t layerMask, std::vector<Collider*>& out,
                   QueryTriggers triggers = QueryTriggers::Ignore) const;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    // Pushes moved objects into the simulation now (each step does it too):
    // call after placing objects when a query must see them before the next step.
    void SyncTransforms();

    std::size_t colliderCount() const;
    std::size_t bodyCount() const;
    // Trigger pairs overlapping after the last step.
    std::size_t triggerPairCount() const;

    void AfterFixedUpdate(World& world) override;
    void OnComponentDestroyed(Component& component) override;

    // Internal: called by the physics components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    // The body's kinematic flag or parts changed.
    void Rebuild(Rigidbody& body);
    void ApplySettings(Rigidbody& body);

    struct Impl;

private:
    void AddOwnObject(ColliderEntry& e);
    void RemoveOwnObject(ColliderEntry& e);
    void ForgetPairs(std::uint64_t id);
    void RebuildBody(BodyEntry& b);
    void ApplyBodySettings(BodyEntry& b);
    void DropJoints(BodyEntry& b);
    void MakePendingJoints();
    void SyncCollider(ColliderEntry& e);
    void SyncBody(BodyEntry& b);
    void WriteBack(float seconds);
    void FindTriggerPairs();
    void FindContacts();
    void Deliver();

    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> layerMasks_;
};

}  // namespace engine
