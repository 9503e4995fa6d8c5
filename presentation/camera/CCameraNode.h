#pragma once

#include "engine/Math.h"

namespace zandrel {

// Where a camera stands and how it is turned: an offset from the rig for the
// follow views, a world pose for the menu, continue and override views. The
// rotation is kept as written, often not of unit length; it stands for the
// orientation of its normalised value (Orientation()).
class CCameraNode {
public:
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{0.0f, 0.0f, 0.0f, 0.0f};  // empty: all four components zero

    CCameraNode() = default;
    CCameraNode(const engine::Vector3& position, const engine::Quaternion& rotation)
        : Position(position), Rotation(rotation) {}

    // The rotation as a unit quaternion; identity for an empty or non-finite one.
    engine::Quaternion Orientation() const { return Normalised(Rotation); }
    static engine::Quaternion Normalised(const engine::Quaternion& q);
};

// A rotation written (x, y, z, w), as the camera tables give them.
inline engine::Quaternion Xyzw(float x, float y, float z, float w) {
    return engine::Quaternion{w, x, y, z};
}

}  // namespace zandrel
