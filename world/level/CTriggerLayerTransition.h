#pragma once

#include "engine/Component.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

// A layer boundary (tag "layer"): crossing it moves the run to another layer.
class CTriggerLayerTransition : public engine::Component {
public:
    enum eLayerTransition {
        SPACE_CLOUDS = 0,
        CLOUDS_ROOFTOPS = 1,
        ROOFTOPS_STREETS = 2,
        STREETS_SUBWAYS = 3,
        SUBWAYS_MINES = 4
    };

    CEndlessManager::eLayer Layer = CEndlessManager::STREETS;
    // The two layers the boundary divides.
    eLayerTransition layerDivision = STREETS_SUBWAYS;
};

}  // namespace zandrel
