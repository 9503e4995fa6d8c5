/*
 * Each update turns the object about x by speed times frame time.
 */
#include "world/ambient/RotationZ.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void RotationZ::Update() {
    const float step = world().clock().deltaTime() * RotationSpeed;
    transform().Rotate({step, 0, 0});
}

}  // namespace zandrel
