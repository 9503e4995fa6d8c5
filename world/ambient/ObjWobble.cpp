/*
 * On working frames the angles are computed from the clock alone, so skipped frames make the
 * motion coarser but never slower.
 */
#include "world/ambient/ObjWobble.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"
#include "world/ambient/FrameCadence.h"

namespace zandrel {

void ObjWobble::Start() {
    xForm = &transform();
    // Starting the count at the full delay makes the first update a working frame.
    updateFrameDelay = currentFrame = RandomFrameDelay(world().random());
}

void ObjWobble::Update() {
    if (!xForm || !WorkingFrame(currentFrame, updateFrameDelay)) return;
    const float t = world().clock().time();
    xForm->SetEulerAngles({std::sin(t * rotateSpeedX) * rotateRangeX,
                           std::sin(t * rotateSpeedY) * rotateRangeY,
                           std::sin(t * rotateSpeed) * rotateRange});
}

}  // namespace zandrel
