#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace zandrel {

class AirplanePath;

// One node of an aircraft path; its control points shape the curve through it.
class AirplaneNode : public engine::Component {
public:
    float tangentStrength = 1.0f;
    float tangentAngleOffset = 0.0f;  // degrees about the world vertical
    // Offsets from the node: [0] incoming, [1] outgoing; computed at start.
    std::array<engine::Vector3, 2> controlPoints{};
    engine::Ref<AirplanePath> path;

    engine::Vector3 Position() const;
    // Control point i in world space.
    engine::Vector3 Item(int i) const { return Position() + controlPoints[i == 0 ? 0 : 1]; }

    void OnDestroy() override;
};

}  // namespace zandrel
