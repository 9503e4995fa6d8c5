#pragma once

#include <string>

#include "core/ICameraDirector.h"
#include "engine/Math.h"

namespace zandrel {

// One intro shot of a spot, played by the career intro screen.
class CCareerCamera {
public:
    float TransitionTime = 0.0f;  // s of the move to this shot
    float DelayTime = 0.0f;       // s the shot holds
    std::string Text;             // caption; empty for none
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation = engine::math::kIdentity;
    ICameraDirector::efunction Function = ICameraDirector::F_SMOOTHSTEP;
};

}  // namespace zandrel
