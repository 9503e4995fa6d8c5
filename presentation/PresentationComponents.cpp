#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"
#include "presentation/effects/EffectsComponents.h"

namespace zandrel {

// The managers of this folder come from the loading steps; those with scene data load it here.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
    RegisterEffectsComponents(registry);
}

}  // namespace zandrel
