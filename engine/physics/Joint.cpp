/*
 * Forwards a joint's enabling, disabling and destruction to the world's PhysicsSystem, if there is
 * one; the destructor does so only while `entry` is set.
 */
#include "engine/physics/Joint.h"

#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

Joint::~Joint() {
    if (entry) {
        if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Remove(*this);
    }
}

void Joint::OnEnable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Add(*this);
}

void Joint::OnDisable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) physics->Remove(*this);
}

}  // namespace engine
