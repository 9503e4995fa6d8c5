#pragma once

#include "engine/Component.h"

namespace zandrel {

// A checkpoint of an endless piece or a career level; the game root keeps
// the last one crossed as the respawn point.
class CCheckpoint : public engine::Component {
public:
    // Entering records the travel direction; leaving the same way crosses it.
    void HitCheckpoint(bool entering);

    int enterDirection = 0;
};

}  // namespace zandrel
