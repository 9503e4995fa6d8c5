#include "core/GameComponents.h"

#include "core/CoreComponents.h"
#include "skater/SkaterComponents.h"
#include "world/WorldComponents.h"
#include "presentation/PresentationComponents.h"
#include "progression/ProgressionComponents.h"
#include "economy/EconomyComponents.h"
#include "ui/UiComponents.h"
#include "screens/ScreensComponents.h"

namespace zandrel {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterSkaterComponents(registry);
    RegisterWorldComponents(registry);
    RegisterPresentationComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterEconomyComponents(registry);
    RegisterUiComponents(registry);
    RegisterScreensComponents(registry);
}

}  // namespace zandrel
