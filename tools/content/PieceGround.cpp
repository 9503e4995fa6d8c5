// Input: a piece row's ground-changing features (stairs, banks, drops, walls,
// gaps, half pipes, crossings, train beds, holes down a layer) in x order.
// Output: the main level's spans and holes, their colliders (ground boxes and
// slopes on physics layer 9, wall faces where the ground steps up, floors and
// bails in pits) and problems where the features do not fit the row.
#include <fmt/format.h>

#include <cmath>

#include "tools/content/PieceContext.h"

namespace zandrel::content::detail {

using engine::Vector3;

namespace {

constexpr float kPitDepth = 3.0f;     // below the lip, to the pit's floor
constexpr float kKerb = 0.15f;        // a crossing's kerb, stepped over
constexpr float kTrackDepth = 1.45f;  // a platform's edge down to the track bed
constexpr float kHalfPipeDepth = 2.0f;
constexpr float kSteepestClimb = 0.42f;  // rise per metre of a slope ridden upwards (23 degrees)

bool ChangesGround(const std::string& kind) {
    for (const char* k : {"stairs", "bank", "escalator", "drop", "wall", "gap", "ibeam", "hp",
                          "crosswalk", "train", "layerdown"}) {
        if (kind == k) return true;
    }
    return false;
}

struct Walker {
    PieceContext& c;
    float x = 0.0f;
    float y = 0.0f;

    void FlatTo(float to) {
        if (to > x + 0.01f) c.spans.push_back({x, to, y, y, SpanKind::Flat});
        x = std::max(x, to);
    }
    void SpanTo(float to, float rise, SpanKind kind) {
        c.spans.push_back({x, to, y, y + rise, kind});
        x = to;
        y += rise;
    }
    void HoleTo(float to, HoleKind kind) {
        c.holes.push_back({x, to, y, kind});
        x = to;
    }
    void WallFace(float height) {
        c.Box(c.Name("WallFace"), "wall", {x - 0.15f, y + height / 2, 0.0f}, {0.3f, height, 8.0f});
        y += height;
    }
};

// A quarter circle's chords from the ground down (or up) to `depth`.
void HalfPipe(Walker& w, float length) {
    const float angles[] = {0.0f, 15.0f, 30.0f, 45.0f};
    const float radius = kHalfPipeDepth / (1.0f - std::cos(glm::radians(45.0f)));
    auto point = [&](float degrees) {
        const float a = glm::radians(degrees);
        return engine::Vector2{radius * std::sin(a), radius * (1.0f - std::cos(a))};
    };
    const float reach = point(45.0f).x;
    if (length < 2 * reach + 2.0f) {
        w.c.Problem(fmt::format("hp at {}: a half pipe needs {} m", w.x, 2 * reach + 2.0f));
        return;
    }
    const float start = w.x, top = w.y;
    // Down the entry: from 45 degrees at the lip to flat at the bottom.
    for (int i = 3; i > 0; --i) {
        const auto a = point(angles[i]), b = point(angles[i - 1]);
        w.c.spans.push_back({start + reach - a.x, start + reach - b.x, top - kHalfPipeDepth + a.y,
                             top - kHalfPipeDepth + b.y, SpanKind::Curve});
    }
    w.x = start + reach;
    w.y = top - kHalfPipeDepth;
    w.FlatTo(start + length - reach);
    const float exit = w.x;
    for (int i = 0; i < 3; ++i) {
        const auto a = point(angles[i]), b = point(angles[i + 1]);
        w.c.spans.push_back({exit + a.x, exit + b.x, top - kHalfPipeDepth + a.y,
                             top - kHalfPipeDepth + b.y, SpanKind::Curve});
    }
    w.x = start + length;
    w.y = top;
}

void LayFeature(Walker& w, const Feature& f) {
    PieceContext& c = w.c;
    const std::string& k = f.kind;
    if (k == "stairs" || k == "bank" || k == "escalator") {
        const float length = f.Number(0, 0.0f), rise = f.Number(1, 0.0f);
        if (length <= 0.5f || std::fabs(rise) < 0.1f) {
            c.Problem(
                fmt::format("{} at {}: length and rise must be more than 0.5 and 0.1", k, f.x));
            return;
        }
        // Steeper than this, the board rolling onto the slope's foot is thrown into it.
        if (rise > 0.0f && rise / length > kSteepestClimb) {
            c.Problem(fmt::format("{} at {}: a climb of {} in {} m is steeper than 1 in {:.2f}", k,
                                  f.x, rise, length, 1.0f / kSteepestClimb));
        }
        if (k == "stairs") c.flights.push_back({f.x, length, rise, w.y});
        w.SpanTo(f.x + length, rise,
                 k == "stairs" ? SpanKind::Stairs
                 : k == "bank" ? SpanKind::Bank
                               : SpanKind::Escalator);
    } else if (k == "drop") {
        const float d = f.Number(0, 0.0f);
        if (d >= 0.0f) {
            c.Problem(fmt::format("drop at {}: a drop goes down (a negative height)", f.x));
            return;
        }
        // The upper deck's end is a wall down to the lower one.
        c.EdgeWall(w.x, 1.0f, w.y + d, w.y);
        w.y += d;
    } else if (k == "wall") {
        const float h = f.Number(0, 0.0f);
        if (h <= 0.0f) {
            c.Problem(fmt::format("wall at {}: a wall rises (a positive height)", f.x));
            return;
        }
        w.WallFace(h);
    } else if (k == "gap" || k == "ibeam") {
        w.HoleTo(f.x + f.Number(0, 4.0f),
                 c.layer == meshkit::Layer::Rooftops ? HoleKind::Void : HoleKind::Pit);
    } else if (k == "layerdown") {
        w.HoleTo(f.x + f.Number(0, 12.0f), HoleKind::Layer);
    } else if (k == "train") {
        // The train stands 5 m in from the edge and the bed runs 2 m past it.
        w.HoleTo(f.x + f.Number(0, 32.0f) + 7.0f, HoleKind::Track);
    } else if (k == "hp") {
        HalfPipe(w, f.Number(0, 16.0f));
    } else if (k == "crosswalk") {
        // Kerb ramps down to the road and up again.
        const float len = std::max(f.Number(0, 8.0f), 3.0f);
        w.SpanTo(f.x + 1.0f, -kKerb, SpanKind::Bank);
        w.SpanTo(f.x + len - 1.0f, 0.0f, SpanKind::Road);
        w.SpanTo(f.x + len, kKerb, SpanKind::Bank);
    }
}

void SpanColliders(PieceContext& c) {
    for (const Span& s : c.spans) {
        if (s.flat()) {
            c.Box(c.Name("Ground"), "ground", {(s.x0 + s.x1) / 2, s.y0 - 0.5f, 0.0f},
                  {s.x1 - s.x0, 1.0f, 8.0f});
        } else {
            c.Slope(c.Name("Slope"), s.x0, s.x1, s.y0, s.y1);
            // A floor at the slope's foot under all of it: nothing falls through a wedge.
            const float foot = std::min(s.y0, s.y1);
            c.Box(c.Name("SlopeFloor"), "ground", {(s.x0 + s.x1) / 2, foot - 0.5f, 0.0f},
                  {s.x1 - s.x0, 1.0f, 8.0f});
        }
    }
}

void HoleColliders(PieceContext& c) {
    for (const Hole& h : c.holes) {
        const float floorDrop = h.kind == HoleKind::Pit ? kPitDepth : kTrackDepth;
        if (h.kind == HoleKind::Void || h.kind == HoleKind::Layer) {
            // Nothing below: the decks' edges are walls, which a board falling short meets.
            c.EdgeWall(h.x0, 1.0f, h.y - 1.0f, h.y);
            c.EdgeWall(h.x1, -1.0f, h.y - 1.0f, h.y);
            continue;
        }
        const float len = h.x1 - h.x0, floor = h.y - floorDrop;
        c.Box(c.Name("PitFloor"), "ground", {(h.x0 + h.x1) / 2, floor - 0.5f, 0.0f},
              {len, 1.0f, 8.0f});
        // The faces are walls, so a board that falls short meets a wall, never a floor on edge.
        for (const float x : {h.x0 + 0.15f, h.x1 - 0.15f}) {
            c.Box(c.Name("PitWall"), "wall", {x, floor + floorDrop / 2, 0.0f},
                  {0.3f, floorDrop, 8.0f});
        }
        if (h.kind == HoleKind::Pit) {
            // Landing in a pit is a crash.
            TObject& bail =
                c.Volume(c.Name("PitBail"), "bail", {(h.x0 + h.x1) / 2, floor + 0.4f, 0.0f},
                         {len - 0.6f, 0.8f, 8.0f});
            bail.Add("CTriggerBail");
        }
    }
}

}  // namespace

void LayOutGround(PieceContext& c) {
    Walker w{c};
    for (const Feature& f : c.row.features) {
        if (!ChangesGround(f.kind)) continue;
        if (f.x < w.x - 0.01f) {
            c.Problem(fmt::format("{} at {} starts inside the feature before it (which ends at {})",
                                  f.kind, f.x, w.x));
            continue;
        }
        w.FlatTo(f.x);
        LayFeature(w, f);
    }
    if (w.x > c.row.width + 0.01f)
        c.Problem(fmt::format("the features run to {}, past the width {}", w.x, c.row.width));
    w.FlatTo(c.row.width);
    if (std::fabs(w.y - c.row.rise) > 0.01f)
        c.Problem(
            fmt::format("the features end {} m up, but the row's rise is {}", w.y, c.row.rise));
    SpanColliders(c);
    HoleColliders(c);
}

}  // namespace zandrel::content::detail
