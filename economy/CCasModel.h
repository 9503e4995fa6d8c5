#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "skater/ActionAnimator.h"

namespace zandrel {

// A dressed skater model: the player's skater, the shop's copy or a pedestrian.
class CCasModel : public engine::Component {
public:
    // The trick manager starts the actions' states on both.
    engine::Ref<ActionAnimator> SkaterAnimator;
    engine::Ref<ActionAnimator> BoardAnimator;
    // Shown exactly when real shadows are off.
    engine::Ref<engine::Transform> BlobShadow;
};

}  // namespace zandrel
