/*
 * Works out a UI rectangle from its parent's size, its anchors, its pivot, anchoredPosition and
 * sizeDelta. SizeIn and PivotIn do so for a parent the caller gives, while rect() finds the
 * parent's size itself by climbing the hierarchy. The offset setters move one corner by changing
 * both sizeDelta and anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 delta = v - offsetMin();
    sizeDelta -= delta;
    // Keeps the upper right corner still: with pivot 0.25 and delta 10 the size loses 10 and the
    // pivot moves 7.5, so the lower edge moves 10 and the upper edge 0.
    anchoredPosition += delta * (Vector2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 delta = v - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

Vector2 RectTransform::SizeIn(const Vector2& parentSize) const {
    // Anchors 0.25 and 0.75 in a parent 200 wide, with sizeDelta -20, give 80.
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vector2 RectTransform::PivotIn(const Vector2& parentMin, const Vector2& parentSize) const {
    const Vector2 lo = parentMin + anchorMin * parentSize;
    const Vector2 hi = parentMin + anchorMax * parentSize;
    return lo + (hi - lo) * pivot + anchoredPosition;
}

Vector4 RectTransform::rect() const {
    // The parent's size: its own RectTransform's, or the canvas's at the top.
    Vector2 parentSize{0.0f};
    const SceneObject* parent = gameObject().parent();
    if (GetComponent<Canvas>()) {
        const Vector2 size = GetComponent<Canvas>()->size();
        return {0.0f, 0.0f, size.x, size.y};
    }
    // Ancestors with neither component are passed over. If none has one, parentSize stays zero and
    // the size is sizeDelta alone.
    for (; parent; parent = parent->parent()) {
        if (const auto* r = parent->GetComponent<RectTransform>()) {
            const Vector4 pr = r->rect();
            parentSize = {pr.z, pr.w};
            break;
        }
        if (const auto* c = parent->GetComponent<Canvas>()) {
            parentSize = c->size();
            break;
        }
    }
    const Vector2 size = SizeIn(parentSize);
    // Measured from the pivot: a 200 x 100 rectangle with a centred pivot starts at (-100, -50).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

}  // namespace engine
