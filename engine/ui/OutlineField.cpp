#include "engine/ui/OutlineField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <stb/stb_rect_pack.h>

namespace engine {

namespace {

constexpr int kFieldWidth = 2048;
constexpr int kMaxHeight = 4096;
constexpr double kFar = 1e12;

// Squared distance to the nearest site along a line (sites hold 0, the rest
// kFar): the lower envelope of parabolas, in linear time.
void Transform1d(std::vector<double>& f, int n, std::vector<double>& out, std::vector<int>& v,
                 std::vector<double>& z) {
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
    };
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<std::size_t>(k) + 1] < q)
            ++k;
        const int p = v[static_cast<std::size_t>(k)];
        out[static_cast<std::size_t>(q)] = double(q - p) * (q - p) + f[static_cast<std::size_t>(p)];
    }
}

// Squared distance of every cell of a w x h grid to its nearest site.
void Transform(std::vector<double>& grid, int w, int h) {
    const int n = std::max(w, h);
    std::vector<double> f(static_cast<std::size_t>(n)), out(static_cast<std::size_t>(n));
    std::vector<int> v(static_cast<std::size_t>(n));
    std::vector<double> z(static_cast<std::size_t>(n) + 1);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            f[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y) * w + x];
        Transform1d(f, h, out, v, z);
        for (int y = 0; y < h; ++y)
            grid[static_cast<std::size_t>(y) * w + x] = out[static_cast<std::size_t>(y)];
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            f[static_cast<std::size_t>(x)] = grid[static_cast<std::size_t>(y) * w + x];
        Transform1d(f, w, out, v, z);
        for (int x = 0; x < w; ++x)
            grid[static_cast<std::size_t>(y) * w + x] = out[static_cast<std::size_t>(x)];
    }
}

std::uint8_t Encode(double distance) {
    const double range = OutlineField::kInside + OutlineField::kReach;
    const double t = std::clamp((distance + OutlineField::kInside) / range, 0.0, 1.0);
    return static_cast<std::uint8_t>(std::lround(t * 255.0));
}

}  // namespace

bool OutlineField::Build(const std::vector<std::uint8_t>& coverage, int width, int height,
                         const std::vector<Box>& boxes) {
    if (coverage.size() != static_cast<std::size_t>(width) * height) return false;
    // Each cell: the box grown by the reach, in field texels.
    std::vector<stbrp_rect> rects(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        rects[i].id = static_cast<int>(i);
        // A glyph the packer left out gets an empty cell: nothing to outline.
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > width || b.y1 > height || b.x1 <= b.x0 || b.y1 <= b.y0)
            continue;
        rects[i].w = (b.x1 - b.x0 + 2 * kReach + kStep - 1) / kStep + 1;  // one texel apart
        rects[i].h = (b.y1 - b.y0 + 2 * kReach + kStep - 1) / kStep + 1;
    }
    std::vector<stbrp_node> nodes(kFieldWidth);
    stbrp_context context;
    stbrp_init_target(&context, kFieldWidth, kMaxHeight, nodes.data(), kFieldWidth);
    if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return false;
    int used = 1;
    for (const stbrp_rect& r : rects)
        used = std::max(used, r.y + r.h);
    width_ = kFieldWidth;
    height_ = 1;
    while (height_ < used)
        height_ *= 2;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Encode(kReach));
    uvMin_.assign(boxes.size(), Vector2(0.0f));
    uvMax_.assign(boxes.size(), Vector2(0.0f));

    std::vector<double> outside, inside;
    for (const stbrp_rect& r : rects) {
        const Box& b = boxes[static_cast<std::size_t>(r.id)];
        if (r.w == 0) continue;
        const int fw = r.w - 1, fh = r.h - 1;
        const int gw = fw * kStep, gh = fh * kStep;  // the cell in coverage texels
        const int gx = b.x0 - kReach, gy = b.y0 - kReach;
        auto covered = [&](int x, int y) -> int {
            const int ax = gx + x, ay = gy + y;
            if (ax < b.x0 || ay < b.y0 || ax >= b.x1 || ay >= b.y1) return 0;
            return coverage[static_cast<std::size_t>(ay) * width + ax];
        };
        outside.assign(static_cast<std::size_t>(gw) * gh, kFar);
        inside.assign(static_cast<std::size_t>(gw) * gh, kFar);
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x)
                (covered(x, y) >= 128 ? outside : inside)[static_cast<std::size_t>(y) * gw + x] = 0;
        Transform(outside, gw, gh);  // to the nearest inked texel
        Transform(inside, gw, gh);   // to the nearest bare one
        // Texel centres half a texel from the contour, nearer where the
        // coverage says the edge crosses the texel.
        auto signedAt = [&](int x, int y) {
            const std::size_t i = static_cast<std::size_t>(y) * gw + x;
            const int c = covered(x, y);
            const double d =
                outside[i] > 0 ? std::sqrt(outside[i]) - 0.5 : 0.5 - std::sqrt(inside[i]);
            if (c == 0 || c == 255) return d;
            const double edge = 0.5 - c / 255.0;
            return outside[i] > 0 ? std::min(d, edge) : std::max(d, edge);
        };
        for (int y = 0; y < fh; ++y) {
            for (int x = 0; x < fw; ++x) {
                const double d = (signedAt(2 * x, 2 * y) + signedAt(2 * x + 1, 2 * y) +
                                  signedAt(2 * x, 2 * y + 1) + signedAt(2 * x + 1, 2 * y + 1)) /
                                 4.0;
                pixels_[static_cast<std::size_t>(r.y + y) * width_ + r.x + x] = Encode(d);
            }
        }
        // The box's own corners, reach / step texels into the cell.
        const float left = r.x + float(kReach) / kStep, top = r.y + float(kReach) / kStep;
        const float right = left + float(b.x1 - b.x0) / kStep;
        const float bottom = top + float(b.y1 - b.y0) / kStep;
        uvMin_[static_cast<std::size_t>(r.id)] = {left / width_, 1.0f - bottom / height_};
        uvMax_[static_cast<std::size_t>(r.id)] = {right / width_, 1.0f - top / height_};
    }
    return true;
}

}  // namespace engine
