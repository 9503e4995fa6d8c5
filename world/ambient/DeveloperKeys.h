#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace zandrel {

// The keyboard add-ons of the aircraft paths act only in the developer
// configuration (the setting "developer", or --dev): in play the space bar
// is the ollie key.
bool DeveloperKeysOn(engine::World& world);
// The key went down this frame, in the developer configuration only.
bool DeveloperKeyDown(engine::World& world, std::string_view key);

}  // namespace zandrel
