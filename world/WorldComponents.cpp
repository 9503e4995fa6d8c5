#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "world/CEndlessManager.h"

namespace zandrel {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Register<CEndlessManager>("CEndlessManager");
    (void)registry;
}

}  // namespace zandrel
