/*
 * Turns scroll deltas and 0..1 positions into changes of the content's anchored position.
 * ContentBounds first puts both rectangles in one space, then x and y are worked out apart. No
 * scroll offset is stored: it is derived from the two rectangles on each call, so a resized
 * content or viewport needs no reset here.
 */
#include "engine/ui/UiScrollRect.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

bool UiScrollRect::ContentBounds(Vector2& lo, Vector2& hi, Vector4& view) const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return false;
    view = v->rect();
    const Vector4 cr = c->rect();
    const Vector2 pivot = c->PivotIn({view.x, view.y}, {view.z, view.w});
    lo = pivot + Vector2(cr.x, cr.y);
    hi = lo + Vector2(cr.z, cr.w);
    return true;
}

void UiScrollRect::ScrollBy(const Vector2& delta) {
    RectTransform* c = content.get();
    Vector2 lo, hi;
    Vector4 view;
    if (!c || !ContentBounds(lo, hi, view)) return;
    Vector2 move{horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f};
    const Vector2 viewLo{view.x, view.y};
    const Vector2 viewHi{view.x + view.z, view.y + view.w};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without movement is left alone, so content that fits is put back to its edge
        // only when a delta arrives on that axis.
        if (move[axis] == 0.0f) continue;
        const float size = hi[axis] - lo[axis];
        const float span = viewHi[axis] - viewLo[axis];
        float newLo = lo[axis] + move[axis];
        if (size <= span) {
            // Content that fits keeps to the top (or the left) edge.
            newLo = axis == 1 ? viewHi[axis] - size : viewLo[axis];
        } else {
            // With a view from 0 to 100 and content 300 long, the lower edge may lie from -200 to
            // 0, which leaves no gap at either end.
            newLo = std::clamp(newLo, viewHi[axis] - size, viewLo[axis]);
        }
        move[axis] = newLo - lo[axis];
    }
    c->anchoredPosition += move;
}

Vector2 UiScrollRect::normalizedPosition() const {
    Vector2 lo, hi;
    Vector4 view;
    if (!ContentBounds(lo, hi, view)) return Vector2(0.0f);
    Vector2 out(0.0f);
    const Vector2 viewLo{view.x, view.y};
    const Vector2 span{view.z, view.w};
    for (int axis = 0; axis < 2; ++axis) {
        // The distance the content can travel: 300 long in a view of 100 gives 200, so a lower
        // edge 50 below the view's reads 0.25.
        const float range = (hi[axis] - lo[axis]) - span[axis];
        if (range > 0) out[axis] = std::clamp((viewLo[axis] - lo[axis]) / range, 0.0f, 1.0f);
    }
    return out;
}

void UiScrollRect::SetNormalizedPosition(const Vector2& position) {
    RectTransform* c = content.get();
    Vector2 lo, hi;
    Vector4 view;
    if (!c || !ContentBounds(lo, hi, view)) return;
    const Vector2 viewLo{view.x, view.y};
    const Vector2 span{view.z, view.w};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (hi[axis] - lo[axis]) - span[axis];
        if (range <= 0) continue;
        const float wantedLo = viewLo[axis] - std::clamp(position[axis], 0.0f, 1.0f) * range;
        c->anchoredPosition[axis] += wantedLo - lo[axis];
    }
}

}  // namespace engine
