#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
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
    // The rise: up this far over this long, fading out over its second half.
    float risePixels = 90.0f;  // canvas units
    float riseSeconds = 1.6f;  // seconds
    void Update() override;

private:
    void place(float risen, float alpha);
    bool playing = false;
    float startTime = 0.0f;
    bool haveRest = false;
    engine::Vector2 restPosition{0.0f};
};

}  // namespace zandrel
