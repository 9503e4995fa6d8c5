#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

// A grind trigger volume (tag "grindTrigger") along a rail. A rail may be
// made of several volumes, each listing the others as siblings; passing
// from one to the next neither starts nor ends a grind.
class CTriggerGrind : public engine::Component {
public:
    enum eGrindSurface : int { CONCRETE = 0, METAL = 1, ELECTRICWIRE = 2, RUBBERWIRE = 3 };

    // Depth of the rail's lane from the riding line, handed to the skater.
    float zOffset = 0.0f;
    eGrindSurface grindSurface = CONCRETE;
    // The other volumes of the same rail, not this one.
    std::vector<engine::Ref<CTriggerGrind>> siblings;
    // The skater is grinding the rail inside this volume.
    bool ContainsSkater = false;

    // The board entered: true when a grind should start here (it plays the
    // surface's sound).
    bool CheckEnterGroup();
    // The board left: true when the grind should end here, the skater
    // having left the last volume of its rail.
    bool CheckExitGroup();

private:
    bool siblingContainsSkater() const;
};

}  // namespace zandrel
