/*
 * Scales each turn by the frame time, so frame rate doesn't change the speed.
 */
#include "world/ambient/FanSpin.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void FanSpin::Update() {
    const float step = world().clock().deltaTime() * RotationSpeed;
    transform().Rotate({0, step, 0});
}

}  // namespace zandrel
