#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zandrel {

// A boost trigger volume (tag "boost"): pushes the skater towards a target or straight up.
class CTriggerBoost : public engine::Component {
public:
    float BoostAmount = 60.0f;
    // Acts only on a rising skater in the air or taking off.
    bool JumpOnly = false;
    bool IsLayerBoost = false;
    engine::Ref<engine::Transform> MovingLeftTarget;
    engine::Ref<engine::Transform> MovingRightTarget;
    float PostTargetBoostFactor = 1.0f;
    // The particle system played on entry; none without one.
    engine::Ref<engine::SceneObject> BoostEffect;
};

}  // namespace zandrel
