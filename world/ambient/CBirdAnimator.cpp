/*
 * Plays a bird's clips through the animator that Awake finds on the same object; without one, both
 * playing and stopping do nothing.
 */
#include "world/ambient/CBirdAnimator.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace zandrel {

void CBirdAnimator::Awake() {
    LegacyAnimation = GetComponent<engine::Animator>();
}

void CBirdAnimator::PlayClip(const std::string& name) {
    engine::Animator* clips = LegacyAnimation.get();
    if (!clips || name.empty()) return;
    clips->SetEnabled(true);
    clips->speed = name == FlapAnimName ? FlapSpeed : 1.0f;
    clips->Play(name);
}

// Only disables the animator; the next PlayClip enables it again.
void CBirdAnimator::StopClips() {
    if (engine::Animator* clips = LegacyAnimation.get()) clips->SetEnabled(false);
}

}  // namespace zandrel
