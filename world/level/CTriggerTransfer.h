#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zandrel {

// A transfer volume (tag "transfer"): the landings across on either side.
class CTriggerTransfer : public engine::Component {
public:
    enum eLandingType { NONE = 0, VERT = 1, BANK = 2 };

    engine::Ref<engine::Transform> RightLanding;
    eLandingType RightLandingType = NONE;
    engine::Ref<engine::Transform> LeftLanding;
    eLandingType LeftLandingType = NONE;
};

}  // namespace zandrel
