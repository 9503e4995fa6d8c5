#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CTriggerMoveObject;

// An aircraft path follower. Until the flight is built it only keeps the
// moving prop that started it and tells it when the path stops.
class AirplanePath : public engine::Component {
public:
    bool Playing = false;
    // The prop that started the path; none when it plays by itself.
    engine::Ref<CTriggerMoveObject> triggerMoveObject;

    // Remembers the prop and starts flying from the first node.
    void StartPath(CTriggerMoveObject& trigger);
    void StartPath(int firstNodeIndex);
    // Ends the flight; the prop that started it may start it again.
    void StopPath(bool hide);
};

}  // namespace zandrel
