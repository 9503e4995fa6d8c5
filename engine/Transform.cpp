/*
 * Implements a scene object's place in the hierarchy and its local and world pose. The links
 * themselves live in SceneObject and World, and parent, child and sibling calls go through those
 * lists. Setters change the local values and mark the subtree dirty; world getters call
 * UpdateWorld, which first brings the parents up to date and then caches this transform's matrix
 * and rotation. World setters convert their input into the parent's space and end in the local
 * setters, so a change made around them must call MarkDirty itself.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

const std::shared_ptr<const Lifetime>& Transform::LifetimeToken() const {
    return object_.LifetimeToken();
}

Transform* Transform::parent() const {
    SceneObject* p = object_.parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(object_.children().size());
}

// An index out of range, negative ones included, makes at() throw std::out_of_range.
Transform& Transform::GetChild(int index) const {
    return object_.children().at(index)->transform();
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* o = object_.Find(path);
    return o ? &o->transform() : nullptr;
}

// A transform counts as a child of itself, which SetParent relies on to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &other) return true;
    }
    return false;
}

namespace {
// The list that owns the object: its parent's children, or the world's roots when it has no
// parent. The result depends on the current parent, so fetch it before changing parent_.
std::vector<std::unique_ptr<SceneObject>>& Siblings(SceneObject& object) {
    return object.parent()
               ? const_cast<std::vector<std::unique_ptr<SceneObject>>&>(object.parent()->children())
               : object.world().MutableRoots();
}
}  // namespace

int Transform::GetSiblingIndex() const {
    auto& list = Siblings(object_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &object_) return static_cast<int>(i);
    }
    return -1;
}

// The index is the position after the move. In [A, B, C, D], moving A to 2 first leaves [B, C, D]
// and then gives [B, C, A, D].
void Transform::SetSiblingIndex(int index) {
    auto& list = Siblings(object_);
    const int from = GetSiblingIndex();
    // Past this check the list holds at least this object, so the upper bound of the clamp is not
    // below zero.
    if (from < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Ownership is taken out first, so erase destroys an empty pointer and not the object.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings(object_).size()) - 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
    // The world values must be read before the relinking below, because they are derived through
    // the current parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    auto& from = Siblings(object_);
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object_; });
    if (it == from.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    SceneObject* np = newParent ? &newParent->gameObject() : nullptr;
    object_.parent_ = np;
    if (np) {
        np->children_.push_back(std::move(owned));
    } else {
        object_.world().MutableRoots().push_back(std::move(owned));
    }

    // Solves for the local values that give the old world values under the new parent. A world
    // scale of 6 under a parent scale of 2 becomes 3; an axis where the parent's scale is 0 gets 0
    // instead of a division by zero.
    if (worldPositionStays) {
        const Quaternion parentRot = newParent ? newParent->rotation() : math::kIdentity;
        const Vector3 parentScale = newParent ? newParent->lossyScale() : math::kOne;
        localRotation_ = glm::normalize(glm::inverse(parentRot) * worldRot);
        localPosition_ = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f};
    }
    // Needed even when the local values are kept, since the cached world values came from the old
    // parent. Reading position() above left this transform clean, so the mark does reach its
    // children.
    MarkDirty();
    // A root has no parent that could switch it off, hence true.
    object_.RefreshActive(np ? np->activeInHierarchy() : true);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

// Several changes between two reads walk the subtree just once, as later calls return at the
// check.
void Transform::MarkDirty() {
    // A clean transform has clean parents, so a dirty one has dirty children.
    if (dirty_) return;
    dirty_ = true;
    for (const auto& child : object_.children())
        child->transform().MarkDirty();
}

// Const because world getters call it; what it writes are the mutable caches.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    // translate * rotate * scale, composed column by column: the same numbers
    // without two whole matrix products, the frame's most frequent sum.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    // With scale (2,1,1), no rotation and position (5,0,0), the columns are (2,0,0,0), (0,1,0,0),
    // (0,0,1,0) and (5,0,0,1), so the local point (1,0,0) lands at (7,0,0).
    const Matrix4 local(Vector4(r[0] * localScale_.x, 0.0f), Vector4(r[1] * localScale_.y, 0.0f),
                        Vector4(r[2] * localScale_.z, 0.0f), Vector4(localPosition_, 1.0f));
    // Asking the parent for its matrix refreshes it first, and so on upward, so no transform
    // becomes clean below a dirty one.
    if (const Transform* p = parent()) {
        world_ = p->localToWorldMatrix() * local;
        // Kept apart from the matrix, whose axes also carry scale. Normalizing stops rounding
        // errors from growing down a deep hierarchy.
        worldRotation_ = glm::normalize(p->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

// Inverted anew on each call, so keep the result when converting many points.
Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    UpdateWorld();
    return Vector3(world_[3]);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

// Multiplies the local scales up the chain axis by axis and ignores rotations, so it is not exact
// below a rotated parent with uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent())
        s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    const Transform* par = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

// A local delta is turned by the rotation but not scaled, so its length is in world units.
void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    SetPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

// The side of the product picks the axes: r on the left turns about the world's, r on the right
// about the object's own.
void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const Quaternion r = math::Euler(eulerDegrees);
    if (inWorldSpace) {
        SetRotation(r * rotation());
    } else {
        SetLocalRotation(localRotation_ * r);
    }
}

// Moves the object along a circle and turns it by the same angle. Half a turn about the y axis
// through the origin takes (2,0,0) to (-2,0,0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion r = math::AngleAxis(degrees, axis);
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

}  // namespace engine
