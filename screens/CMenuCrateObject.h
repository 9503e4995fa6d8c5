#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// One crate display of the crate screens: crate packs open by their doors,
// crates by top and bottom.
class CMenuCrateObject : public engine::Component {
public:
    using Effect = engine::Ref<engine::SceneObject>;

    CGame* game = nullptr;
    int crateType = 0;
    Effect entering, idle, opening, open, take;

    // Prepares the display and leaves it off.
    void Initialize(CGame& game, int crateType, Effect entering, Effect idle, Effect opening,
                    Effect open, Effect take);
};

}  // namespace zandrel
