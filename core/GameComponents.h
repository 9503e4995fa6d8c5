#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zandrel {
// Every game component type, by the name templates use.
void RegisterGameComponents(engine::ComponentRegistry& registry);
}  // namespace zandrel
