#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"

namespace zandrel {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuManager>("CMenuManager");
    registry.Register<CMenuSplash>("CMenuSplash");
    registry.Register<CMenuHud>("CMenuHud");
    registry.Register<CMenuHudAction>("CMenuHudAction");
    registry.Register<CMenuHudTraining>("CMenuHudTraining");
    registry.Register<CMenuHeader>("CMenuHeader");
    (void)registry;
}

}  // namespace zandrel
