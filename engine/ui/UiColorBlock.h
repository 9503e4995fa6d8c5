#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

// The looks of a control: its graphic's colour is multiplied by one of
// these, and a sprite may stand in while pressed or disabled.
struct UiColorBlock {
    Vector4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Vector4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string pressedSprite;  // empty: the graphic's own sprite
    std::string disabledSprite;
};

}  // namespace engine
