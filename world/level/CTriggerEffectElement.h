#pragma once

#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace zandrel {

// One piece of a breakable prop's chain: the effect it plays and the piece
// it hides when its turn comes; either may be none.
class CTriggerEffectElement {
public:
    engine::Ref<engine::ParticleSystem> EffectsToPlay;
    engine::Ref<engine::SceneObject> ObjectToHide;
};

}  // namespace zandrel
