#pragma once

#include "engine/Component.h"
#include "world/level/CTriggerLayerTransition.h"

namespace zandrel {

// A stream-loading marker of a layer change (tag "layerUI"): a pre-load one
// fires while the skater rises, a post-load one otherwise.
class CTriggerLayerUI : public engine::Component {
public:
    enum eLoadingPhase : int { PRE_LOAD = 0, POST_LOAD = 1 };

    eLoadingPhase LoadingPhase = PRE_LOAD;
    CTriggerLayerTransition::eLayerTransition LayerDivision = CTriggerLayerTransition::SPACE_CLOUDS;

    // The marker fires for a skater moving vertically that way (+1 rising).
    bool FiresFor(int verticalDirection) const;
};

}  // namespace zandrel
