/*
 * Converts the trigger's position and rotation texts once, at start; texts changed afterwards
 * leave the converted values as they were.
 */
#include "world/level/CTriggerCamera.h"

#include "world/level/CameraStrings.h"

namespace zandrel {

void CTriggerCamera::Start() {
    LeftPos = camerastrings::Position(LeftPosition);
    LeftRot = camerastrings::Rotation(LeftRotation);
    RightPos = camerastrings::Position(RightPosition);
    RightRot = camerastrings::Rotation(RightRotation);
}

}  // namespace zandrel
