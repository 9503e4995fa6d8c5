/*
 * Activate shows the object and sets a deadline, which a repeated call moves back; Update hides it
 * once game time passes that.
 */
#include "ui/UIHide.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace zandrel {

void UIHide::Activate() {
    activated = true;
    deactivateTime = world().clock().time() + kShowSeconds;
    gameObject().SetActive(true);
}

void UIHide::Deactivate() {
    activated = false;
    gameObject().SetActive(false);
}

void UIHide::Update() {
    if (activated && world().clock().time() > deactivateTime) Deactivate();
}

}  // namespace zandrel
