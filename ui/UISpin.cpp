/*
 * Turns xForm, or the component's own transform when none is set, by speed times frame time.
 */
#include "ui/UISpin.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void UISpin::OnEnable() {
    if (!xForm) xForm = &transform();
}

void UISpin::Update() {
    if (engine::Transform* t = xForm.get())
        t->Rotate({0.0f, 0.0f, RotationSpeed * world().clock().deltaTime()});
}

}  // namespace zandrel
