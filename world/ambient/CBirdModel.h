#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

class CBirdAnimator;

// The look of a pooled bird: one of several visuals, chosen once when the
// actor is made and kept for the game.
class CBirdModel : public engine::Component {
public:
    // Attachment points, parallel to BirdPrefabs: visual k goes under root k.
    std::vector<engine::Ref<engine::Transform>> BirdRoots;
    std::vector<std::shared_ptr<const engine::Template>> BirdPrefabs;
    // The chosen visual's animator; none until Initialize, or when it made none.
    engine::Ref<CBirdAnimator> BirdAnimator;

    // Makes one visual at random under its root; a template without visuals,
    // or with fewer roots than visuals, leaves the bird without one (logged).
    void Initialize();
};

}  // namespace zandrel
