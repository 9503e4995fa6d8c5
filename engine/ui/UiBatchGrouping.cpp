/*
 * Merges draw batches of like state without changing what ends up on top. Regroup first sorts the
 * batches into runs, using the rectangle each one covers to decide whether it may move ahead of
 * others. It then copies the vertices run by run, with members in their original order.
 */
#include "engine/ui/UiBatchGrouping.h"

#include <algorithm>

namespace engine {

// The comparisons are strict: with a margin of 1, a gap of 0.5 counts as an overlap and a gap of
// exactly 1 doesn't.
bool UiBatchGrouping::Overlaps(const Rect& a, const Rect& b) const {
    return a.lo.x < b.hi.x + margin && b.lo.x < a.hi.x + margin && a.lo.y < b.hi.y + margin &&
           b.lo.y < a.hi.y + margin;
}

UiBatchGrouping::Rect UiBatchGrouping::Covered(const UiDrawList& list, const UiDrawList::Batch& b) {
    // Starts inside out, so the first vertex sets both corners.
    Rect r{Vector2(1e30f), Vector2(-1e30f)};
    for (int i = b.first; i < b.first + b.count; ++i) {
        const Vector2& p = list.vertices[static_cast<std::size_t>(i)].position;
        r.lo = glm::min(r.lo, p);
        r.hi = glm::max(r.hi, p);
    }
    if (b.clipped) {
        r.lo = glm::max(r.lo, Vector2(b.clip.x, b.clip.y));
        r.hi = glm::min(r.hi, Vector2(b.clip.x + b.clip.z, b.clip.y + b.clip.w));
    }
    return r;
}

void UiBatchGrouping::Regroup(const UiDrawList& list, UiDrawList& out) {
    // `out` has to be a different list from `list`, whose batches would be lost here.
    out.Clear();
    runs_.clear();
    for (std::size_t n = 0; n < list.batches.size(); ++n) {
        const UiDrawList::Batch& b = list.batches[n];
        if (b.count <= 0 || b.first < 0 ||
            static_cast<std::size_t>(b.first) + static_cast<std::size_t>(b.count) >
                list.vertices.size())
            continue;
        const Rect rect = Covered(list, b);
        Run* target = nullptr;
        // Joining an older run draws this batch before every run passed on the way, so the search
        // ends at the first run it overlaps. Likeness is tested first because overlapping its own
        // run is harmless: it's appended after the earlier members.
        for (auto g = runs_.rbegin(); g != runs_.rend(); ++g) {
            if (list.batches[g->batch].DrawsLike(b)) {
                target = &*g;
                break;
            }
            if (std::any_of(g->rects.begin(), g->rects.end(),
                            [&](const Rect& r) { return Overlaps(r, rect); }))
                break;
        }
        // Adding a run may move the others in memory, so `target` is good only for this pass.
        if (!target) target = &runs_.emplace_back(Run{n, {}, {}});
        target->members.push_back(n);
        target->rects.push_back(rect);
    }
    for (const Run& g : runs_) {
        const UiDrawList::Batch& state = list.batches[g.batch];
        UiDrawList::Batch merged = state;
        merged.first = static_cast<int>(out.vertices.size());
        merged.count = 0;
        for (std::size_t m : g.members) {
            const UiDrawList::Batch& b = list.batches[m];
            out.vertices.insert(out.vertices.end(), list.vertices.begin() + b.first,
                                list.vertices.begin() + b.first + b.count);
            merged.count += b.count;
        }
        out.batches.push_back(std::move(merged));
    }
}

}  // namespace engine
