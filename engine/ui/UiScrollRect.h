#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class RectTransform;

// A clipped scroll area: what lies under `viewport` (this object's own
// rectangle unless set) is drawn and touched only inside it, and dragging a
// finger over it moves `content`, which stays within the viewport's edges.
// The content should be a child of the viewport.
class UiScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;

    // 0..1 on each axis: (0, 0) shows the content's lower-left end, (1, 1)
    // its upper-right; an axis whose content fits reads 0.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    // Moves the content by a delta in canvas units, kept in bounds.
    void ScrollBy(const Vector2& delta);
    RectTransform* viewRect() const;

private:
    // The content's lower-left and upper-right in the viewport's space.
    bool ContentBounds(Vector2& lo, Vector2& hi, Vector4& view) const;
};

}  // namespace engine
