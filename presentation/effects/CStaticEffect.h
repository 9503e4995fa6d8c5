#pragma once

#include "engine/Component.h"

namespace zandrel {

// A level object with an effect of its own: it stays active only when
// effects are on as it starts, and does not follow later changes.
class CStaticEffect : public engine::Component {
public:
    void Start() override;
};

}  // namespace zandrel
