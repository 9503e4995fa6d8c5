#pragma once

#include "engine/Component.h"

namespace zandrel {

// A slow-motion trigger volume (tag "slomo"): entered in its direction of
// travel, the skater's time slows (scale 0.2).
class CTriggerSlomo : public engine::Component {
public:
    enum eDirection : int { LEFT = -1, RIGHT = 1, BOTH = 2 };

    eDirection Direction = BOTH;
    // Real seconds of slow motion; 0 keeps it until the board leaves.
    float Time = 0.0f;

    // Entering while travelling that way (+1 right) starts the slow motion.
    bool Matches(int horizontalDirection) const {
        return Direction == BOTH || static_cast<int>(Direction) == horizontalDirection;
    }
};

}  // namespace zandrel
