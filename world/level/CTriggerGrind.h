#pragma once

#include <string>

#include "engine/Component.h"

namespace zandrel {

// A grind trigger volume (tag "grindTrigger") along a rail. Touching triggers
// of one rail (same parent, same Group) hold the skater together, so passing
// from one to the next neither starts nor ends a grind.
class CTriggerGrind : public engine::Component {
public:
    // Depth of the rail's lane, where the skater is pulled to.
    float zOffset = 0.0f;
    std::string Group;
    bool holding = false;

    // True when this entry starts a grind: no sibling holds the skater and it
    // is not grinding already. Either way this trigger holds it afterwards.
    bool CheckEnterGroup();
    // True when leaving this trigger ends the grind (no sibling still holds).
    bool CheckExitGroup();

private:
    bool siblingHolds() const;
};

}  // namespace zandrel
