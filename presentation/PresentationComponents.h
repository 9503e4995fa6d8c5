#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zandrel {
// The component types of this folder, by the names templates use.
void RegisterPresentationComponents(engine::ComponentRegistry& registry);
}  // namespace zandrel
