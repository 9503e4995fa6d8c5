/*
 * Turns each move, punch and turn entry into a parameter table, then hands those tables to the
 * engine's TweenSystem when the widget's trigger comes. Init must run before Play, as it fills the
 * tables and settles the one trigger that Play compares against. Play stops the running tweens and
 * starts the playing routine, which launches the entries a fixed step later.
 */
#include "ui/UITween.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

namespace {
engine::TweenParam Number(const std::string& key, float value) {
    return {.key = key, .number = value, .name = {}, .isName = false};
}
engine::TweenParam Name(const std::string& key, const std::string& value) {
    return {.key = key, .number = 0.0f, .name = value, .isName = true};
}
}  // namespace

UITween::UITween() {
    for (std::size_t i = 0; i < EaseTypeStrings.size(); ++i)
        EaseTypeStrings[i] = std::string(engine::kEaseNames[i]);
    LoopTypeStrings = {"none", "loop", "pingPong"};
    MoveTypeStrings = {"x", "y"};
    RotateTypeStrings = {"x", "y", "z"};
}

void UITween::Init() {
    playTrigger = isCalled;
    auto note = [this](ePlayTrigger when) {
        // One menuOpens entry sets the trigger for the whole object: with entries isCalled and
        // menuOpens, Play(menuOpens) starts both and Play(isCalled) returns at once.
        if (when == menuOpens) playTrigger = menuOpens;
    };
    for (CTweenMove& m : Move) {
        // With MoveType vertical and From 50, the table starts with y = 50.
        m.hash = {Number(MoveTypeStrings[m.MoveType], m.From), Number("time", m.Time),
                  Name("easetype", EaseTypeStrings[m.EaseType]),
                  Name("looptype", LoopTypeStrings[m.LoopType]), Number("delay", m.Delay)};
        note(m.PlaysWhen);
    }
    for (CTweenPunch& p : Punch) {
        p.hash = {Number("x", p.Amount.x),
                  Number("y", p.Amount.y),
                  Number("z", p.Amount.z),
                  Number("time", p.Time),
                  Name("looptype", LoopTypeStrings[p.LoopType]),
                  Number("delay", p.Delay)};
        // Zero stands for not yet saved, so a later Init keeps the first resting scale and doesn't
        // take one in mid-punch.
        if (p.originalScale == engine::Vector3(0.0f)) p.originalScale = transform().localScale();
        note(p.PlaysWhen);
    }
    for (CTweenRotate& r : Rotate) {
        r.hash = {Number(RotateTypeStrings[r.RotateType], r.From), Number("time", r.Time),
                  Name("easetype", EaseTypeStrings[r.EaseType]),
                  Name("looptype", LoopTypeStrings[r.LoopType]), Number("delay", r.Delay)};
        note(r.PlaysWhen);
    }
}

void UITween::Play(ePlayTrigger trigger) {
    if (!gameObject().activeInHierarchy() || trigger != playTrigger) return;
    if (auto* tweens = world().GetSystem<engine::TweenSystem>()) tweens->StopAll(gameObject());
    StartRoutine(playing());
}

engine::Routine UITween::playing() {
    co_await engine::WaitForFixedStep();
    auto* tweens = world().GetSystem<engine::TweenSystem>();
    if (!tweens) co_return;
    engine::SceneObject& widget = gameObject();
    for (const CTweenMove& m : Move)
        tweens->MoveFrom(widget, m.hash);
    for (const CTweenPunch& p : Punch) {
        switch (p.punchType) {
            case scale:
                // Puts back the scale saved by Init, so a punch cut short can't carry its leftover
                // scale into the next.
                transform().SetLocalScale(p.originalScale);
                tweens->PunchScale(widget, p.hash);
                break;
            case position:
                tweens->PunchPosition(widget, p.hash);
                break;
            case rotation:
                tweens->PunchRotation(widget, p.hash);
                break;
        }
    }
    for (const CTweenRotate& r : Rotate)
        tweens->RotateFrom(widget, r.hash);
}

}  // namespace zandrel
