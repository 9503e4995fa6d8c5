/*
 * Registers the light with the RenderSystem while it is enabled, and does nothing in a world
 * without one.
 */
#include "engine/render/Light.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Add(*this);
}

void Light::OnDisable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Remove(*this);
}

}  // namespace engine
