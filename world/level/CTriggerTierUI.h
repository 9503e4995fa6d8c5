#pragma once

#include "engine/Component.h"

namespace zandrel {

// A stream-loading marker of a tier change (tag "tierUI"): a pre-load one
// fires while the skater moves right, a post-load one otherwise.
class CTriggerTierUI : public engine::Component {
public:
    enum eLoadingPhase : int { PRE_LOAD = 0, POST_LOAD = 1 };

    eLoadingPhase LoadingPhase = PRE_LOAD;

    // The marker fires for a skater travelling that way (+1 right).
    bool FiresFor(int horizontalDirection) const;
};

}  // namespace zandrel
