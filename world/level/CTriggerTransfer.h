#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zandrel {

// A transfer volume (tag "transfer"): while the board is inside, the skater
// may transfer onto the landing on its side of travel (right: the right pair).
class CTriggerTransfer : public engine::Component {
public:
    enum eLandingType : int { NONE = 0, VERT = 1, BANK = 2 };

    engine::Ref<engine::Transform> LeftLanding;
    eLandingType LeftLandingType = NONE;
    engine::Ref<engine::Transform> RightLanding;
    eLandingType RightLandingType = NONE;
};

}  // namespace zandrel
