#pragma once

#include "engine/Component.h"

namespace zandrel {

// A bail trigger volume (tag "bail").
class CTriggerBail : public engine::Component {
public:
    // Bailing here counts as missing the stairs rather than a crash.
    bool IsStairs = false;
};

}  // namespace zandrel
