/*
 * Key presses count only while the setting is on; a missing setting or a world without an input
 * system reads as false.
 */
#include "world/ambient/DeveloperKeys.h"

#include "engine/Input.h"
#include "engine/World.h"

namespace zandrel {

bool DeveloperKeysOn(engine::World& world) {
    return world.settings().GetBool("developer", false);
}

bool DeveloperKeyDown(engine::World& world, std::string_view key) {
    if (!DeveloperKeysOn(world)) return false;
    const engine::Input* input = world.GetSystem<engine::Input>();
    return input && input->GetKeyDown(key);
}

}  // namespace zandrel
