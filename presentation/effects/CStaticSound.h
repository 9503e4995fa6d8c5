#pragma once

#include "engine/Component.h"

namespace zandrel {

// A level object with a sound of its own: it stays active only when sound
// effects are on as it starts, and does not follow later changes.
class CStaticSound : public engine::Component {
public:
    void Start() override;
};

}  // namespace zandrel
