/*
 * Awake records the path's speed as the base and hooks the end event to restore it, so one
 * flight's changes don't carry into the next. Update adjusts the speed only while the path plays.
 */
#include "world/ambient/PathRealisticSpeed.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "world/ambient/AirplanePath.h"

namespace zandrel {

void PathRealisticSpeed::Awake() {
    path = GetComponent<AirplanePath>();
    if (!path) {
        engine::Log::Warningf(
            "PathRealisticSpeed on {} must be placed on the same object as the path follower",
            gameObject().Path());
        SetEnabled(false);
        return;
    }
    baseSpeed = path->speed;
    engine::Ref<PathRealisticSpeed> self = this;
    path->PathOver.push_back([self](AirplanePath& follower, const PathOverEventArgs&) {
        if (const PathRealisticSpeed* addOn = self.get()) follower.speed = addOn->baseSpeed;
    });
}

void PathRealisticSpeed::Update() {
    AirplanePath* follower = path.get();
    // A zero base speed would make the ratio below divide by zero.
    if (!follower || !follower->Playing || baseSpeed == 0.0f) return;
    const float dt = world().clock().deltaTime();
    const float ratio = follower->speed / baseSpeed;
    const engine::Vector3 heading = engine::math::SafeNormalize(follower->Velocity);
    // Level flight at base speed gives 0, and at twice the base 1 - 4 = -3. A climb with heading.y
    // 0.5 and mass 1 takes off another 5.
    const float change = 1.0f - ratio * ratio - 10.0f * mass * heading.y;
    follower->speed = std::max(follower->speed + change * dt, minSpeed);
}

}  // namespace zandrel
