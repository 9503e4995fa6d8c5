#pragma once

#include <string>

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace zandrel {

// One bird visual: its clips, feathers and call, as the pedestrian
// behaviour plays them.
class CBirdAnimator : public engine::Component {
public:
    std::string IdleAnimName = "Idle";  // while the bird stands
    std::string FlapAnimName = "Flap";  // while it turns, walks, flies off and watches
    engine::Ref<engine::ParticleSystem> FeatherParticles;
    ISoundPlayer::eSoundTrigger BirdSound = ISoundPlayer::PIGEON;
    // The clip player on the visual's own object; found when it is made.
    engine::Ref<engine::Animator> LegacyAnimation;
    // Playback speed of the flap clip; the first startle sets it for good.
    float FlapSpeed = 1.0f;

    void Awake() override;
    // Plays a clip by name, the flap clip at FlapSpeed and any other at 1.
    void PlayClip(const std::string& name);
    void StopClips();
};

}  // namespace zandrel
