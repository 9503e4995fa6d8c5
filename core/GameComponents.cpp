#include "core/GameComponents.h"

#include "engine/ComponentRegistry.h"

namespace zandrel {

void RegisterGameComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace zandrel
