#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class AirplanePath;

// Add-on of an aircraft path on the same object: the aircraft slows when it
// climbs and speeds up when it dives, drawn back towards its base speed.
class PathRealisticSpeed : public engine::Component {
public:
    float mass = 1.0f;       // weight of the climb and dive effect
    float minSpeed = 90.0f;  // units per second
    float baseSpeed = 0.0f;  // the follower's speed when the add-on was made
    engine::Ref<AirplanePath> path;

    void Awake() override;
    void Update() override;
};

}  // namespace zandrel
