/*
 * Start disables the add-on without a path or the developer setting. Otherwise a key press during
 * flight begins a roll, which Update feeds into the path's RollOffset until it completes.
 */
#include "world/ambient/PathBarrelRoll.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "world/ambient/AirplanePath.h"
#include "world/ambient/DeveloperKeys.h"

namespace zandrel {

void PathBarrelRoll::Start() {
    path = GetComponent<AirplanePath>();
    if (!path || !DeveloperKeysOn(world())) SetEnabled(false);
}

void PathBarrelRoll::Update() {
    AirplanePath* follower = path.get();
    if (!follower) return;
    if (rolling) {
        // At 0.5 rolls per second, t reaches 1 after two seconds.
        t += world().clock().deltaTime() * rollingSpeed;
        follower->RollOffset = 360.0f * t;
        if (t >= 1.0f) {
            rolling = false;
            follower->RollOffset = 0.0f;
        }
        return;
    }
    if (follower->Playing && DeveloperKeyDown(world(), "B")) {
        rolling = true;
        t = 0.0f;
    }
}

}  // namespace zandrel
