#pragma once

#include "engine/Component.h"

namespace zandrel {

// A solid prop that gives way after a number of skater contacts.
class CUseLimitCollision : public engine::Component {
public:
    int UseLimit = 1;
    int Uses = 0;

    // One contact; the prop switches itself off once the limit is reached.
    void Use();
};

}  // namespace zandrel
