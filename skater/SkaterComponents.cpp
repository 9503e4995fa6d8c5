#include "skater/SkaterComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "skater/ActionAnimator.h"
#include "skater/CSkater.h"
#include "skater/CTouchController.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"

namespace zandrel {

void RegisterSkaterComponents(engine::ComponentRegistry& registry) {
    registry.Register<CSkater>("CSkater");
    registry.Register<CTouchController>("CTouchController");
    registry.Register<CScoreManager>("CScoreManager");
    registry.Register<CSkaterActionManager>("CSkaterActionManager");
    registry.Register<ActionAnimator>("ActionAnimator");
    (void)registry;
}

}  // namespace zandrel
