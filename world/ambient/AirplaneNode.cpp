/*
 * Reports the node's world position and, when destroyed, has its path drop it from the list.
 */
#include "world/ambient/AirplaneNode.h"

#include "engine/Transform.h"
#include "world/ambient/AirplanePath.h"

namespace zandrel {

engine::Vector3 AirplaneNode::Position() const {
    return transform().position();
}

void AirplaneNode::OnDestroy() {
    if (AirplanePath* follower = path.get()) follower->OnDestroyedNode(*this);
}

}  // namespace zandrel
