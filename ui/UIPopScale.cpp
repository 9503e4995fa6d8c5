/*
 * Runs the pop as a routine that rewrites the scale at every fixed step until endTime, with Stop
 * as the common way back to the widget's own scale.
 */
#include "ui/UIPopScale.h"

#include <cmath>

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void UIPopScale::Awake() {
    takeRect();
}

void UIPopScale::takeRect() {
    xForm = &transform();
    originalScale = transform().localScale().x;
}

void UIPopScale::setScale(float scale) {
    if (engine::Transform* t = xForm.get()) t->SetLocalScale(engine::Vector3(scale));
}

void UIPopScale::Pop() {
    engine::TraceCall(*this, "UIPopScale::Pop");
    if (!gameObject().activeInHierarchy()) return;
    // Covers a Pop that comes before Awake, when the original scale hasn't been read.
    if (!xForm) takeRect();
    endTime = world().clock().time() + duration;
    // Ends a pop still running, so two routines never write the scale at once.
    Stop();
    popRoutine = StartRoutine(popping());
}

void UIPopScale::Stop() {
    if (!xForm) takeRect();
    if (popRoutine.valid()) StopRoutine(popRoutine);
    popRoutine.reset();
    setScale(originalScale);
    currentScale = originalScale;
}

engine::Routine UIPopScale::popping() {
    while (world().clock().time() < endTime) {
        // With amplitude 0.2 the scale swings between 0.8 and 1.2, whatever originalScale is.
        currentScale = 1.0f + amplitude * std::sin(world().clock().time() * frequency);
        setScale(currentScale);
        co_await engine::WaitForFixedStep();
    }
    setScale(originalScale);
    popRoutine.reset();
}

}  // namespace zandrel
