#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "world/CCheckpoint.h"
#include "world/CEndlessManager.h"

namespace zandrel {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Register<CEndlessManager>("CEndlessManager");
    registry.Register<CCheckpoint>("CCheckpoint");
    (void)registry;
}

}  // namespace zandrel
