/*
 * Turns a rotation as written into a unit one; a length below about 1e-6, too small to divide by,
 * gives identity.
 */
#include "presentation/camera/CCameraNode.h"

#include <cmath>

namespace zandrel {

engine::Quaternion CCameraNode::Normalised(const engine::Quaternion& q) {
    const float lengthSquared = glm::dot(q, q);
    if (!std::isfinite(lengthSquared) || lengthSquared < 1e-12f) return engine::math::kIdentity;
    return q / std::sqrt(lengthSquared);
}

}  // namespace zandrel
