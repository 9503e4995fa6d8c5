#include "ui/CMenuHudAction.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace zandrel {

void CMenuHudAction::place(float risen, float alpha) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect) {
        if (!haveRest) {
            restPosition = rect->anchoredPosition;
            haveRest = true;
        }
        rect->anchoredPosition = restPosition + engine::Vector2{0.0f, risen};
    }
    for (engine::UiText* label :
         {SpinText.get(), GapSmashText.get(), LandedScoreText.get(), LandedGradeText.get()}) {
        if (label) label->color.a = alpha;
    }
}

void CMenuHudAction::Update() {
    if (!playing) return;
    const float t = (world().clock().time() - startTime) / std::max(riseSeconds, 0.01f);
    if (t >= 1.0f) {
        Clear();
        return;
    }
    place(risePixels * t, t < 0.5f ? 1.0f : 2.0f * (1.0f - t));
}

void CMenuHudAction::Clear() {
    for (engine::UiText* label :
         {SpinText.get(), GapSmashText.get(), LandedScoreText.get(), LandedGradeText.get()}) {
        if (label) label->color = engine::Vector4{1.0f, 1.0f, 1.0f, 1.0f};
    }
    for (engine::SceneObject* kind : {Spin.get(), GapSmash.get(), Landed.get()}) {
        if (kind) kind->SetActive(false);
    }
    playing = false;
    place(0.0f, 1.0f);
}

void CMenuHudAction::Play() {
    playing = true;
    startTime = world().clock().time();
    place(0.0f, 1.0f);
}

}  // namespace zandrel
