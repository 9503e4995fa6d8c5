#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 delta = v - offsetMin();
    sizeDelta -= delta;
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

}  // namespace engine
