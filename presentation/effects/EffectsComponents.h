#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace zandrel {

// The component types of the effects folder, by the names templates use.
void RegisterEffectsComponents(engine::ComponentRegistry& registry);

}  // namespace zandrel
