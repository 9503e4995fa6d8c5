#pragma once

namespace engine {
class ComponentRegistry;
// The engine's own component types, by the names templates use.
void RegisterEngineComponents(ComponentRegistry& registry);
}  // namespace engine
