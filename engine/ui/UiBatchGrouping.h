#pragma once

#include "engine/ui/UiDrawList.h"

namespace engine {

// A frame's UI in fewer batches, the same picture: a batch joins the last
// earlier one of its texture, clip and outline when nothing drawn between
// them overlaps it (where nothing overlaps, the order of drawing changes no
// pixel). A menu alternates panels, outlines and glyphs, a hundred batches;
// on a software renderer each draw call costs the game's thread more than
// the triangles in it.
class UiBatchGrouping {
public:
    float margin = 1.0f;  // pixels: rectangles this close count as overlapping

    // `list` regrouped into `out` (its storage reused from frame to frame).
    void Regroup(const UiDrawList& list, UiDrawList& out);

private:
    struct Rect {
        Vector2 lo, hi;
    };
    struct Run {
        std::size_t batch;                 // the first member's, for its state
        std::vector<std::size_t> members;  // batches in drawing order
        std::vector<Rect> rects;           // what each member covers
    };

    bool Overlaps(const Rect& a, const Rect& b) const;
    static Rect Covered(const UiDrawList& list, const UiDrawList::Batch& b);

    std::vector<Run> runs_;
};

}  // namespace engine
