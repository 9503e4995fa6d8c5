#pragma once

// Bullet-side records of the physics components; only engine/physics/*.cpp
// include this, so the game never sees Bullet.

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/Math.h"

class btTriangleInfoMap;

namespace engine {

class Collider;
class Rigidbody;
class Joint;
class PhysicsSystem;
struct BodyEntry;

struct PhysicsEntry {
    enum class Type { Collider, Body };
    explicit PhysicsEntry(Type t) : type(t) {}
    Type type;
    std::uint64_t id = 0;  // order of addition: the order events are delivered in
};

// The vertices of a baked mesh, which Bullet's mesh shapes point into.
struct MeshStore {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    ~MeshStore();
};

// Mesh colliders' shapes by primitive, scale and kind: the level kit
// repeats the same pieces at the same sizes, and baking a triangle mesh
// with its edge information is most of what a new collider costs. Bullet
// lets collision objects share a shape.
class MeshShapeCache {
public:
    struct Shape {
        std::shared_ptr<MeshStore> mesh;  // none for a hull
        std::shared_ptr<btCollisionShape> shape;
    };
    // The shape for `key`, made by `make` when there is none yet.
    template <class Make>
    const Shape& Get(const std::string& primitive, const Vector3& scale, bool hull, Make&& make) {
        Key key{primitive, scale.x, scale.y, scale.z, hull};
        auto it = shapes_.find(key);
        if (it != shapes_.end()) return it->second;
        if (shapes_.size() >= kMaxUnused) DropUnused();
        return shapes_.emplace(std::move(key), make()).first->second;
    }

private:
    static constexpr std::size_t kMaxUnused = 512;  // shapes kept before unused ones go
    struct Key {
        std::string primitive;
        float x, y, z;
        bool hull;
        auto operator<=>(const Key&) const = default;
    };
    void DropUnused() {
        std::erase_if(shapes_, [](const auto& kv) { return kv.second.shape.use_count() == 1; });
    }
    std::map<Key, Shape> shapes_;
};

struct ColliderEntry : PhysicsEntry {
    ColliderEntry() : PhysicsEntry(Type::Collider) {}
    ~ColliderEntry();
    Collider* collider = nullptr;
    BodyEntry* body = nullptr;  // the body of the collider's object, if any
    bool partOfBody = false;    // a solid part of the body's compound
    bool trigger = false;
    std::shared_ptr<btCollisionShape> shape;  // a mesh's may be shared (MeshShapeCache)
    std::shared_ptr<MeshStore> mesh;
    std::unique_ptr<btCollisionObject> object;  // own object: static solid or trigger
    bool inWorld = false;
    Matrix4 pose{0.0f};
    Vector3 scale{0.0f};
    int layer = -1;
};

struct BodyEntry : PhysicsEntry {
    BodyEntry() : PhysicsEntry(Type::Body) {}
    ~BodyEntry();
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;  // none while the body has no solid part
    std::vector<ColliderEntry*> parts;  // compound children, in order
    bool inWorld = false;
    Vector3 position{0.0f};  // the pose last seen on or written to the object
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    int layer = -1;
    Vector3 freeVelocity{0.0f};  // a body without solid parts moves by itself
    bool dynamic() const;
};

struct JointEntry {
    Joint* joint = nullptr;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
};

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine
