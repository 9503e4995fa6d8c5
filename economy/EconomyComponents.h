#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zandrel {
// The component types of this folder, by the names templates use.
void RegisterEconomyComponents(engine::ComponentRegistry& registry);
}  // namespace zandrel
