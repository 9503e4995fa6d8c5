#include "screens/ScreensComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "screens/CMenuMain.h"

namespace zandrel {

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuMain>("CMenuMain");
    (void)registry;
}

}  // namespace zandrel
