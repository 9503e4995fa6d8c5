#pragma once

#include "engine/Component.h"

namespace zandrel {

// Announces a layer change to the HUD (tag "layerUI").
class CTriggerLayerUI : public engine::Component {
public:
    enum eLoadingPhase { PRE_LOAD = 0, POST_LOAD = 1 };

    eLoadingPhase LoadingPhase = PRE_LOAD;
    int LayerDivision = 0;
};

}  // namespace zandrel
