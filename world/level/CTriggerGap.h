#pragma once

#include <string>
#include "engine/Component.h"

namespace zandrel {

// One lip of a gap (tag "gap"); the goal tracker pairs the lips.
class CTriggerGap : public engine::Component {
public:
    std::string GapName;
    int GapScore = 0;
};

}  // namespace zandrel
