#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Swings in a cone around `axis` and twists about it (degrees): shoulders, hips, neck.
class ConeTwistJoint : public Joint {
public:
    float swingSpan1 = 45.0f;
    float swingSpan2 = 45.0f;
    float twistSpan = 30.0f;
    ConeTwistJoint() : Joint(Kind::ConeTwist) {}
};

}  // namespace engine
