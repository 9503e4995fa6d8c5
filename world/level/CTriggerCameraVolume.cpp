/*
 * Converts the inside and outside camera texts once, at start; texts changed afterwards leave the
 * converted values as they were.
 */
#include "world/level/CTriggerCameraVolume.h"

#include "world/level/CameraStrings.h"

namespace zandrel {

void CTriggerCameraVolume::Start() {
    InsidePos = camerastrings::Position(InsidePosition);
    InsideRot = camerastrings::Rotation(InsideRotation);
    OutsidePos = camerastrings::Position(OutsidePosition);
    OutsideRot = camerastrings::Rotation(OutsideRotation);
}

}  // namespace zandrel
