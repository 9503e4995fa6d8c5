#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;

// The layout rectangle of a UI object inside its parent's rectangle: anchors
// and pivot in 0..1 of the parent, offsets in canvas units.
//
// Placement: the pivot sits at the anchors' reference point (anchorMin to
// anchorMax at `pivot`) plus `anchoredPosition`; the size is the anchors'
// span plus `sizeDelta`. The object's Transform adds to that: its local
// position (x, y) as a further offset, its rotation and scale about the
// pivot, all inherited by the children.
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

    // Size in canvas units inside a parent of `parentSize`.
    Vector2 SizeIn(const Vector2& parentSize) const;
    // Where the pivot lands in a parent rectangle given by its lower-left
    // corner and size (in the parent's own space).
    Vector2 PivotIn(const Vector2& parentMin, const Vector2& parentSize) const;
    // This rectangle in its own space: lower-left corner (x, y) relative to
    // the pivot, then width and height; laid out from the canvas down.
    Vector4 rect() const;
    // The canvas this rectangle lays out in; none outside a canvas.
    Canvas* canvas() const;
};

}  // namespace engine
