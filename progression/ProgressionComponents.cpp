#include "progression/ProgressionComponents.h"

#include "engine/ComponentRegistry.h"
#include "progression/career/CLevel.h"

namespace zandrel {

void RegisterProgressionComponents(engine::ComponentRegistry& registry) {
    registry.Register<CLevel>("CLevel");
}

}  // namespace zandrel
