/*
 * Moves one trick label up from its resting place while fading it out, then hides it again. Play
 * fixes the start time, end time and ceiling, and Update works out height and opacity from the
 * clock until the ceiling is passed and Clear resets the slot. Play doesn't switch on a kind or
 * set its text, so the caller does that after Clear, which hides all three.
 */
#include "ui/CMenuHudAction.h"

#include <algorithm>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "ui/CMenuHud.h"

namespace zandrel {

// The slot binds itself the first time it is used.
void CMenuHudAction::awake() {
    if (awoken) return;
    rectXForm = GetComponent<engine::RectTransform>();
    // Taken once, before any rise moves the transform; reading it again in mid-rise would shift
    // the resting place upwards.
    if (rectXForm) originalPosition = rectXForm->anchoredPosition;
    game = GameOf(world());
    hud = HudOf(game);
    awoken = true;
}

void CMenuHudAction::setY(float y) {
    if (rectXForm) rectXForm->anchoredPosition = {originalPosition.x, y};
}

void CMenuHudAction::fade(float alpha) {
    auto set = [alpha](engine::UiText* label) {
        if (label) label->color = engine::Vector4{1.0f, 1.0f, 1.0f, alpha};
    };
    if (Spin && Spin->activeSelf()) set(SpinText.get());
    if (GapSmash && GapSmash->activeSelf()) set(GapSmashText.get());
    if (Landed && Landed->activeSelf()) {
        set(LandedScoreText.get());
        set(LandedGradeText.get());
    }
}

void CMenuHudAction::Clear() {
    awake();
    for (engine::UiText* label :
         {SpinText.get(), GapSmashText.get(), LandedScoreText.get(), LandedGradeText.get()}) {
        // Fading leaves a label transparent, so the alpha must be restored for the next use.
        if (label) label->color = engine::Vector4{1.0f, 1.0f, 1.0f, 1.0f};
    }
    for (engine::SceneObject* kind : {Spin.get(), GapSmash.get(), Landed.get()}) {
        if (kind) kind->SetActive(false);
    }
    setY(originalPosition.y);
    playing = false;
}

void CMenuHudAction::Play() {
    awake();
    const CMenuHud* page = hud.get();
    // The minimums here and on the duration keep Update's two divisions away from zero.
    const float height = std::max(page ? page->HudActionMoveHeight : 150.0f, 1.0f);
    const float seconds = page ? page->HudActionMoveTime : 1.0f;
    playing = true;
    ceiling = originalPosition.y + height;
    startTime = world().clock().preciseTime();
    endTime = startTime + std::max(seconds, 0.01f);
}

void CMenuHudAction::Update() {
    if (!playing) return;
    const float y0 = originalPosition.y;
    const double t = world().clock().preciseTime() - startTime;
    // With a rise of 150 over 1 s, 0.5 s gives y0 + 75 and an alpha of 0.5.
    const float y = y0 + static_cast<float>(t * (ceiling - y0) / (endTime - startTime));
    if (y > ceiling) {
        Clear();
        return;
    }
    setY(y);
    fade(1.0f - (y - y0) / (ceiling - y0));
}

}  // namespace zandrel
