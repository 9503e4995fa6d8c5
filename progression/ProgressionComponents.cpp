#include "progression/ProgressionComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CLevel.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CProgressionManager.h"
#include "progression/rewards/CRewardManager.h"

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
