#pragma once

#include "engine/Component.h"

namespace zandrel {

// A layer boundary (tag "layer"): crossing it moves the run to another layer.
class CTriggerLayerTransition : public engine::Component {
public:
    // Division d lies between layer d above and layer d + 1 below (CEndlessManager::eLayer).
    enum eLayerTransition : int {
        SPACE_CLOUDS = 0,
        CLOUDS_ROOFTOPS = 1,
        ROOFTOPS_STREETS = 2,
        STREETS_SUBWAYS = 3,
        SUBWAYS_MINES = 4
    };

    eLayerTransition layerDivision = SPACE_CLOUDS;
};

}  // namespace zandrel
