#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zandrel {
// The pedestrians, birds, aircraft paths and ambient movers, by the names
// templates use.
void RegisterAmbientComponents(engine::ComponentRegistry& registry);
}  // namespace zandrel
