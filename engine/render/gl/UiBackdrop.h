#pragma once

#include "engine/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// The plain rectangles over the whole window that a frame's UI starts with
// (a page's backdrop), as one colour to mix into the pass that lays down the
// scene's last pixels: the window is then filled once, not once more for
// each of them. Blending them one after another gives the same picture.
struct UiBackdrop {
    Vector4 tint{0.0f};  // rgb, and how much of it covers what is beneath
    int vertices = 0;    // the draw list's leading vertices it stands for

    static UiBackdrop Find(const UiDrawList& list, int width, int height);
};

}  // namespace engine
