#include "world/ambient/AirplanePath.h"

#include "engine/CallTrace.h"
#include "world/level/CTriggerMoveObject.h"

namespace zandrel {

void AirplanePath::StartPath(CTriggerMoveObject& trigger) {
    triggerMoveObject = &trigger;
    StartPath(0);
}

void AirplanePath::StartPath(int firstNodeIndex) {
    Playing = true;
    engine::TraceCall(*this, "AirplanePath::StartPath({})", firstNodeIndex);
}

void AirplanePath::StopPath(bool hide) {
    Playing = false;
    engine::TraceCall(*this, "AirplanePath::StopPath({})", hide);
    if (triggerMoveObject) triggerMoveObject->OnAirplanePathStop();
}

}  // namespace zandrel
