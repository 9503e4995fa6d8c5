#pragma once

#include "engine/Component.h"

namespace zandrel {

// The top of a flight of stairs (tag "stairs"): toggles its platform objects.
class CTriggerStairs : public engine::Component {
public:
    // Shows or hides the toggle objects; showing plays the sound and particles once.
    void EnterStairs(bool turnPlatformOn);

    int enterCount = 0;
};

}  // namespace zandrel
