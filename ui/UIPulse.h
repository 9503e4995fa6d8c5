#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

// A scale pulse of a widget, each frame around scale 1, for `duration`
// seconds of game time or, with duration 0, until StopPulse.
class UIPulse : public engine::Component {
public:
    float amplitude = 0.1f;  // scale swing either side of 1
    float frequency = 6.0f;  // radians per second of game time
    float duration = 0.0f;   // s; 0 pulses until stopped
    bool pulseOnStart = false;
    engine::Ref<engine::Transform> xForm;
    float originalScale = 1.0f;
    float currentScale = 1.0f;
    bool doPulse = false;
    float endTime = 0.0f;  // game time; -1 without an end

    void Awake() override;
    void Update() override;
    void Pulse();
    void StopPulse();

private:
    void setScale(float scale);
};

}  // namespace zandrel
