/*
 * Loads animator controllers and advances the registered animators after each frame's updates.
 * LoadController shares one parsed controller among all who ask for the same name. Animators are
 * held as plain pointers, so OnComponentDestroyed must drop each one before it is freed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/anim/Animator.h"

namespace engine {

std::shared_ptr<const AnimatorController> AnimationSystem::LoadControllerUncached(
    World& world, const std::string& name) {
    const std::string path = "Animation/" + name + ".anim";
    const auto text = world.resources().LoadText(path);
    // A file that yields no text is parsed as an empty one.
    return AnimatorController::Parse(text ? *text : std::string(), path);
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(World& world,
                                                                          const std::string& name) {
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    auto c = LoadControllerUncached(world, name);
    controllers_[name] = c;
    return c;
}

void AnimationSystem::Add(Animator& a) {
    // A second entry would advance the animator twice a frame.
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end())
        animators_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    std::erase(animators_, &a);
}

void AnimationSystem::OnComponentDestroyed(Component& c) {
    if (auto* a = dynamic_cast<Animator*>(&c)) Remove(*a);
}

void AnimationSystem::AfterUpdate(World& world) {
    // Game time, so slow motion slows the animations as well.
    const float dt = world.clock().deltaTime();
    for (Animator* a : animators_) {
        a->Advance(dt);
        a->ApplyPose();
    }
}

}  // namespace engine
