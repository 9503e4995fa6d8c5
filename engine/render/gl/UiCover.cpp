#include "engine/render/gl/UiCover.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

// A quad as UiDrawList::Quad lays it down (a b c, a c d from the lower left),
// upright and opaque, as its bounds.
bool OpaqueUpright(const UiDrawList::Vertex* v, Vector4& bounds) {
    const Vector2 a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
    if (v[3].position != a || v[4].position != c) return false;
    if (a.x != d.x || b.x != c.x || a.y != b.y || c.y != d.y) return false;
    for (int i = 0; i < 6; ++i)
        if (v[i].color.a < 1.0f) return false;
    bounds = {std::min(a.x, b.x), std::min(a.y, c.y), std::max(a.x, b.x), std::max(a.y, c.y)};
    return true;
}

}  // namespace

UiCover UiCover::Find(const UiDrawList& list, int first, int width, int height, int minSide,
                      float minShare) {
    UiCover out;
    long long area = 0;
    for (const UiDrawList::Batch& b : list.batches) {
        if (b.texture) continue;
        Vector4 clip(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
        if (b.clipped) {
            clip = {std::max(clip.x, b.clip.x), std::max(clip.y, b.clip.y),
                    std::min(clip.z, b.clip.x + b.clip.z), std::min(clip.w, b.clip.y + b.clip.w)};
        }
        for (int at = std::max(b.first, first); at + 6 <= b.first + b.count;) {
            Vector4 r;
            if (!OpaqueUpright(&list.vertices[static_cast<std::size_t>(at)], r)) {
                at += 3;
                continue;
            }
            at += 6;
            // Pixels whose centres the quad and the clip hold.
            const Rect p{static_cast<int>(std::ceil(std::max(r.x, clip.x))),
                         static_cast<int>(std::ceil(std::max(r.y, clip.y))),
                         static_cast<int>(std::floor(std::min(r.z, clip.z))),
                         static_cast<int>(std::floor(std::min(r.w, clip.w)))};
            if (p.x1 - p.x0 < minSide || p.y1 - p.y0 < minSide) continue;
            out.rects.push_back(p);
            area += static_cast<long long>(p.x1 - p.x0) * (p.y1 - p.y0);
        }
    }
    if (static_cast<float>(area) < minShare * static_cast<float>(width) * height) out.rects.clear();
    return out;
}

UiCover UiCover::Scaled(const Vector2& scale, int texels) const {
    UiCover out;
    for (const Rect& r : rects) {
        // A texel filtered into a pixel outside the rectangle lies within
        // one texel of it; the rest are the ones left out.
        const Rect s{static_cast<int>(std::ceil(static_cast<float>(r.x0) * scale.x)) + texels,
                     static_cast<int>(std::ceil(static_cast<float>(r.y0) * scale.y)) + texels,
                     static_cast<int>(std::floor(static_cast<float>(r.x1) * scale.x)) - texels,
                     static_cast<int>(std::floor(static_cast<float>(r.y1) * scale.y)) - texels};
        if (s.x1 > s.x0 && s.y1 > s.y0) out.rects.push_back(s);
    }
    return out;
}

std::vector<UiCover::Rect> UiCover::Uncovered(int width, int height) const {
    // A grid on every edge; each band's runs of open cells, joined to the
    // band below's where they line up.
    std::vector<int> xs{0, width}, ys{0, height};
    for (const Rect& r : rects) {
        xs.insert(xs.end(), {std::clamp(r.x0, 0, width), std::clamp(r.x1, 0, width)});
        ys.insert(ys.end(), {std::clamp(r.y0, 0, height), std::clamp(r.y1, 0, height)});
    }
    for (std::vector<int>* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    auto covered = [&](std::size_t i, std::size_t j) {
        const int cx = xs[i] + xs[i + 1], cy = ys[j] + ys[j + 1];  // twice the cell's centre
        return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
            return cx > 2 * r.x0 && cx < 2 * r.x1 && cy > 2 * r.y0 && cy < 2 * r.y1;
        });
    };
    std::vector<Rect> out;
    std::map<std::pair<int, int>, std::size_t>
        open;  // a run's x0, x1: its rectangle, reaching this band
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        std::map<std::pair<int, int>, std::size_t> next;
        for (std::size_t i = 0; i + 1 < xs.size();) {
            if (covered(i, j)) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end + 1 < xs.size() && !covered(end, j))
                ++end;
            const std::pair<int, int> run{xs[i], xs[end]};
            if (auto it = open.find(run); it != open.end()) {
                out[it->second].y1 = ys[j + 1];
                next[run] = it->second;
            } else {
                next[run] = out.size();
                out.push_back({run.first, ys[j], run.second, ys[j + 1]});
            }
            i = end;
        }
        open.swap(next);
    }
    return out;
}

}  // namespace engine
