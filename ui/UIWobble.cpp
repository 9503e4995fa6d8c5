/*
 * Sets the z angle from a sine of game time and keeps x and y; at 3 rad/s a full rock takes about
 * 2.1 s.
 */
#include "ui/UIWobble.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

void UIWobble::OnEnable() {
    if (!xForm) xForm = &transform();
}

void UIWobble::Update() {
    engine::Transform* t = xForm.get();
    if (!rotate || !t) return;
    const engine::Vector3 euler = t->localEulerAngles();
    const float z = std::sin(world().clock().time() * rotateSpeed) * rotateRange;
    t->SetLocalEulerAngles({euler.x, euler.y, z});
}

}  // namespace zandrel
