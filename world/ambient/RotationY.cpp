/*
 * Each update turns the object about y by speed times frame time.
 */
#include "world/ambient/RotationY.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void RotationY::Update() {
    const float step = world().clock().deltaTime() * RotationSpeed;
    transform().Rotate({0, step, 0});
}

}  // namespace zandrel
