/*
 * Runs rigid-body physics on a Bullet world that mirrors the scene's colliders, bodies and joints.
 * Impl owns one entry per registered component, and the component's `entry` points at it. A solid
 * collider whose object has a registered Rigidbody becomes a child of that body's compound; other
 * colliders get a collision object of their own. A fixed step pushes scene poses into Bullet,
 * simulates, writes dynamic poses back, then collects trigger and contact pairs and delivers them
 * as callbacks. Queries do not sync first, so they see Bullet's poses, not later changes to a
 * Transform.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/Guarded.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Defined here because the header only forward-declares btTriangleInfoMap, and destroying the
// unique_ptr needs the complete type.
MeshStore::~MeshStore() = default;
ColliderEntry::~ColliderEntry() = default;
BodyEntry::~BodyEntry() = default;
// Asks the component each time, while Bullet's own kinematic flag is set in RebuildBody; a change
// of mode needs a rebuild for the two to agree.
bool BodyEntry::dynamic() const {
    return !rigidbody->isKinematic();
}

namespace {

// Doubles as the mark of a trigger: AddOwnObject sets it, and the pair filter, the near callback
// and the queries test for it.
constexpr int kTriggerFlags = btCollisionObject::CF_NO_CONTACT_RESPONSE;

// User pointers are converted to PhysicsEntry* before they are stored, so they must be read back
// as exactly that type; `type` then tells which derived entry it is.
const PhysicsEntry* EntryOf(const btCollisionObject* o) {
    return static_cast<const PhysicsEntry*>(o->getUserPointer());
}

// The body an object moves with, if any.
const BodyEntry* BodyOf(const PhysicsEntry* e) {
    if (!e) return nullptr;
    if (e->type == PhysicsEntry::Type::Body) return static_cast<const BodyEntry*>(e);
    // Null for static geometry and static triggers.
    return static_cast<const ColliderEntry*>(e)->body;
}

// Which pairs the broadphase keeps: layers that meet, and only pairs that
// can raise something (a trigger with a body, or a dynamic body).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Each side must accept the other's layer. An object on layer 3 has group 8 and one on
        // layer 5 has group 32, so they pair only if the first mask holds 32 and the second holds
        // 8.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const BodyEntry* b0 = BodyOf(EntryOf(o0));
        const BodyEntry* b1 = BodyOf(EntryOf(o1));
        // A trigger riding on a body never meets that body's own compound. Two static objects both
        // give null and go on to the tests below.
        if (b0 && b0 == b1) return false;
        const bool trigger =
            ((o0->getCollisionFlags() | o1->getCollisionFlags()) & kTriggerFlags) != 0;
        // A kinematic body is enough to set off a trigger, but a static trigger and static
        // geometry never pair.
        if (trigger) return b0 || b1;
        // Without a dynamic side nothing could be pushed, so kinematic against kinematic or static
        // is dropped.
        return (b0 && b0->dynamic()) || (b1 && b1->dynamic());
    }
};

// Triggers get their exact test in the event pass, not a contact manifold.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // The pair stays in the broadphase, where the ghost object still lists it, but no narrowphase
    // work is spent and no contact response arises.
    if ((a->getCollisionFlags() | b->getCollisionFlags()) & kTriggerFlags) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Smooths contacts on triangle seams of static meshes.
bool AdjustEdgeContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0,
                       int index0, const btCollisionObjectWrapper* w1, int partId1, int index1) {
    // Bullet calls this when either object carries CF_CUSTOM_MATERIAL_CALLBACK. The triangle's
    // wrapper must be passed first, with its own part and index, hence the two mirrored calls.
    if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(cp, w1, w0, partId1, index1);
    } else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(cp, w0, w1, partId0, index0);
    }
    return true;
}

// Does any point of the two objects touch or overlap? Reports the compound
// children that do.
struct TouchTest : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* first = nullptr;
    bool touching = false;
    std::vector<int> childrenOfSecond;
    // The trigger's own group and mask, so the test never widens its pairs.
    explicit TouchTest(const btCollisionObject& trigger) : first(&trigger) {
        const btBroadphaseProxy* proxy = trigger.getBroadphaseHandle();
        m_collisionFilterGroup = proxy ? proxy->m_collisionFilterGroup : 0;
        m_collisionFilterMask = proxy ? proxy->m_collisionFilterMask : 0;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper*, int,
                             int index1) override {
        // Bullet also reports near misses within the contact margin, with a positive distance;
        // zero or less is a real touch.
        if (cp.getDistance() > 0) return 0;
        touching = true;
        // Bullet may hand over the two objects in either order, so the index is taken from the
        // side that is not the trigger. For a compound it is the child's number.
        const int child = w0->getCollisionObject() == first ? index1 : index0;
        // One child can yield several contact points but is listed once.
        if (std::find(childrenOfSecond.begin(), childrenOfSecond.end(), child) ==
            childrenOfSecond.end()) {
            childrenOfSecond.push_back(child);
        }
        return 0;
    }
};

struct RawHit {
    const btCollisionObject* object;
    int child;
    btScalar fraction;
    btVector3 normal;
};

// Closest or every hit, on the layers of the mask, triggers by choice.
struct RayCallback : btCollisionWorld::RayResultCallback {
    bool all = false;
    bool triggers = false;
    // The null object means no hit yet, which is what Raycast tests for.
    RawHit closest{nullptr, -1, 1, {0, 0, 0}};
    std::vector<RawHit>* hits = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Looks only at the object's own layer bit, so rays ignore which layers collide with each
        // other.
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return triggers || !(o->getCollisionFlags() & kTriggerFlags);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // A normal given in the object's frame needs only the rotation, as a direction has no
        // position.
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // For a compound this is the child's number, for a triangle mesh the triangle's; PartOf
        // uses it only for compounds. A lone convex shape has none and gives -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const RawHit hit{r.m_collisionObject, child, r.m_hitFraction, n.normalized()};
        m_collisionObject = r.m_collisionObject;
        if (all) {
            // Returning the unchanged fraction keeps the ray at full length, so farther objects
            // are still reported.
            hits->push_back(hit);
            return m_closestHitFraction;
        }
        // Shortening the ray here makes Bullet look only for nearer hits from now on, so the last
        // hit stored is the closest.
        m_closestHitFraction = r.m_hitFraction;
        closest = hit;
        return r.m_hitFraction;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    std::vector<std::pair<const btCollisionObject*, int>> found;
    const btCollisionObject* probe = nullptr;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        if (cp.getDistance() > 0) return 0;
        // As in TouchTest, the probe may come first or second. A collider can be added once per
        // contact point; OverlapBox drops the repeats.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        found.emplace_back(other, probeFirst ? index1 : index0);
        return 0;
    }
};

struct Pair {
    std::uint64_t a, b;  // a < b
    Collider* ca;
    Collider* cb;
    // Orders by ids alone, so sorted pair lists follow the order of addition and not memory
    // addresses. Ids are never reused: a collider that is removed and added again makes new pairs.
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
};

struct ContactPair {
    Pair pair;
    Vector3 point, normalOnB;  // normal from b towards a
    Vector3 velocityA, velocityB;
};

// Puts the lower id first, so ids 7 and 3 give the pair 3, 7 whichever way round they were found.
// FindContacts has to turn its normal and velocities to match.
Pair MakePair(ColliderEntry& x, ColliderEntry& y) {
    if (x.id < y.id) return {x.id, y.id, x.collider, y.collider};
    return {y.id, x.id, y.collider, x.collider};
}

// Calls `f` on every enabled component of the object, added ones excluded.
template <class F>
void ForComponents(SceneObject& o, const char* what, F&& f) {
    // The count is taken before the first callback, so components added by one are not called.
    // Indexing survives a reallocation of the list, and the second bound stops the loop if the
    // list shrinks.
    const std::size_t n = o.components().size();
    for (std::size_t i = 0; i < n && i < o.components().size(); ++i) {
        Component& c = *o.components()[i];
        if (!c.isActiveAndEnabled()) continue;
        Guarded(c, what, [&] { f(c); });
    }
}

// Remove clears `entry`, so a pair is passed over once a callback has disabled one of its
// colliders.
bool Alive(const Collider* c) {
    return c && c->entry;
}

std::uint32_t LayerBit(int layer) {
    // Wrapping to 0..31 keeps the shift in range; layer 33 shares the bit of layer 1.
    return 1u << static_cast<unsigned>(layer & 31);
}

}  // namespace

// Member order matters, as destruction runs from the bottom up: the entries go before the Bullet
// world, and the world before the solver, broadphase, dispatcher and configuration it points to.
struct PhysicsSystem::Impl {
    btGhostPairCallback ghostPairs;  // outlive the broadphase that calls them
    PairFilter filter;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    // Shared by colliders and bodies and only ever raised, so appending keeps both order lists
    // sorted by id.
    std::uint64_t nextId = 1;
    MeshShapeCache meshShapes;  // before the colliders, which share its shapes
    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Joint*, std::unique_ptr<JointEntry>> joints;
    std::vector<ColliderEntry*> colliderOrder;  // by id
    std::vector<BodyEntry*> bodyOrder;          // by id
    // Joints that still lack a constraint, retried by MakePendingJoints. The pointers lead into
    // `joints`, so an entry must leave this list before it is freed.
    std::vector<JointEntry*> pendingJoints;

    // Kept sorted, because Deliver compares this step's list with the last one by set operations.
    std::vector<Pair> triggerPairs, lastTriggerPairs;
    std::vector<ContactPair> contacts;
    std::vector<Pair> lastContactPairs;

    Impl() {
        // Ghost objects learn of their overlaps through this callback; without it FindTriggerPairs
        // would find their lists empty.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&NearCallback);
        // Bullet then refreshes the bounds of active objects only, so resting geometry costs
        // nothing per step. In return, code that moves a sleeping object must call
        // updateSingleAabb itself.
        world.setForceUpdateAllAabbs(false);
        // This is a global of Bullet, shared by every physics world in the process.
        gContactAddedCallback = &AdjustEdgeContact;
    }
    ~Impl() {
        // Everything must leave the world before the maps free it, since the world holds plain
        // pointers. Constraints go first because they refer to the bodies.
        for (auto& [j, e] : joints) {
            if (e->constraint) world.removeConstraint(e->constraint.get());
        }
        for (auto* b : bodyOrder) {
            if (b->inWorld) world.removeRigidBody(b->body.get());
        }
        for (auto* c : colliderOrder) {
            if (c->inWorld) world.removeCollisionObject(c->object.get());
        }
    }

    std::uint32_t MaskOf(const std::array<std::uint32_t, 32>& masks, int layer) const {
        return masks[layer & 31];
    }
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
    // Every layer starts out colliding with every other.
    layerMasks_.fill(0xffffffffu);
    impl_->world.setGravity(ToBt(gravity_));
}

// The collider and joint destructors turn to the system only while `entry` is set, so clearing it
// keeps them from calling one that is gone.
PhysicsSystem::~PhysicsSystem() {
    // Components may outlive the system in a world's teardown: unhook them.
    for (auto& [c, e] : impl_->colliders)
        const_cast<Collider*>(c)->entry = nullptr;
    for (auto& [b, e] : impl_->bodies)
        const_cast<Rigidbody*>(b)->entry = nullptr;
    for (auto& [j, e] : impl_->joints)
        const_cast<Joint*>(j)->entry = nullptr;
}

void PhysicsSystem::SetGravity(const Vector3& g) {
    gravity_ = g;
    impl_->world.setGravity(ToBt(g));
    // The world's own setGravity passes over sleeping bodies, so the value is also given to each
    // body that uses gravity. This does not wake them.
    for (BodyEntry* b : impl_->bodyOrder) {
        if (b->body && b->rigidbody->useGravity) b->body->setGravity(ToBt(g));
    }
}

void PhysicsSystem::SetLayerCollision(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    if (collide) {
        // Both masks change together because the pair filter needs both sides to agree. For layers
        // 3 and 5, mask 3 gains bit value 32 and mask 5 gains 8.
        layerMasks_[a] |= LayerBit(b);
        layerMasks_[b] |= LayerBit(a);
    } else {
        layerMasks_[a] &= ~LayerBit(b);
        layerMasks_[b] &= ~LayerBit(a);
    }
    // Re-adding refreshes every pair under the new rule.
    for (ColliderEntry* c : impl_->colliderOrder)
        c->layer = -1;
    // With -1 stored, SyncTransforms takes each entry for one whose layer has changed: bodies are
    // rebuilt and colliders with their own object are added again with the new masks.
    for (BodyEntry* b2 : impl_->bodyOrder)
        b2->layer = -1;
    SyncTransforms();
}

bool PhysicsSystem::GetLayerCollision(int a, int b) const {
    return (layerMasks_[a & 31] & LayerBit(b)) != 0;
}

std::size_t PhysicsSystem::colliderCount() const {
    return impl_->colliders.size();
}
std::size_t PhysicsSystem::bodyCount() const {
    return impl_->bodies.size();
}
// Counts the pairs of the latest step, less those forgotten since because a collider was removed.
std::size_t PhysicsSystem::triggerPairCount() const {
    return impl_->lastTriggerPairs.size();
}

// --- shapes -----------------------------------------------------------------

namespace {

// Bullet does not copy the data but keeps pointers into these two vectors, so they must not be
// resized afterwards and must last as long as the shape.
std::shared_ptr<MeshStore> BakeMesh(const MeshData& data, const Vector3& scale) {
    auto store = std::make_shared<MeshStore>();
    store->vertices.reserve(data.positions.size() * 3);
    for (const Vector3& p : data.positions) {
        store->vertices.push_back(p.x * scale.x);
        store->vertices.push_back(p.y * scale.y);
        store->vertices.push_back(p.z * scale.z);
    }
    store->indices.assign(data.indices.begin(), data.indices.end());
    // Scale (-1, 1, 1) has product -1, so triangle 0, 1, 2 becomes 0, 2, 1. Two negative axes
    // cancel out and need no swap. The winding matters because raycasts skip back faces.
    if (scale.x * scale.y * scale.z < 0) {  // a mirror turns the faces inside out
        for (std::size_t i = 0; i + 2 < store->indices.size(); i += 3)
            std::swap(store->indices[i + 1], store->indices[i + 2]);
    }
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(store->indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(store->indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(data.positions.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(store->vertices.data());
    mesh.m_vertexStride = 3 * sizeof(btScalar);
    store->array = std::make_unique<btTriangleIndexVertexArray>();
    // PHY_INTEGER has to match the `int` elements of `indices`.
    store->array->addIndexedMesh(mesh, PHY_INTEGER);
    return store;
}

}  // namespace

namespace {
MeshShapeCache::Shape MakeMeshShape(const MeshCollider& mc, const Vector3& scale, bool hull) {
    // An unknown name is logged and replaced by a box, so the collider still gets a shape.
    auto data = primitives::ByName(mc.mesh);
    if (!data) {
        Log::Errorf("MeshCollider on {}: no primitive \"{}\", using a box", mc.gameObject().name(),
                    mc.mesh);
        data = primitives::Box();
    }
    MeshShapeCache::Shape made;
    if (hull) {
        // The hull copies its points, so it needs no MeshStore. Passing false puts off the bounds
        // update until all points are in; optimizeConvexHull then drops points that are not on the
        // hull.
        auto shape = std::make_shared<btConvexHullShape>();
        for (const Vector3& p : data->positions)
            shape->addPoint(ToBt(p * scale), false);
        shape->recalcLocalAabb();
        shape->optimizeConvexHull();
        made.shape = std::move(shape);
        return made;
    }
    made.mesh = BakeMesh(*data, scale);
    // The shape points into `made.mesh`, so the two travel together in the cache and in each
    // ColliderEntry.
    auto tri = std::make_shared<btBvhTriangleMeshShape>(made.mesh->array.get(), true);
    made.mesh->edgeInfo = std::make_unique<btTriangleInfoMap>();
    // Records how neighbouring triangles meet and attaches the map to the shape; AdjustEdgeContact
    // relies on it to correct normals at seams.
    btGenerateInternalEdgeInfo(tri.get(), made.mesh->edgeInfo.get());
    made.shape = std::move(tri);
    return made;
}

// Replaces the entry's shape with one that has the scale baked in. `e.trigger` must be set
// beforehand, and the caller must then hand the new shape to its Bullet object or compound.
void BuildShape(ColliderEntry& e, const Vector3& scale, bool forceConvex, MeshShapeCache& cache) {
    // A set `mesh` marks a triangle mesh, and AddOwnObject turns on seam smoothing by it, so one
    // left from an earlier shape must go.
    e.mesh.reset();
    // Mirrored objects have negative scales, but sizes must be positive. Meshes use the signed
    // scale instead, since their vertices really are mirrored.
    const Vector3 s = glm::abs(scale);
    const float largest = std::max({s.x, s.y, s.z});
    switch (e.collider->kind()) {
        case Collider::Kind::Box: {
            const auto& box = static_cast<const BoxCollider&>(*e.collider);
            // Bullet wants half extents: size (1, 2, 1) at scale (2, 1, -3) gives (1, 1, 1.5). The
            // lower bound keeps a flat box from having zero thickness.
            e.shape = std::make_unique<btBoxShape>(
                ToBt(glm::max(glm::abs(box.size) * s * 0.5f, Vector3(1e-4f))));
            break;
        }
        case Collider::Kind::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(*e.collider);
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 3, 2) gives 1.5.
            e.shape = std::make_unique<btSphereShape>(std::max(1e-4f, sphere.radius * largest));
            break;
        }
        case Collider::Kind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(*e.collider);
            const int axis = std::clamp(cap.direction, 0, 2);
            const float along = s[axis];
            // The radius follows the larger of the two axes across the capsule, the length only
            // the axis along it.
            const float across = axis == 0   ? std::max(s.y, s.z)
                                 : axis == 1 ? std::max(s.x, s.z)
                                             : std::max(s.x, s.y);
            const float r = std::max(1e-4f, cap.radius * across);
            // Bullet's capsule height leaves out the caps. Radius 0.5 and height 2 at scale 1
            // leave a straight part of 1; a height of 0.6 would give -0.4, is held at 0 and makes
            // a sphere.
            const float straight = std::max(0.0f, cap.height * along - 2 * r);
            if (axis == 0)
                e.shape = std::make_unique<btCapsuleShapeX>(r, straight);
            else if (axis == 1)
                e.shape = std::make_unique<btCapsuleShape>(r, straight);
            else
                e.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            break;
        }
        case Collider::Kind::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(*e.collider);
            // A triangle mesh is only a surface, while a hull is solid, so a trigger also notices
            // something wholly inside it. RebuildBody forces hulls for all parts of a body,
            // kinematic ones included.
            const bool hull = mc.convex || forceConvex || e.trigger;
            // The lambda runs only when the cache has no shape for this name, signed scale and
            // kind. Copying the shared pointers below raises the use count, which keeps DropUnused
            // from taking the shape out of the cache.
            const MeshShapeCache::Shape& shape =
                cache.Get(mc.mesh, scale, hull, [&] { return MakeMeshShape(mc, scale, hull); });
            e.mesh = shape.mesh;
            e.shape = shape.shape;
            break;
        }
    }
    e.scale = scale;
}

// Leaves the scale out, because shapes and centre offsets already contain it.
btTransform ObjectPose(const Transform& t) {
    return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

btTransform CenterOffset(const ColliderEntry& e, const Vector3& scale) {
    btTransform offset;
    offset.setIdentity();
    // A centre of (0, 1, 0) at scale 2 lies 2 units up the object's own y axis; multiplying by the
    // object's pose then turns it with the object.
    offset.setOrigin(ToBt(e.collider->center * scale));
    return offset;
}
}  // namespace

// --- colliders --------------------------------------------------------------

void PhysicsSystem::Add(Collider& c) {
    // Adding twice does nothing.
    if (c.entry) return;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *owned;
    e.id = impl_->nextId++;
    e.collider = &c;
    c.entry = &e;
    impl_->colliders[&c] = std::move(owned);
    impl_->colliderOrder.push_back(&e);

    Rigidbody* rb = c.gameObject().GetComponent<Rigidbody>();
    BodyEntry* body = rb ? rb->entry : nullptr;
    if (body) {
        // Joins its body; the body is rebuilt around all its parts.
        Remove(*rb);
        // Gathers every collider on the object that has an entry, which is why the new one was
        // registered first. The linear velocity comes across in `pendingVelocity`, saved by the
        // Remove above.
        Add(*rb);
        return;
    }
    AddOwnObject(e);
}

void PhysicsSystem::AddOwnObject(ColliderEntry& e) {
    Impl& im = *impl_;
    Transform& t = e.collider->transform();
    // Must come before BuildShape, which makes hulls for mesh triggers.
    e.trigger = e.collider->isTrigger;
    e.partOfBody = false;
    BuildShape(e, t.lossyScale(), false, impl_->meshShapes);
    if (e.trigger) {
        // A ghost object keeps the list of objects overlapping it, which FindTriggerPairs reads;
        // that code casts to this exact type whenever `trigger` is set.
        e.object = std::make_unique<btPairCachingGhostObject>();
    } else {
        e.object = std::make_unique<btCollisionObject>();
    }
    btCollisionObject& o = *e.object;
    o.setCollisionShape(e.shape.get());
    o.setUserPointer(static_cast<PhysicsEntry*>(&e));
    int flags = e.trigger ? kTriggerFlags : 0;
    // Here `body` is set only for a trigger riding on a Rigidbody. It moves with the object, so it
    // is kinematic and never sleeps; anything else is static.
    if (e.body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        o.setActivationState(ISLAND_SLEEPING);  // moved only by SyncTransforms
    }
    // Only triangle meshes need AdjustEdgeContact, and only they have `mesh` set.
    if (e.mesh) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    o.setCollisionFlags(flags);
    o.setWorldTransform(ObjectPose(t) * CenterOffset(e, e.scale));
    // Pose and layer are remembered so that SyncCollider can tell when the object has changed.
    e.pose = t.localToWorldMatrix();
    e.layer = e.collider->gameObject().layer();
    im.world.addCollisionObject(&o, static_cast<int>(LayerBit(e.layer)),
                                static_cast<int>(layerMasks_[e.layer]));
    e.inWorld = true;
}

// The object must leave the world before it is freed. A compound part has no object, and for it
// this does nothing.
void PhysicsSystem::RemoveOwnObject(ColliderEntry& e) {
    if (e.inWorld) impl_->world.removeCollisionObject(e.object.get());
    e.inWorld = false;
    e.object.reset();
}

void PhysicsSystem::Remove(Collider& c) {
    Impl& im = *impl_;
    auto it = im.colliders.find(&c);
    if (it == im.colliders.end()) return;
    ColliderEntry& e = *it->second;
    // Since its pairs are forgotten, a removed collider gets no OnTriggerExit, and neither does
    // the other side.
    ForgetPairs(e.id);
    if (e.partOfBody && e.body) {
        BodyEntry* body = e.body;
        // The part must be off the list before the rebuild, or the new compound would contain it
        // again. If it was the last one, RebuildBody drops the Bullet body.
        std::erase(body->parts, &e);
        e.partOfBody = false;
        RebuildBody(*body);
    }
    RemoveOwnObject(e);
    std::erase(im.colliderOrder, &e);
    c.entry = nullptr;
    // Frees the entry, so it comes after the last use of `e`.
    im.colliders.erase(it);
}

void PhysicsSystem::Rebuild(Collider& c) {
    if (!c.entry) return;
    // The collider returns with a new id and no remembered pairs, so an overlap that was going on
    // is reported as entered again. A disabled one stays out.
    Remove(c);
    if (c.isActiveAndEnabled()) Add(c);
}

// Callbacks may remove colliders in the middle of Deliver, so the current lists are cleaned along
// with the last ones. Erasing keeps the sorted order that the next comparison needs.
void PhysicsSystem::ForgetPairs(std::uint64_t id) {
    auto has = [id](const Pair& p) { return p.a == id || p.b == id; };
    std::erase_if(impl_->lastTriggerPairs, has);
    std::erase_if(impl_->triggerPairs, has);
    std::erase_if(impl_->lastContactPairs, has);
    std::erase_if(impl_->contacts, [&](const ContactPair& c) { return has(c.pair); });
}

// --- bodies -----------------------------------------------------------------

void PhysicsSystem::Add(Rigidbody& rb) {
    Impl& im = *impl_;
    if (rb.entry) return;
    // An object is one body: a second Rigidbody on it would share its colliders.
    for (const Rigidbody* other : rb.gameObject().GetComponents<Rigidbody>()) {
        if (other == &rb) break;
        if (other->entry) {
            Log::Errorf("{}: a second Rigidbody on one object is ignored", rb.gameObject().name());
            return;
        }
    }
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry& b = *owned;
    b.id = im.nextId++;
    b.rigidbody = &rb;
    // Remove(Rigidbody) leaves the last linear velocity here, so a body that is taken out and put
    // back keeps moving.
    b.freeVelocity = rb.pendingVelocity;
    rb.entry = &b;
    im.bodies[&rb] = std::move(owned);
    // Ids only grow, so the new body is already last in id order.
    im.bodyOrder.push_back(&b);

    for (Collider* c : rb.gameObject().GetComponents<Collider>()) {
        // A collider without an entry is not registered yet and joins later through its own Add.
        if (!c->entry) continue;
        ColliderEntry& e = *c->entry;
        // The collider may have been static geometry until now; that object must not stay beside
        // the body.
        RemoveOwnObject(e);
        e.body = &b;
        // The no-response flag counts for a whole collision object, so a trigger cannot be a child
        // of the solid compound and keeps an object of its own.
        if (e.collider->isTrigger) {
            AddOwnObject(e);
        } else {
            e.partOfBody = true;
            b.parts.push_back(&e);
        }
    }
    // A part's position in this list is also its child number in the compound, which PartOf and
    // FindTriggerPairs use to get from a contact back to a collider.
    std::sort(b.parts.begin(), b.parts.end(), [](auto* x, auto* y) { return x->id < y->id; });
    RebuildBody(b);
}

// Builds the compound anew from `parts` and puts the body back into the world with current pose,
// layer, mass and mode. Velocities are carried over, except that a kinematic body's are set to
// zero.
void PhysicsSystem::RebuildBody(BodyEntry& b) {
    Impl& im = *impl_;
    Rigidbody& rb = *b.rigidbody;
    Transform& t = rb.transform();
    Vector3 velocity = b.freeVelocity, spin{0.0f};
    if (b.body) {
        velocity = FromBt(b.body->getLinearVelocity());
        spin = FromBt(b.body->getAngularVelocity());
    }
    if (b.inWorld) im.world.removeRigidBody(b.body.get());
    b.inWorld = false;

    // SyncBody compares against these values, so storing them here keeps the next sync from
    // rebuilding again.
    b.scale = t.lossyScale();
    b.position = t.position();
    b.rotation = t.rotation();
    b.layer = rb.gameObject().layer();
    // Without a solid part there is nothing to simulate. The joints go first, as their constraints
    // refer to the Bullet body, and WriteBack then moves the object by `freeVelocity`.
    if (b.parts.empty()) {
        DropJoints(b);
        b.body.reset();
        b.compound.reset();
        b.freeVelocity = velocity;
        return;
    }
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
    for (ColliderEntry* part : b.parts) {
        BuildShape(*part, b.scale, true, impl_->meshShapes);
        compound->addChildShape(CenterOffset(*part, b.scale), part->shape.get());
    }
    const bool kinematic = rb.isKinematic();
    // Zero mass means immovable to Bullet. The lower bound keeps a dynamic body with mass 0 from
    // turning static.
    const float mass = kinematic ? 0.0f : std::max(1e-3f, rb.mass);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) compound->calculateLocalInertia(mass, inertia);
    // An existing btRigidBody is changed in place and not replaced, because joint constraints hold
    // references to it.
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(static_cast<PhysicsEntry*>(&b));
        b.body->setLinearVelocity(ToBt(velocity));
        b.body->setAngularVelocity(ToBt(spin));
    } else {
        b.body->setCollisionShape(compound.get());
        b.body->setMassProps(mass, inertia);
        b.body->updateInertiaTensor();
    }
    // The old compound is freed only here, after the body has been given the new one.
    b.compound = std::move(compound);
    btRigidBody& body = *b.body;
    const btTransform pose = ObjectPose(t);
    body.setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the difference between the two transforms.
    // Setting both makes a rebuild a jump and not a fast motion.
    body.setInterpolationWorldTransform(pose);
    // setMassProps marks a body of zero mass as static, so both mode bits are cleared before the
    // right one is set.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setLinearVelocity({0, 0, 0});
        body.setAngularVelocity({0, 0, 0});
    }
    body.setCollisionFlags(flags);
    // The plain setter refuses to leave DISABLE_DEACTIVATION, so a body changing from kinematic to
    // dynamic would never sleep again.
    body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
    im.world.addRigidBody(&body, static_cast<int>(LayerBit(b.layer)),
                          static_cast<int>(layerMasks_[b.layer]));
    b.inWorld = true;
    // addRigidBody may give the body the world's gravity, so `useGravity` has to be applied after
    // it.
    ApplyBodySettings(b);
    // Joints without a constraint may have been waiting for this body, so they are queued again,
    // each at most once.
    for (auto& [j, je] : im.joints) {
        if (!je->constraint && std::find(im.pendingJoints.begin(), im.pendingJoints.end(),
                                         je.get()) == im.pendingJoints.end()) {
            im.pendingJoints.push_back(je.get());
        }
    }
}

void PhysicsSystem::Rebuild(Rigidbody& rb) {
    if (rb.entry) RebuildBody(*rb.entry);
}

void PhysicsSystem::ApplySettings(Rigidbody& rb) {
    if (rb.entry) ApplyBodySettings(*rb.entry);
}

// Applies damping, gravity and mass without taking the body out of the world. Before there is a
// Bullet body it does nothing; RebuildBody calls it once there is one.
void PhysicsSystem::ApplyBodySettings(BodyEntry& b) {
    if (!b.body) return;
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    if (rb.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity_));
    } else {
        // The flag keeps the world from handing its gravity to this body later, and the zero
        // vector clears what it already has.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity({0, 0, 0});
    }
    if (!rb.isKinematic()) {
        btVector3 inertia(0, 0, 0);
        const float mass = std::max(1e-3f, rb.mass);
        // Inertia depends on both mass and shape, so a new mass needs it worked out again.
        b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
    }
    // A body may fall asleep once it stays below 0.2 units per second and 0.25 radians per second.
    body.setSleepingThresholds(0.2f, 0.25f);
}

void PhysicsSystem::Remove(Rigidbody& rb) {
    Impl& im = *impl_;
    auto it = im.bodies.find(&rb);
    if (it == im.bodies.end()) return;
    BodyEntry& b = *it->second;
    DropJoints(b);
    if (b.inWorld) im.world.removeRigidBody(b.body.get());
    b.inWorld = false;
    ForgetPairs(b.id);
    // Saved for a later Add, either from Bullet or, for a body without solid parts, from its own
    // velocity.
    rb.pendingVelocity = b.body ? FromBt(b.body->getLinearVelocity()) : b.freeVelocity;
    // Its colliders go back to being static geometry (or static triggers).
    std::vector<ColliderEntry*> riders;
    for (ColliderEntry* e : im.colliderOrder) {
        if (e->body == &b) riders.push_back(e);
    }
    for (ColliderEntry* e : riders) {
        // Triggers on the body have kinematic objects that must be made anew as static ones; solid
        // parts have none to remove.
        RemoveOwnObject(*e);
        e->body = nullptr;
        e->partOfBody = false;
    }
    std::erase(im.bodyOrder, &b);
    rb.entry = nullptr;
    im.bodies.erase(it);
    // Runs once the body is gone and `body` is null, so each object is made static. Shapes are
    // rebuilt as well, which lets a mesh that was forced into a hull become triangles again.
    for (ColliderEntry* e : riders)
        AddOwnObject(*e);
}

// Takes this body's constraints away but keeps the joints waiting, so each is made again when both
// its bodies are there, with frames taken from the poses at that time.
void PhysicsSystem::DropJoints(BodyEntry& b) {
    Impl& im = *impl_;
    for (auto& [j, je] : im.joints) {
        if (je->a != &b && je->b != &b) continue;
        if (je->constraint) im.world.removeConstraint(je->constraint.get());
        je->constraint.reset();
        je->a = je->b = nullptr;
        if (std::find(im.pendingJoints.begin(), im.pendingJoints.end(), je.get()) ==
            im.pendingJoints.end()) {
            im.pendingJoints.push_back(je.get());
        }
    }
}

// --- joints -----------------------------------------------------------------

void PhysicsSystem::Add(Joint& j) {
    Impl& im = *impl_;
    if (j.entry) return;
    auto owned = std::make_unique<JointEntry>();
    owned->joint = &j;
    j.entry = owned.get();
    im.pendingJoints.push_back(owned.get());
    // Moving the unique_ptr does not move the entry, so the pointers already held by the joint and
    // the pending list stay valid.
    im.joints[&j] = std::move(owned);
    // Tries at once; if a body is still missing, the joint waits for a later SyncTransforms.
    MakePendingJoints();
}

void PhysicsSystem::Remove(Joint& j) {
    Impl& im = *impl_;
    auto it = im.joints.find(&j);
    if (it == im.joints.end()) return;
    if (it->second->constraint) im.world.removeConstraint(it->second->constraint.get());
    // The waiting list holds a plain pointer, so it is cleared before the entry is freed.
    std::erase(im.pendingJoints, it->second.get());
    j.entry = nullptr;
    im.joints.erase(it);
}

namespace {
// A frame whose `axisIndex` axis is `axis` (local units).
btTransform AxisFrame(const Vector3& origin, const Vector3& axis, int axisIndex) {
    const Vector3 a = math::SafeNormalize(axis);
    const Vector3 from = axisIndex == 0 ? math::kRight : math::kForward;
    // A zero axis has no direction and leaves the frame unrotated.
    const Quaternion q = glm::length(a) > 0 ? math::FromToRotation(from, a) : math::kIdentity;
    return btTransform(ToBt(q), ToBt(origin));
}
}  // namespace

void PhysicsSystem::MakePendingJoints() {
    Impl& im = *impl_;
    std::vector<JointEntry*> still;
    for (JointEntry* je : im.pendingJoints) {
        Joint& j = *je->joint;
        Rigidbody* own = j.gameObject().GetComponent<Rigidbody>();
        Rigidbody* other = j.connectedBody.get();
        BodyEntry* a = own ? own->entry : nullptr;
        BodyEntry* b = other ? other->entry : nullptr;
        // Both bodies need a Bullet body, that is, at least one solid part each, and they must
        // differ. Otherwise the joint stays in the queue.
        if (!a || !b || !a->body || !b->body || a == b) {
            still.push_back(je);
            continue;
        }
        // Bullet's hinge turns about the z axis of its frame, the cone-twist joint twists about x.
        const int axisIndex = j.kind() == Joint::Kind::Hinge ? 2 : 0;
        const Vector3 anchor = j.anchor * a->scale;
        const btTransform frameA = AxisFrame(anchor, j.axis, axisIndex);
        // Expresses the same world frame as seen from the other body. With a at x = 0 and b at x =
        // 2, both unrotated, an anchor at x = 1 on a lies at x = -1 on b.
        const btTransform frameB =
            b->body->getWorldTransform().inverse() * a->body->getWorldTransform() * frameA;
        if (j.kind() == Joint::Kind::Hinge) {
            const auto& h = static_cast<const HingeJoint&>(j);
            auto c = std::make_unique<btHingeConstraint>(*a->body, *b->body, frameA, frameB);
            c->setLimit(h.lowLimit * math::kDeg2Rad, h.highLimit * math::kDeg2Rad);
            je->constraint = std::move(c);
        } else {
            const auto& ct = static_cast<const ConeTwistJoint&>(j);
            auto c = std::make_unique<btConeTwistConstraint>(*a->body, *b->body, frameA, frameB);
            c->setLimit(ct.swingSpan1 * math::kDeg2Rad, ct.swingSpan2 * math::kDeg2Rad,
                        ct.twistSpan * math::kDeg2Rad);
            je->constraint = std::move(c);
        }
        // DropJoints finds a body's joints through these two pointers.
        je->a = a;
        je->b = b;
        // The last argument turns collisions between the linked bodies off, hence the negation.
        im.world.addConstraint(je->constraint.get(), !j.enableCollision);
    }
    im.pendingJoints = std::move(still);
}

void PhysicsSystem::OnComponentDestroyed(Component& c) {
    // Each Remove looks the component up first, so one that was already taken out is passed over.
    if (auto* col = dynamic_cast<Collider*>(&c)) Remove(*col);
    if (auto* rb = dynamic_cast<Rigidbody*>(&c)) Remove(*rb);
    if (auto* j = dynamic_cast<Joint*>(&c)) Remove(*j);
}

// --- syncing ----------------------------------------------------------------

void PhysicsSystem::SyncCollider(ColliderEntry& e) {
    // Parts of a compound have no object and move with their body.
    if (!e.object) return;
    Transform& t = e.collider->transform();
    const Matrix4& m = t.localToWorldMatrix();
    const int layer = e.collider->gameObject().layer();
    // An exact comparison is enough: an untouched object gives the same matrix again and is left
    // alone.
    if (m == e.pose && layer == e.layer) return;
    e.pose = m;
    const Vector3 scale = t.lossyScale();
    // Scale is baked into the shape, so only a new scale calls for a new one; moving and turning
    // just set the transform.
    if (scale != e.scale) {
        BuildShape(e, scale, false, impl_->meshShapes);
        e.object->setCollisionShape(e.shape.get());
        if (e.mesh)
            e.object->setCollisionFlags(e.object->getCollisionFlags() |
                                        btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    e.object->setWorldTransform(ObjectPose(t) * CenterOffset(e, e.scale));
    if (layer != e.layer) {
        e.layer = layer;
        // Group and mask are fixed when an object is added, so a new layer means taking it out and
        // putting it back.
        impl_->world.removeCollisionObject(e.object.get());
        impl_->world.addCollisionObject(e.object.get(), static_cast<int>(LayerBit(layer)),
                                        static_cast<int>(layerMasks_[layer]));
    } else {
        // Static objects are put to sleep and Bullet skips their bounds, so without this call a
        // moved one would still be found at its old place.
        impl_->world.updateSingleAabb(e.object.get());
    }
}

void PhysicsSystem::SyncBody(BodyEntry& b) {
    Transform& t = b.rigidbody->transform();
    const int layer = b.rigidbody->gameObject().layer();
    // Scale is part of the shapes and layer part of the registration, so either change takes a
    // full rebuild.
    if (layer != b.layer || t.lossyScale() != b.scale) {
        RebuildBody(b);
        return;
    }
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (p == b.position && q == b.rotation) return;
    b.position = p;
    b.rotation = q;
    // A body without solid parts has nothing in Bullet to move; WriteBack goes on from the
    // Transform.
    if (!b.body) return;
    const btTransform pose(ToBt(q), ToBt(p));
    b.body->setWorldTransform(pose);
    // A kinematic body keeps its old interpolation transform, from which Bullet derives the
    // velocity it pushes others with. A dynamic one is also woken, or it could hang asleep in its
    // new place.
    if (b.dynamic()) {
        // Moved by code: a teleport, not a push.
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
    }
    impl_->world.updateSingleAabb(b.body.get());
}

void PhysicsSystem::SyncTransforms() {
    for (BodyEntry* b : impl_->bodyOrder)
        SyncBody(*b);
    for (ColliderEntry* e : impl_->colliderOrder)
        SyncCollider(*e);
    // Comes last so that joint frames are taken from poses already brought up to date.
    if (!impl_->pendingJoints.empty()) MakePendingJoints();
}

void PhysicsSystem::WriteBack(float seconds) {
    Impl& im = *impl_;
    // Parents before children, so a child's local pose is taken against its parent's new one.
    auto depth = [](BodyEntry* b) {
        int d = 0;
        // An object at the root has depth 0, its child 1, and so on.
        for (SceneObject* o = b->rigidbody->gameObject().parent(); o; o = o->parent())
            ++d;
        return d;
    };
    std::vector<std::pair<int, BodyEntry*>> moving;
    for (BodyEntry* b : im.bodyOrder) {
        if (b->dynamic()) moving.emplace_back(depth(b), b);
    }
    // Bodies at the same depth keep their id order, so results do not vary between runs of the
    // sort.
    std::stable_sort(moving.begin(), moving.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    bool triggersMoved = false;
    for (const auto& [bodyDepth, b] : moving) {
        Transform& t = b->rigidbody->transform();
        if (b->body) {
            // A sleeping body has not moved, so its Transform is left untouched.
            if (!b->body->isActive()) continue;
            const btTransform& w = b->body->getWorldTransform();
            t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
        } else {
            // Velocity changes first and the new value moves the object: with gravity -10 and a
            // step of 0.02 s, a body at rest reaches -0.2 and moves by -0.004.
            if (b->rigidbody->useGravity) b->freeVelocity += gravity_ * seconds;
            t.SetPosition(t.position() + b->freeVelocity * seconds);
        }
        // Read back from the Transform, not from Bullet, so that rounding in the conversion is not
        // taken by the next SyncBody for a move made by code.
        b->position = t.position();
        b->rotation = t.rotation();
        triggersMoved = true;
    }
    if (!triggersMoved) return;
    for (ColliderEntry* e : im.colliderOrder) {
        // Brings triggers on dynamic bodies to the new poses; solid parts have no object and
        // return at once.
        if (e->body && e->body->dynamic()) SyncCollider(*e);
    }
    // The step found its pairs before the bodies moved. Finding them again gives FindTriggerPairs
    // overlap lists that include the triggers' new places.
    im.broadphase.calculateOverlappingPairs(&im.dispatcher);
}

// --- events -----------------------------------------------------------------

void PhysicsSystem::FindTriggerPairs() {
    Impl& im = *impl_;
    im.triggerPairs.clear();
    for (ColliderEntry* e : im.colliderOrder) {
        if (!e->trigger || !e->inWorld) continue;
        auto* ghost = static_cast<btPairCachingGhostObject*>(e->object.get());
        // This list rests on bounding boxes only, so each candidate still gets an exact shape test
        // below.
        const int n = ghost->getNumOverlappingObjects();
        for (int i = 0; i < n; ++i) {
            btCollisionObject* other = ghost->getOverlappingObject(i);
            const PhysicsEntry* pe = EntryOf(other);
            if (!pe) continue;
            if (pe->type == PhysicsEntry::Type::Collider) {
                auto* oe = const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(pe));
                // Two triggers list each other. For ids 3 and 7 the test runs while 3 is the outer
                // one and is skipped while 7 is.
                if (oe->trigger && oe->id < e->id) continue;  // tested from the other side
                TouchTest test(*ghost);
                im.world.contactPairTest(ghost, other, test);
                if (test.touching) im.triggerPairs.push_back(MakePair(*e, *oe));
                continue;
            }
            const auto* be = static_cast<const BodyEntry*>(pe);
            TouchTest test(*ghost);
            im.world.contactPairTest(ghost, other, test);
            if (!test.touching) continue;
            // Each touched part makes a pair of its own, so events name the collider and not
            // merely the body. An index outside the list counts as part 0, which can repeat a
            // pair, hence the search before adding.
            for (int child : test.childrenOfSecond) {
                const int k = child >= 0 && child < static_cast<int>(be->parts.size()) ? child : 0;
                if (be->parts.empty()) break;
                Pair p = MakePair(*e, *be->parts[static_cast<std::size_t>(k)]);
                if (std::find(im.triggerPairs.begin(), im.triggerPairs.end(), p) ==
                    im.triggerPairs.end()) {
                    im.triggerPairs.push_back(p);
                }
            }
        }
    }
    // Deliver's set operations need sorted input.
    std::sort(im.triggerPairs.begin(), im.triggerPairs.end());
}

namespace {
// Finds the collider behind a Bullet object. An own object leads straight to it and the index is
// ignored; for a body the index picks the part, and one out of range gives the first.
ColliderEntry* PartOf(const btCollisionObject* o, int child) {
    const PhysicsEntry* pe = EntryOf(o);
    if (!pe) return nullptr;
    if (pe->type == PhysicsEntry::Type::Collider)
        return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(pe));
    const auto* be = static_cast<const BodyEntry*>(pe);
    if (be->parts.empty()) return nullptr;
    const std::size_t k = child >= 0 && child < static_cast<int>(be->parts.size())
                              ? static_cast<std::size_t>(child)
                              : 0;
    return be->parts[k];
}

// Adds the spin's share to the linear velocity: at 2 radians per second, a point 0.5 from the axis
// moves at 1 unit per second. Objects that are not rigid bodies count as still.
Vector3 VelocityAt(const btCollisionObject* o, const btVector3& point) {
    const btRigidBody* rb = btRigidBody::upcast(o);
    if (!rb) return Vector3(0.0f);
    return FromBt(rb->getVelocityInLocalPoint(point - rb->getCenterOfMassPosition()));
}
}  // namespace

void PhysicsSystem::FindContacts() {
    Impl& im = *impl_;
    im.contacts.clear();
    const int n = im.dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = im.dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        int deepest = -1;
        for (int k = 0; k < points; ++k) {
            // A gap of up to 0.001 still counts as contact, so a resting body that hovers by a
            // hair does not seem to land again and again.
            if (m->getContactPoint(k).getDistance() > 0.001f) continue;
            // The deepest point speaks for the whole manifold.
            if (deepest < 0 ||
                m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance())
                deepest = k;
        }
        if (deepest < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        ColliderEntry* a = PartOf(m->getBody0(), pt.m_index0);
        ColliderEntry* b = PartOf(m->getBody1(), pt.m_index1);
        if (!a || !b) continue;
        ContactPair c;
        c.pair = MakePair(*a, *b);
        // MakePair puts the lower id first, which may not be Bullet's body 0. If so, the
        // velocities change places and the normal is reversed, so that it again points from b to
        // a.
        const bool swapped = c.pair.a != a->id;
        c.point = FromBt(pt.getPositionWorldOnB());
        c.normalOnB = FromBt(pt.m_normalWorldOnB);  // from body 1 towards body 0
        c.velocityA = VelocityAt(m->getBody0(), pt.getPositionWorldOnB());
        c.velocityB = VelocityAt(m->getBody1(), pt.getPositionWorldOnB());
        if (swapped) {
            std::swap(c.velocityA, c.velocityB);
            c.normalOnB = -c.normalOnB;
        }
        im.contacts.push_back(c);
    }
    std::sort(im.contacts.begin(), im.contacts.end(),
              [](const auto& x, const auto& y) { return x.pair < y.pair; });
    // A pair may come from more than one manifold but is reported once. `unique` drops only
    // neighbours, so it relies on the sort above.
    im.contacts.erase(std::unique(im.contacts.begin(), im.contacts.end(),
                                  [](const auto& x, const auto& y) { return x.pair == y.pair; }),
                      im.contacts.end());
}

void PhysicsSystem::Deliver() {
    Impl& im = *impl_;
    // Work on copies: callbacks may add or remove colliders.
    std::vector<Pair> exits, enters, stays;
    // If the last step had 1-2 and 1-5 and this one has 1-5 and 3-4, then 1-2 is an exit, 3-4 an
    // enter and 1-5 a stay.
    std::set_difference(im.lastTriggerPairs.begin(), im.lastTriggerPairs.end(),
                        im.triggerPairs.begin(), im.triggerPairs.end(), std::back_inserter(exits));
    std::set_difference(im.triggerPairs.begin(), im.triggerPairs.end(), im.lastTriggerPairs.begin(),
                        im.lastTriggerPairs.end(), std::back_inserter(enters));
    std::set_intersection(im.triggerPairs.begin(), im.triggerPairs.end(),
                          im.lastTriggerPairs.begin(), im.lastTriggerPairs.end(),
                          std::back_inserter(stays));
    std::vector<ContactPair> began;
    for (const ContactPair& c : im.contacts) {
        // Only contacts that the last step did not have are reported; there is no event for one
        // that lasts or ends.
        if (!std::binary_search(im.lastContactPairs.begin(), im.lastContactPairs.end(), c.pair))
            began.push_back(c);
    }
    // The lists are stored before any callback runs, so a collider removed by one is also taken
    // out of what the next step compares with.
    im.lastTriggerPairs = im.triggerPairs;
    im.lastContactPairs.clear();
    for (const ContactPair& c : im.contacts)
        im.lastContactPairs.push_back(c.pair);

    auto trigger = [](const std::vector<Pair>& pairs, const char* what,
                      void (Component::*call)(Collider&)) {
        for (const Pair& p : pairs) {
            if (!Alive(p.ca) || !Alive(p.cb)) continue;
            ForComponents(p.ca->gameObject(), what, [&](Component& c) { (c.*call)(*p.cb); });
            // The first object's callbacks may have removed either collider, so both are checked
            // again before the second object is told.
            if (!Alive(p.ca) || !Alive(p.cb)) continue;
            ForComponents(p.cb->gameObject(), what, [&](Component& c) { (c.*call)(*p.ca); });
        }
    };
    // All exits are delivered before the enters, and the enters before the stays.
    trigger(exits, "OnTriggerExit", &Component::OnTriggerExit);
    trigger(enters, "OnTriggerEnter", &Component::OnTriggerEnter);
    trigger(stays, "OnTriggerStay", &Component::OnTriggerStay);

    for (const ContactPair& c : began) {
        const Pair& p = c.pair;
        if (!Alive(p.ca) || !Alive(p.cb)) continue;
        // The first object sees the normal pointing towards itself and its own velocity minus the
        // other's; for the second object below, both signs turn round.
        Collision seenByA{p.cb, p.cb->attachedRigidbody(), c.point, c.normalOnB,
                          c.velocityA - c.velocityB};
        ForComponents(p.ca->gameObject(), "OnCollisionEnter",
                      [&](Component& comp) { comp.OnCollisionEnter(seenByA); });
        if (!Alive(p.ca) || !Alive(p.cb)) continue;
        Collision seenByB{p.ca, p.ca->attachedRigidbody(), c.point, -c.normalOnB,
                          c.velocityB - c.velocityA};
        ForComponents(p.cb->gameObject(), "OnCollisionEnter",
                      [&](Component& comp) { comp.OnCollisionEnter(seenByB); });
    }
}

// The order matters: scene changes go in before the simulation, results come out before pairs are
// looked for, and callbacks run last, when poses and lists are complete.
void PhysicsSystem::AfterFixedUpdate(World& world) {
    const float seconds = world.clock().fixedDeltaTime();
    SyncTransforms();
    // With 0 substeps Bullet takes one step of exactly `seconds` and does no splitting or
    // interpolation of its own. A step of no length is skipped, though events are still looked
    // for.
    if (seconds > 0) impl_->world.stepSimulation(seconds, 0);
    WriteBack(seconds);
    FindTriggerPairs();
    FindContacts();
    Deliver();
}

// --- queries ----------------------------------------------------------------

namespace {
RaycastHit ToHit(const RawHit& raw, float maxDistance) {
    RaycastHit hit;
    ColliderEntry* e = PartOf(raw.object, raw.child);
    hit.collider = e ? e->collider : nullptr;
    // The ray was cast exactly maxDistance long, so a fraction of 0.25 on a ray of 20 is a
    // distance of 5. The hit point is left to the caller, which knows the origin.
    hit.distance = raw.fraction * maxDistance;
    hit.normal = FromBt(raw.normal);
    return hit;
}
}  // namespace

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            std::uint32_t layerMask, RaycastHit& hit,
                            QueryTriggers triggers) const {
    const float len = glm::length(direction);
    // Written as negations so that NaN is refused too. An infinite distance would give the ray no
    // usable end point.
    if (!(maxDistance > 0) || !(len > 0) || !std::isfinite(maxDistance)) return false;
    const Vector3 dir = direction / len;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    RayCallback cb;
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = static_cast<int>(layerMask);
    // Makes rays pass through the back faces of triangle meshes.
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    cb.triggers = triggers == QueryTriggers::Collide;
    impl_->world.rayTest(from, to, cb);
    // On a miss `hit` keeps what the caller had in it.
    if (!cb.closest.object) return false;
    hit = ToHit(cb.closest, maxDistance);
    if (!hit.collider) return false;
    hit.point = origin + dir * hit.distance;
    return true;
}

int PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              std::uint32_t layerMask, std::vector<RaycastHit>& hits,
                              QueryTriggers triggers) const {
    // Cleared first, so refused input also leaves an empty list.
    hits.clear();
    const float len = glm::length(direction);
    if (!(maxDistance > 0) || !(len > 0) || !std::isfinite(maxDistance)) return 0;
    const Vector3 dir = direction / len;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    std::vector<RawHit> raw;
    RayCallback cb;
    cb.all = true;
    cb.hits = &raw;
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = static_cast<int>(layerMask);
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    cb.triggers = triggers == QueryTriggers::Collide;
    impl_->world.rayTest(from, to, cb);
    // Bullet reports hits in no set order. Sorting by distance makes the first hit of each
    // collider its nearest, which the search below depends on.
    std::sort(raw.begin(), raw.end(),
              [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    for (const RawHit& r : raw) {
        RaycastHit h = ToHit(r, maxDistance);
        if (!h.collider) continue;
        const bool seen = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& x) {
            return x.collider == h.collider;
        });
        if (seen) continue;  // one hit per collider: its nearest
        h.point = origin + dir * h.distance;
        hits.push_back(h);
    }
    return static_cast<int>(hits.size());
}

int PhysicsSystem::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                              const Quaternion& rotation, std::uint32_t layerMask,
                              std::vector<Collider*>& out, QueryTriggers triggers) const {
    out.clear();
    // Negative extents are taken as positive, and the lower bound keeps the box from being flat.
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    // The probe is never added to the world; it lives only for this call and raises no events.
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(btTransform(ToBt(rotation), ToBt(center)));
    OverlapCallback cb;
    cb.probe = &probe;
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = static_cast<int>(layerMask);
    // Tests real shapes, not just bounds, and may report one collider many times.
    impl_->world.contactTest(&probe, cb);
    for (const auto& [obj, child] : cb.found) {
        if (triggers == QueryTriggers::Ignore && (obj->getCollisionFlags() & kTriggerFlags))
            continue;
        if (!(obj->getBroadphaseHandle()->m_collisionFilterGroup & static_cast<int>(layerMask)))
            continue;
        ColliderEntry* e = PartOf(obj, child);
        if (e && std::find(out.begin(), out.end(), e->collider) == out.end())
            out.push_back(e->collider);
    }
    // Sorting by id gives the order in which the colliders were added, whatever order Bullet found
    // them in.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->entry->id < b->entry->id; });
    return static_cast<int>(out.size());
}

}  // namespace engine
