#pragma once

#include <string_view>

#include "presentation/effects/CSkyboxManager.h"

namespace engine {
class ComponentRegistry;
class Fields;
class World;
}  // namespace engine

namespace zandrel {

// The component types of the effects folder, by the names templates use.
void RegisterEffectsComponents(engine::ComponentRegistry& registry);

// A skybox set written as [side up down], three texture paths; false, with
// the field's problem logged, for anything else.
bool GetSkyboxTexture(engine::Fields& fields, std::string_view key, engine::World& world,
                      CSkyboxManager::SkyboxTexture& out);

}  // namespace zandrel
