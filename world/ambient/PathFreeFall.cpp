/*
 * Start subscribes to the path's end event, through which BeginFall takes over the velocity and
 * roll the aircraft had. Update then moves the aircraft itself until the path plays again.
 */
#include "world/ambient/PathFreeFall.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "world/ambient/AirplanePath.h"
#include "world/ambient/DeveloperKeys.h"

namespace zandrel {

void PathFreeFall::Start() {
    path = GetComponent<AirplanePath>();
    if (!path) return;
    engine::Ref<PathFreeFall> self = this;
    path->PathOver.push_back([self](AirplanePath&, const PathOverEventArgs& args) {
        if (PathFreeFall* addOn = self.get()) addOn->BeginFall(args);
    });
}

void PathFreeFall::BeginFall(const PathOverEventArgs& args) {
    // A deactivated aircraft doesn't fall.
    if (args.Deactivated) return;
    offsetAngle = args.OffsetRollAngle;
    velocity = args.Velocity;
    rollingSpeed = 0.0f;
    falling = true;
}

void PathFreeFall::Update() {
    AirplanePath* follower = path.get();
    if (!follower) return;
    if (falling) {
        // The path moves the aircraft again, so the fall must let go of it.
        if (follower->Playing) {
            falling = false;
        } else {
            fallStep(world().clock().deltaTime());
        }
        return;
    }
    if (follower->Playing && DeveloperKeyDown(world(), "Space")) falling = true;
}

void PathFreeFall::fallStep(float dt) {
    engine::Transform* aircraft = path ? path->plane.get() : nullptr;
    if (!aircraft) return;
    // Drag grows with velocity and balances gravity at 10 / 0.05 = 200 units per second downwards.
    velocity -= (engine::math::kUp * gravity + velocity * drag) * dt;
    aircraft->SetPosition(aircraft->position() + velocity * dt);
    // From zero, the spin reaches its limit of 360 after 3.6 seconds at the default rate.
    rollingSpeed = engine::math::Clamp(rollingSpeed + dt * rollWhenFalling, -360.0f, 360.0f);
    offsetAngle += dt * rollingSpeed;
    aircraft->SetRotation(engine::math::LookRotation(velocity) *
                          engine::math::AngleAxis(offsetAngle, engine::math::kForward));
}

}  // namespace zandrel
