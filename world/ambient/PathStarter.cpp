/*
 * Start looks up both neighbours once, and each key press then acts on whether the path is
 * playing. Without a PathFreeFall, a press during flight does nothing.
 */
#include "world/ambient/PathStarter.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "world/ambient/AirplanePath.h"
#include "world/ambient/DeveloperKeys.h"
#include "world/ambient/PathFreeFall.h"

namespace zandrel {

void PathStarter::Start() {
    path = GetComponent<AirplanePath>();
    // A PathFreeFall added after this point goes unnoticed.
    hasFreeFall = GetComponent<PathFreeFall>() != nullptr;
    if (!path || !DeveloperKeysOn(world())) SetEnabled(false);
}

void PathStarter::Update() {
    AirplanePath* follower = path.get();
    if (!follower || !DeveloperKeyDown(world(), "Space")) return;
    if (!follower->Playing) {
        follower->StartPath();
    } else if (hasFreeFall) {
        follower->StopPath(false);
    }
}

}  // namespace zandrel
