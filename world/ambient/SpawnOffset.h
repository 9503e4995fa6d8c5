#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace zandrel {

// Once, when its object first becomes active: a random jitter of its
// position and orientation.
class SpawnOffset : public engine::Component {
public:
    engine::Vector3 PositionOffsetRange{0.0f};  // full width per axis, units
    engine::Vector3 RotationOffsetRange{0.0f};  // full width per axis, degrees

    void Start() override;
};

}  // namespace zandrel
