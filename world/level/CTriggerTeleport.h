#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zandrel {

// A teleport volume (tag "teleport"): at its next step the skater is placed
// at the node, travelling right.
class CTriggerTeleport : public engine::Component {
public:
    engine::Ref<engine::Transform> TeleportNode;
};

}  // namespace zandrel
