#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The layout rectangle of a UI object inside its parent's rectangle: anchors
// and pivot in 0..1 of the parent, offsets in canvas units.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The corners relative to the anchors (the engine's offsetMin/offsetMax).
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot); }
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    // Fills the parent exactly: anchors 0..1, offsets zero.
    void Stretch();
};

}  // namespace engine
