#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

class CGame;

// The named colours that tint wardrobe items, authored as swatches in a UI
// template and read once into CGame.ColorProfiles before the wardrobe is
// read. Never shown: the template hides itself once read.
//
// Shape: each child of Profiles is a profile; its first child with a label
// names it; each later child is a swatch group of images, each named by the
// label on its first child. Names are lower-cased.
class CMenuColorProfiles : public engine::Component {
public:
    engine::Ref<engine::Transform> Profiles;

    void Initialize(CGame& game);
};

}  // namespace zandrel
