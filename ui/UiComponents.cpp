#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"

namespace zandrel {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuManager>("CMenuManager");
    registry.Register<CMenuSplash>("CMenuSplash");
    registry.Register<CMenuHud>("CMenuHud");
    (void)registry;
}

}  // namespace zandrel
