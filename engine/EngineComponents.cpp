#include "engine/EngineComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/UiButton.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<UiButton>("UiButton", [](UiButton& b, Fields& f) { f.Get("interactable", b.interactable); });
}

}  // namespace engine
