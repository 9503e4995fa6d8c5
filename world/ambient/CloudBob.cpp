/*
 * Each update sets the local position afresh from the start position and the clock, so rounding
 * errors never build up.
 */
#include "world/ambient/CloudBob.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void CloudBob::Start() {
    bounceObject = this;
    startPosition = transform().localPosition();
}

void CloudBob::Update() {
    if (!Move || !bounceObject) return;
    const float t = world().clock().time();
    // With the defaults one bob lasts about 3.14 seconds.
    bounceObject->transform().SetLocalPosition(startPosition +
                                               MoveVector * (MoveRange * std::sin(t * MoveSpeed)));
}

}  // namespace zandrel
