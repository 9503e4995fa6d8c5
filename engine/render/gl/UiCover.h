#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Where a frame's UI lays opaque plain rectangles: whatever the scene puts
// there is painted over, so a software rasteriser need not fill it. Each
// rectangle is whole pixels inside one the UI draws.
struct UiCover {
    struct Rect {
        int x0, y0, x1, y1;  // pixels, y up; x1 and y1 past the last
    };
    std::vector<Rect> rects;

    bool empty() const { return rects.empty(); }

    // The draw list's opaque plain upright quads from vertex `first` on, in
    // a window of this size, each as large as `minSide` pixels both ways;
    // none at all when together they are less than `minShare` of the window.
    static UiCover Find(const UiDrawList& list, int first, int width, int height, int minSide,
                        float minShare);
    // The rectangles in a buffer `scale` the window's size, shrunk `texels`
    // on each side so that filtering it up reads nothing beneath them.
    UiCover Scaled(const Vector2& scale, int texels) const;
    // The rest of a window of this size, as rectangles apart from each other.
    std::vector<Rect> Uncovered(int width, int height) const;
};

}  // namespace engine
