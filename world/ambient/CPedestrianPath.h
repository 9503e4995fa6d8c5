#pragma once

#include <vector>

#include "economy/CCasManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

// Authoring marker under a level's "peds": an actor of the kind walks
// between the two waypoints (a path of any other length is a standing spot).
class CPedestrianPath : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Waypoints;
    CCasManager::ePedestrianType PedestrianType = CCasManager::HUMAN;
};

}  // namespace zandrel
