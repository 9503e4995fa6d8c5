#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TextMesh;
}  // namespace engine

namespace zandrel {

class CContainer;

// A use-limited ramp: the skater's hits on its collision objects count
// down its three uses on a label, with a sound and an effect each; the last
// breaks it, scores an interaction and, after HideDelay, swaps the ramp for
// its broken version.
class CUseLimit : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> CollisionObjects;
    float HideDelay = 1.0f;                    // s of game time from the last use to the swap
    engine::Ref<engine::TextMesh> NumberText;  // uses left
    // The broken ramp, loaded hidden at start.
    engine::Ref<CContainer> ContainerToLoad;
    engine::Ref<engine::ParticleSystem> UseEffect;
    engine::Ref<engine::ParticleSystem> FinalUseEffect;
    float hideDelay = 0.0f;
    int numUses = 0;
    int usesLeft = 0;
    engine::RoutineHandle hideRoutine;

    void Awake() override;
    void Start() override;
    // One use of the ramp.
    void Use();

private:
    void setLabel(int uses);
    void breakRamp();
    engine::Routine hideAfterDelay();
};

}  // namespace zandrel
