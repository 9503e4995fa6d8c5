#pragma once

#include "engine/Component.h"

namespace zandrel {

// A slow-motion trigger volume (tag "slomo").
class CTriggerSlomo : public engine::Component {
public:
    enum eDirection { LEFT = -1, RIGHT = 1, BOTH = 2 };

    eDirection Direction = BOTH;
    // Real seconds of slow motion; 0 keeps it until the trigger is left.
    float Time = 0.0f;
};

}  // namespace zandrel
