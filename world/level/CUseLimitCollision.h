#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CUseLimit;

// Added at start to each collision object of a use-limited ramp: the
// skater's probe rays that hit it use the ramp.
class CUseLimitCollision : public engine::Component {
public:
    engine::Ref<CUseLimit> useLimit;

    void Use();
};

}  // namespace zandrel
