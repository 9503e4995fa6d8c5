#pragma once

#include "economy/CCasManager.h"
#include "engine/Component.h"

namespace zandrel {

// Authoring marker under a level's "peds": an actor of the kind stands on the marker.
class CPedestrianNode : public engine::Component {
public:
    CCasManager::ePedestrianType PedestrianType = CCasManager::HUMAN;
};

}  // namespace zandrel
