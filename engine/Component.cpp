/*
 * Keeps a component's enabled state and hands its timed routines to the world reached through its
 * scene object. Enable events and new routines both require an attached object that is active in
 * the hierarchy. transform() and world() go straight through the object pointer, so call them only
 * once the component is attached.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

Component::Component() : life_(std::make_shared<const Lifetime>()) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

World& Component::world() const {
    return object_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored before the event is raised, so handlers already see the new state. On an
    // inactive object only the flag changes.
    if (object_ && object_->activeInHierarchy()) world().RaiseEnabled(*this, enabled, false);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->activeInHierarchy() || destroyPending_) {
        Log::Warningf("Routine not started: {} is inactive",
                      object_ ? object_->name() : "(detached)");
        return {};
    }
    return world().routines().Start(this, std::move(routine), world().clock());
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (object_) world().routines().Stop(handle);
    handle.reset();
}

void Component::StopAllRoutines() {
    if (object_) world().routines().StopOwner(this);
}

}  // namespace engine
