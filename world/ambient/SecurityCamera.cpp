#include "world/ambient/SecurityCamera.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"
#include "world/ambient/FrameCadence.h"

namespace zandrel {

void SecurityCamera::Start() {
    xForm = &transform();
    updateFrameDelay = currentFrame = RandomFrameDelay(world().random());
}

void SecurityCamera::Update() {
    if (!xForm || !WorkingFrame(currentFrame, updateFrameDelay)) return;
    const float t = world().clock().time();
    // The new pitch is the old roll, and the roll goes.
    const engine::Vector3 angles = xForm->eulerAngles();
    xForm->SetEulerAngles({angles.z, std::sin(t * rotateSpeed) * rotateRange, 0.0f});
}

}  // namespace zandrel
