#pragma once

#include "engine/Component.h"

namespace zandrel {

// A one-shot world sound volume (tag "sound").
class CTriggerSound : public engine::Component {
public:
    // Plays regardless of the current layer.
    bool IgnoreLayer = true;
    int layer = 0;
    // 0: either travel direction; otherwise the one it plays for.
    int direction = 0;
    int sound = 0;
};

}  // namespace zandrel
