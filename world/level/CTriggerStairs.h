#pragma once

#include <vector>

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace zandrel {

// Self-building stairs (tag "stairs"): the planks hide when play starts and
// appear, with a sound and particles, when the board enters; once shown they
// stay for the level's life.
class CTriggerStairs : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> ToggleObjects;  // the planks
    engine::Ref<engine::ParticleSystem> Particles;
    ISoundPlayer::eSoundTrigger Sound = ISoundPlayer::GAPALARM;

    void Start() override;
    // Shows (true) or hides (false) the planks; showing is heard and seen once.
    void EnterStairs(bool turnPlatformOn);

private:
    void showPlanks(bool shown);
};

}  // namespace zandrel
