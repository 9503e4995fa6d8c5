#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

// One floating trick-text slot of the HUD: a spin, a gap or smash, or a
// landed combo, shown one kind at a time while the text rises.
class CMenuHudAction : public engine::Component {
public:
    engine::Ref<engine::UiText> SpinText;
    engine::Ref<engine::UiText> GapSmashText;
    engine::Ref<engine::UiText> LandedScoreText;
    engine::Ref<engine::UiText> LandedGradeText;
    engine::Ref<engine::SceneObject> Spin;
    engine::Ref<engine::SceneObject> GapSmash;
    engine::Ref<engine::SceneObject> Landed;

    // All kinds hidden, labels back to opaque white, at rest.
    void Clear();
    // Starts the text's rise.
    void Play();
    bool Playing() const { return playing; }

private:
    bool playing = false;
    float startTime = 0.0f;
};

}  // namespace zandrel
