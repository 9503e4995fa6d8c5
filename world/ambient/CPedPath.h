#pragma once

#include "economy/CCasManager.h"
#include "engine/Ref.h"
#include "world/ambient/CPedestrianPath.h"

namespace zandrel {

// A walking pedestrian slot of a piece or level.
class CPedPath {
public:
    engine::Ref<CPedestrianPath> PedestrianPath;
    CCasManager::ePedestrianType PedestrianType = CCasManager::HUMAN;
};

}  // namespace zandrel
