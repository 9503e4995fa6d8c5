#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zandrel {

// A teleport volume (tag "teleport"): the skater is placed at its node.
class CTriggerTeleport : public engine::Component {
public:
    engine::Ref<engine::Transform> TeleportNode;
};

}  // namespace zandrel
