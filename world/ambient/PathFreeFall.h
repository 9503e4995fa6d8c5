#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace zandrel {

class AirplanePath;
class PathOverEventArgs;

// Add-on of an aircraft path on the same object: an aircraft left visible
// when its path stops falls and tumbles under gravity until it flies again.
// Its space-bar fall acts only in the developer configuration, like the
// other keyed add-ons: in play the space bar is the ollie key.
class PathFreeFall : public engine::Component {
public:
    float gravity = 10.0f;           // units per second squared, downwards
    float drag = 0.05f;              // linear, per second
    float rollWhenFalling = 100.0f;  // degrees per second squared
    engine::Ref<AirplanePath> path;
    bool falling = false;
    engine::Vector3 velocity{0.0f};  // units per second
    float offsetAngle = 0.0f;        // degrees
    float rollingSpeed = 0.0f;       // degrees per second

    void Start() override;
    void Update() override;
    void BeginFall(const PathOverEventArgs& args);

private:
    void fallStep(float dt);
};

}  // namespace zandrel
