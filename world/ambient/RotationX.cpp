/*
 * Each update turns the object about z by speed times frame time.
 */
#include "world/ambient/RotationX.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void RotationX::Update() {
    const float step = world().clock().deltaTime() * RotationSpeed;
    transform().Rotate({0, 0, step});
}

}  // namespace zandrel
