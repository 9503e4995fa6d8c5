#include "engine/ui/OutlineField.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <system_error>

#include <stb/stb_rect_pack.h>

namespace engine {

namespace {

constexpr int kFieldWidth = 2048;
constexpr int kMaxHeight = 4096;
constexpr float kFar = 1e6f;  // squared texels: past any cell's diagonal

// Scratch for one glyph's squared distances, kept between glyphs.
struct Scratch {
    std::vector<float> outside, inside;  // squared distance to the nearest inked / bare texel
    std::vector<float> f, z;
    std::vector<int> v;
};

// Along each column, the squared distance to the nearest site (0): a sweep
// down and one up.
void Columns(std::vector<float>& grid, int w, int h) {
    for (int x = 0; x < w; ++x) {
        float run = kFar;
        for (int y = 0; y < h; ++y) {
            float& g = grid[static_cast<std::size_t>(y) * w + x];
            run = g == 0.0f ? 0.0f : run + 1.0f;
            g = run;
        }
        run = kFar;
        for (int y = h - 1; y >= 0; --y) {
            float& g = grid[static_cast<std::size_t>(y) * w + x];
            run = g == 0.0f ? 0.0f : std::min(run + 1.0f, g);
            g = run;
        }
    }
    for (float& g : grid)
        g = g >= kFar ? kFar : g * g;
}

// Along each row, the lower envelope of the parabolas the columns left:
// the squared distance to the nearest site in the plane, in linear time.
void Rows(std::vector<float>& grid, int w, int h, Scratch& s) {
    s.f.resize(static_cast<std::size_t>(w));
    s.v.resize(static_cast<std::size_t>(w));
    s.z.resize(static_cast<std::size_t>(w) + 1);
    float* f = s.f.data();
    int* v = s.v.data();
    float* z = s.z.data();
    const float inf = std::numeric_limits<float>::infinity();
    for (int y = 0; y < h; ++y) {
        float* row = grid.data() + static_cast<std::size_t>(y) * w;
        std::copy(row, row + w, f);
        int k = 0;
        v[0] = 0;
        z[0] = -inf;
        z[1] = inf;
        for (int q = 1; q < w; ++q) {
            const float fq = f[q] + float(q) * q;
            float meet = 0;
            for (;;) {
                const int p = v[k];
                meet = (fq - (f[p] + float(p) * p)) / (2.0f * float(q - p));
                if (meet > z[k]) break;
                --k;
            }
            ++k;
            v[k] = q;
            z[k] = meet;
            z[k + 1] = inf;
        }
        k = 0;
        for (int q = 0; q < w; ++q) {
            while (z[k + 1] < float(q))
                ++k;
            const int p = v[k];
            row[q] = float(q - p) * float(q - p) + f[p];
        }
    }
}

std::uint8_t Encode(float distance) {
    const float range = OutlineField::kInside + OutlineField::kReach;
    const float t = std::clamp((distance + OutlineField::kInside) / range, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(t * 255.0f + 0.5f);
}

// One glyph's field, fw x fh texels written at `out` (rows `stride` apart):
// the signed distance at each texel's centre, the mean of its four
// coverage texels'.
void FillCell(const std::vector<std::uint8_t>& coverage, int width, const OutlineField::Box& b,
              int fw, int fh, std::uint8_t* out, int stride, Scratch& s) {
    constexpr int step = OutlineField::kStep;
    const int gw = fw * step, gh = fh * step;  // the cell in coverage texels
    const int gx = b.x0 - OutlineField::kReach, gy = b.y0 - OutlineField::kReach;
    auto covered = [&](int x, int y) -> int {
        const int ax = gx + x, ay = gy + y;
        if (ax < b.x0 || ay < b.y0 || ax >= b.x1 || ay >= b.y1) return 0;
        return coverage[static_cast<std::size_t>(ay) * width + ax];
    };
    constexpr int reach = OutlineField::kReach;
    const int bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    s.outside.assign(static_cast<std::size_t>(gw) * gh, kFar);
    for (int y = reach; y < reach + bh; ++y)
        for (int x = reach; x < reach + bw; ++x)
            if (covered(x, y) >= 128) s.outside[static_cast<std::size_t>(y) * gw + x] = 0;
    // Ink lies only in the box, and the bare ring round it is nearer any ink
    // than bare texels beyond: distances inside need the box and that ring.
    const int iw = bw + 2, ih = bh + 2, ix = reach - 1, iy = reach - 1;
    s.inside.assign(static_cast<std::size_t>(iw) * ih, kFar);
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
            if (covered(ix + x, iy + y) < 128) s.inside[static_cast<std::size_t>(y) * iw + x] = 0;
    Columns(s.outside, gw, gh);
    Rows(s.outside, gw, gh, s);
    Columns(s.inside, iw, ih);
    Rows(s.inside, iw, ih, s);
    // Texel centres are half a texel from the contour, nearer where the
    // coverage says the edge crosses the texel.
    auto signedAt = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y) * gw + x;
        const int c = covered(x, y);
        const bool bare = s.outside[i] > 0.0f;
        const float d =
            bare ? std::sqrt(s.outside[i]) - 0.5f
                 : 0.5f - std::sqrt(s.inside[static_cast<std::size_t>(y - iy) * iw + (x - ix)]);
        if (c == 0 || c == 255) return d;
        const float edge = 0.5f - c / 255.0f;
        return bare ? std::min(d, edge) : std::max(d, edge);
    };
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x)
            out[static_cast<std::size_t>(y) * stride + x] =
                Encode((signedAt(2 * x, 2 * y) + signedAt(2 * x + 1, 2 * y) +
                        signedAt(2 * x, 2 * y + 1) + signedAt(2 * x + 1, 2 * y + 1)) /
                       4.0f);
}

}  // namespace

bool OutlineField::Build(const std::vector<std::uint8_t>& coverage, int width, int height,
                         const std::vector<Box>& boxes) {
    return Plan(width, height, boxes) && Fill(coverage);
}

bool OutlineField::Plan(int width, int height, const std::vector<Box>& boxes) {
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
    atlasWidth_ = width;
    atlasHeight_ = height;
    width_ = kFieldWidth;
    height_ = 1;
    while (height_ < used)
        height_ *= 2;
    boxes_ = boxes;
    cells_.assign(boxes.size(), Cell{});
    uvMin_.assign(boxes.size(), Vector2(0.0f));
    uvMax_.assign(boxes.size(), Vector2(0.0f));
    for (const stbrp_rect& r : rects) {
        if (r.w == 0) continue;
        const Box& b = boxes[static_cast<std::size_t>(r.id)];
        cells_[static_cast<std::size_t>(r.id)] = {r.x, r.y, r.w - 1, r.h - 1};
        // The box's own corners, reach / step texels into the cell.
        const float left = r.x + float(kReach) / kStep, top = r.y + float(kReach) / kStep;
        const float right = left + float(b.x1 - b.x0) / kStep;
        const float bottom = top + float(b.y1 - b.y0) / kStep;
        uvMin_[static_cast<std::size_t>(r.id)] = {left / width_, 1.0f - bottom / height_};
        uvMax_[static_cast<std::size_t>(r.id)] = {right / width_, 1.0f - top / height_};
    }
    return true;
}

bool OutlineField::Fill(const std::vector<std::uint8_t>& coverage, int workers,
                        const std::atomic<bool>* stop) {
    if (coverage.size() != static_cast<std::size_t>(atlasWidth_) * atlasHeight_ || width_ == 0)
        return false;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Encode(float(kReach)));
    const std::size_t count = static_cast<std::size_t>(std::max(workers, 1));
    std::atomic<bool> stopped{false};

    // Glyphs are independent: the workers share them, each writing its own cells.
    auto work = [&](std::size_t first) {
        Scratch scratch;
        for (std::size_t i = first; i < cells_.size(); i += count) {
            if (stop && stop->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const Cell& c = cells_[i];
            if (c.w == 0) continue;
            std::uint8_t* cell = pixels_.data() + static_cast<std::size_t>(c.y) * width_ + c.x;
            FillCell(coverage, atlasWidth_, boxes_[i], c.w, c.h, cell, width_, scratch);
        }
    };
    std::vector<std::future<void>> helpers;
    std::size_t started = 1;
    try {
        for (; started < count; ++started)
            helpers.push_back(std::async(std::launch::async, work, started));
    } catch (const std::system_error&) {
        // No more threads: this one takes the rest.
    }
    work(0);
    for (std::size_t w = started; w < count; ++w)
        work(w);
    for (auto& h : helpers)
        h.get();
    return !stopped;
}

}  // namespace engine
