#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Turns about `axis` between the two limits (degrees).
class HingeJoint : public Joint {
public:
    float lowLimit = -45.0f;
    float highLimit = 45.0f;
    HingeJoint() : Joint(Kind::Hinge) {}
};

}  // namespace engine
