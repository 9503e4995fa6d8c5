#pragma once

#include "engine/Component.h"

namespace zandrel {

// A pedestrian on a path; startled by a passing skater.
class CPedestrian : public engine::Component {
public:
    // Remembers the skater and reacts at the next update, unless already reacting.
    void React(engine::Component& skater);

    bool reacting = false;
};

}  // namespace zandrel
