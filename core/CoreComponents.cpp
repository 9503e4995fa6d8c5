#include "core/CoreComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "core/CXmlManager.h"
#include "core/CNewsManager.h"

namespace zandrel {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<CGame>("CGame");
    registry.Register<CSaveManager>("CSaveManager");
    registry.Register<CXmlManager>("CXmlManager");
    registry.Register<CNewsManager>("CNewsManager");
    (void)registry;
}

}  // namespace zandrel
