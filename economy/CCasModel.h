#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

namespace zandrel {

class CCasItem;

// A dressed skater model: the player's skater, the shop's copy or a pedestrian.
class CCasModel : public engine::Component {
public:
    // The trick manager starts the actions' states on both, by state hash.
    engine::Ref<engine::Animator> SkaterAnimator;
    engine::Ref<engine::Animator> BoardAnimator;
    // Shown exactly when real shadows are off.
    engine::Ref<engine::Transform> BlobShadow;
    // Roots of the body and of the board, mirrored for the travel direction.
    engine::Ref<engine::Transform> SkaterRoot;
    engine::Ref<engine::Transform> BoardRoot;

    // What each part wears (CCasManager::eCasParts); none shows the bare part.
    std::array<const CCasItem*, 12> worn{};

    void Initialize();
    // Every clothing part off, the skin showing.
    void Reset();
};

}  // namespace zandrel
