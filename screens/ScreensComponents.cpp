#include "screens/ScreensComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"

namespace zandrel {

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace zandrel
