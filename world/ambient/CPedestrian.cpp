#include "world/ambient/CPedestrian.h"

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"

namespace zandrel {

void CPedestrian::SetState(eState state) {
    State = state;
    gameObject().SetActive(state != NONE);
}

void CPedestrian::Reset(const std::vector<engine::Ref<engine::SceneObject>>* path,
                        engine::SceneObject* spot) {
    waypoints = path ? *path : std::vector<engine::Ref<engine::SceneObject>>{};
    node = spot;
    reacting = false;
    engine::SceneObject* start = waypoints.empty() ? spot : waypoints.front().get();
    if (start) {
        transform().SetPositionAndRotation(start->transform().position(),
                                           start->transform().rotation());
    }
    SetState(waypoints.size() == 2 ? WALKING : STANDING);
}

void CPedestrian::React(engine::Component& /*skater*/) {
    if (reacting) return;
    reacting = true;
    engine::TraceCall(*this, "CPedestrian::React");
}

}  // namespace zandrel
