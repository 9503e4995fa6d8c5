#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"

namespace engine {

class Animator;
class AnimatorController;

// Advances every enabled animator once per frame (after Update, with the
// scaled frame time) and applies its pose; keeps the clip files it read.
class AnimationSystem : public WorldSystem {
public:
    // Reads "Animation/<name>.anim" once; an empty controller when missing (logged).
    std::shared_ptr<const AnimatorController> LoadController(World& world, const std::string& name);
    static std::shared_ptr<const AnimatorController> LoadControllerUncached(
        World& world, const std::string& name);

    void AfterUpdate(World& world) override;
    void OnComponentDestroyed(Component& component) override;

    void Add(Animator& a);
    void Remove(Animator& a);
    std::size_t animatorCount() const { return animators_.size(); }

private:
    std::vector<Animator*> animators_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine
