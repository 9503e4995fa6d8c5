#pragma once

#include "engine/Component.h"

namespace zandrel {

// A speed trigger volume (tag "speed"): entered in its direction of travel,
// the skater changes to its speed tier.
class CTriggerSpeedTransition : public engine::Component {
public:
    enum eDirection : int { LEFT = -1, RIGHT = 1 };
    enum eSpeed : int { SPEED_1 = 0, SPEED_2 = 1, SPEED_3 = 2 };

    eDirection Direction = RIGHT;
    eSpeed Speed = SPEED_1;
};

}  // namespace zandrel
