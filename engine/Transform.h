/*
 * Declares the transform that a scene object carries: local position, rotation and scale as the
 * stored truth, with world values derived from them and the parents. Hierarchy queries go through
 * the owning object, so no parent pointer is stored here. Euler angle calls are conversions in
 * degrees around the stored quaternions.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of one scene object, relative to its parent.
// World values are derived on demand and cached until something above changes.
class Transform {
public:
    // Keeps a reference to the owner, which must outlive the transform.
    explicit Transform(SceneObject& owner) : object_(owner) {}
    // A copy would refer to the same owner without being the transform that the owner hands out.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return object_; }
    const std::shared_ptr<const Lifetime>& LifetimeToken() const;

    // Null for a root object.
    Transform* parent() const;
    int childCount() const;
    Transform& GetChild(int index) const;
    // Direct children by name; "a/b" walks down. Finds inactive children too.
    Transform* Find(std::string_view path) const;
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;
    // Position in the list of the parent's children or of the world's roots, or -1 if the object
    // is not found there.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    // Computed from the quaternion, so the angles can differ from those that were set while
    // meaning the same rotation.
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    // The product of the local scales up to the root, computed on each call.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Directions are rotated only: scale and position have no effect and the length is kept,
    // unlike TransformPoint.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return glm::inverse(rotation()) * d;
    }

    void Translate(const Vector3& delta, bool inWorldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = math::kUp);

private:
    void MarkDirty();
    void UpdateWorld() const;

    SceneObject& object_;
    Vector3 localPosition_{0.0f};
    // The identity rotation; the setter and SetParent keep this normalized.
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    // The cached world pose, valid only while dirty_ is false. It is mutable because const getters
    // refresh it, so even a const read can write here.
    mutable Matrix4 world_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // Starts true so that the first read computes the caches. While it is set, the transforms
    // below are dirty as well, and MarkDirty depends on that.
    mutable bool dirty_ = true;
};

}  // namespace engine
