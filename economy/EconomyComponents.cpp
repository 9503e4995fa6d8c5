#include "economy/EconomyComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerksManager.h"
#include "economy/CCasManager.h"
#include "economy/CShopManager.h"
#include "economy/CCasModel.h"

namespace zandrel {

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Register<CInventoryManager>("CInventoryManager");
    registry.Register<CPerksManager>("CPerksManager");
    registry.Register<CCasManager>("CCasManager");
    registry.Register<CShopManager>("CShopManager");
    registry.Register<CCasModel>("CCasModel");
    (void)registry;
}

}  // namespace zandrel
