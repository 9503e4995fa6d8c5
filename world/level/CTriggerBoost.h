#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {
class ParticleSystem;
}

namespace zandrel {

// A boost trigger volume (tag "boost"): pushes the skater towards a target or straight up.
class CTriggerBoost : public engine::Component {
public:
    float BoostAmount = 60.0f;  // the skater's boost amount
    // Acts only on a rising skater in the air or taking off.
    bool JumpOnly = false;
    // Plays the layer boost's sound instead of the plain one.
    bool IsLayerBoost = false;
    // The point the boost aims at, by the side of travel; none: straight on.
    engine::Ref<engine::Transform> MovingLeftTarget;
    engine::Ref<engine::Transform> MovingRightTarget;
    float PostTargetBoostFactor = 1.0f;  // the skater's boost factor once past the target
    // Played at the boost while effects are on; none without one.
    engine::Ref<engine::ParticleSystem> BoostEffect;
};

}  // namespace zandrel
