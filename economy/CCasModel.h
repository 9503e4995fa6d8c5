#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zandrel {

// A dressed skater model: the player's skater, the shop's copy or a pedestrian.
class CCasModel : public engine::Component {
public:
    // Shown exactly when real shadows are off.
    engine::Ref<engine::Transform> BlobShadow;
};

}  // namespace zandrel
