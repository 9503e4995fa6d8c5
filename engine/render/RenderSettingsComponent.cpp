/*
 * On enable, overwrites the renderer's whole settings struct with this component's copy, setting
 * the current skybox aside first so the assignment does not replace it.
 */
#include "engine/render/RenderSettingsComponent.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void RenderSettingsComponent::OnEnable() {
    RenderSystem* render = world().GetSystem<RenderSystem>();
    if (!render) return;
    auto sky = render->settings().skybox;  // the sky is the Skybox's business
    render->settings() = settings;
    render->settings().skybox = std::move(sky);
}

}  // namespace engine
