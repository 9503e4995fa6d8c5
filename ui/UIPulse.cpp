/*
 * Update drives the pulse from the flag and end time that Pulse sets, and puts the original scale
 * back when the time is up.
 */
#include "ui/UIPulse.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void UIPulse::Awake() {
    xForm = &transform();
    // Read before Pulse, which writes this value back to the transform.
    originalScale = transform().localScale().x;
    if (pulseOnStart) Pulse();
}

void UIPulse::setScale(float scale) {
    if (engine::Transform* t = xForm.get()) t->SetLocalScale(engine::Vector3(scale));
}

void UIPulse::Pulse() {
    endTime = duration == 0.0f ? -1.0f : world().clock().time() + duration;
    setScale(originalScale);
    currentScale = originalScale;
    doPulse = true;
}

void UIPulse::StopPulse() {
    setScale(originalScale);
    doPulse = false;
}

void UIPulse::Update() {
    if (!doPulse) return;
    const float time = world().clock().time();
    // The end time of -1 fails the first test, so a pulse with duration 0 never times out.
    if (endTime > 0.0f && time > endTime) {
        setScale(originalScale);
        doPulse = false;
        return;
    }
    currentScale = 1.0f + amplitude * std::sin(time * frequency);
    setScale(currentScale);
}

}  // namespace zandrel
