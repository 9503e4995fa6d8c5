#pragma once

#include "economy/CCasManager.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

// A standing pedestrian slot of a piece or level: the marker object is the spot.
class CPedNode {
public:
    engine::Ref<engine::SceneObject> PedestrianNode;
    CCasManager::ePedestrianType PedestrianType = CCasManager::HUMAN;
};

}  // namespace zandrel
