#pragma once

#include "engine/Component.h"

namespace zandrel {

// A breakable ramp's collider: counts the skater's contacts down and smashes
// the ramp at the last one.
class CUseLimitCollision : public engine::Component {
public:
    int usesLeft = 3;

    void Use();
};

}  // namespace zandrel
