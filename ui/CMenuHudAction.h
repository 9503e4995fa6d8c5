#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuHud;

// One floating trick-text slot of the HUD: a spin, a gap or smash, or a
// landed combo, shown one kind at a time while the text rises and fades.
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
    // Starts the text's rise: the HUD's rise height over its rise time.
    void Play();
    bool Playing() const { return playing; }
    void Update() override;

    static float interpolate(float x, float x1, float x2, float y1, float y2) {
        return (x - x1) * (y2 - y1) / (x2 - x1) + y1;
    }

private:
    void awake();
    void setY(float y);
    void fade(float alpha);

    engine::Ref<engine::RectTransform> rectXForm;
    engine::Vector2 originalPosition{0.0f};
    bool awoken = false;
    bool playing = false;
    float ceiling = 999999.0f;
    double startTime = 0.0;
    double endTime = 0.0;
    CGame* game = nullptr;
    engine::Ref<CMenuHud> hud;
};

}  // namespace zandrel
