#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// How a canvas scales with the screen: against a reference resolution,
// matching the width (0), the height (1) or a blend.
class UiCanvasScaler : public Component {
public:
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.0f;
};

}  // namespace engine
