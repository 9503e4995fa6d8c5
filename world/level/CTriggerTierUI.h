#pragma once

#include "engine/Component.h"

namespace zandrel {

// Announces a tier change to the HUD (tag "tierUI").
class CTriggerTierUI : public engine::Component {
public:
    enum eLoadingPhase { PRE_LOAD = 0, POST_LOAD = 1 };

    eLoadingPhase LoadingPhase = PRE_LOAD;
};

}  // namespace zandrel
