#include "progression/ProgressionComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "progression/CProgressionManager.h"
#include "progression/CCareerManager.h"
#include "progression/CRewardManager.h"
#include "progression/CGoalManager.h"
#include "progression/CLevel.h"

namespace zandrel {

void RegisterProgressionComponents(engine::ComponentRegistry& registry) {
    registry.Register<CProgressionManager>("CProgressionManager");
    registry.Register<CCareerManager>("CCareerManager");
    registry.Register<CRewardManager>("CRewardManager");
    registry.Register<CGoalManager>("CGoalManager");
    registry.Register<CLevel>("CLevel");
    (void)registry;
}

}  // namespace zandrel
