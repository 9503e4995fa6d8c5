#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zandrel {

// A bail trigger volume (tag "bail"). Entering it makes it the game's bail
// trigger, except while the run is starting.
class CTriggerBail : public engine::Component {
public:
    // Bailing here counts as missing the stairs rather than a crash.
    bool IsStairs = false;
    // With both set, a crash or stairs bail throws the ragdoll towards the
    // one on the side of travel (left when not moving right).
    engine::Ref<engine::Transform> BailTargetLeft;
    engine::Ref<engine::Transform> BailTargetRight;
};

}  // namespace zandrel
