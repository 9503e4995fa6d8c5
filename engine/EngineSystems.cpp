/*
 * Fills a World with its systems in one fixed run of calls, with no branch that leaves a system
 * out.
 */
#include "engine/EngineSystems.h"

#include "engine/Input.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputMapping.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void AddEngineSystems(World& world, bool soundDevice) {
    world.AddSystem<Input>();
    // Input is already added when the mapping is handed the world, so keep this line after it.
    world.AddSystem<InputMapping>(world);
    world.AddSystem<UiSystem>();
    world.AddSystem<TweenSystem>();
    AddLocalServices(world);
    world.AddSystem<PhysicsSystem>();
    world.AddSystem<AnimationSystem>();
    world.AddSystem<RenderSystem>();
    // Added even when `soundDevice` is false; the flag is only passed on.
    world.AddSystem<AudioSystem>(soundDevice);
}

}  // namespace engine
