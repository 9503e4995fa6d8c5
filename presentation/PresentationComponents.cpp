#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"

namespace zandrel {

// None yet: the managers of this folder come from the loading steps, not from templates.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace zandrel
