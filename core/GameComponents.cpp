/*
 * Gathers the component registrations of eight areas of the game behind one function, which hands
 * the same registry to each in turn, so a single call makes the types of them all known to it.
 */
#include "core/GameComponents.h"

#include "core/CoreComponents.h"
#include "economy/EconomyComponents.h"
#include "presentation/PresentationComponents.h"
#include "progression/ProgressionComponents.h"
#include "screens/ScreensComponents.h"
#include "skater/SkaterComponents.h"
#include "ui/UiComponents.h"
#include "world/WorldComponents.h"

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
