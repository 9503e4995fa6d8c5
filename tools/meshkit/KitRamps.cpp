/*
 * Turns parameter structs into ramp, rail, ledge, stair and slab meshes. The concrete ramps,
 * ledges and stairs are drawn as a flat outline, listed counter-clockwise, which is then extruded
 * across the width as a prism; bars, posts and slabs are put together from tubes and boxes.
 * Quarter and half pipes share one outline and one lip calculation, and both kinds of stairs share
 * the same step and closing helpers. Each call fills its own builder and hands back the result, so
 * nothing is kept between calls.
 */
#include "tools/meshkit/KitRamps.h"

#include <algorithm>
#include <cmath>

#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::meshkit {

using engine::Vector2;
using engine::Vector3;

namespace {

// A quarter circle in 8 segments turns 11.25 degrees per facet, well under this limit, while a
// right angle such as the deck's back edge is well over it.
constexpr float kSmoothDegrees = 30.0f;  // curved ramps shade smoothly, corners stay sharp

Paint ConcretePaint() {
    return Paint::Tiled(RepeatMetres(Surface::Concrete));
}

// Points of a transition circle tangent to the ground at x = 0 (centre
// (0, radius)), from angle `from` to `to` (0 is the bottom).
void Arc(std::vector<Vector2>& out, float radius, float from, float to, int segments) {
    // Both ends are included, so `segments` pieces give segments + 1 points.
    for (int i = 0; i <= segments; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({radius * std::sin(t), radius - radius * std::cos(t)});
    }
}

// The angle at which the circle reaches `height`, capped at a quarter turn because the curve is
// vertical there. Height 1 with radius 2 gives acos(0.5), or 60 degrees, which puts the lip at x =
// 2 * sin(60) = 1.73.
float LipAngle(const QuarterPipeParams& p) {
    if (p.height >= p.radius) return engine::math::kPi / 2;
    return std::acos((p.radius - p.height) / p.radius);
}

// The quarter pipe's outline, counter-clockwise from the foot of the transition.
std::vector<Vector2> QuarterPipeProfile(const QuarterPipeParams& p) {
    const float lip = QuarterPipeLipX(p);
    std::vector<Vector2> profile{{0.0f, 0.0f}, {lip + p.deck, 0.0f}, {lip + p.deck, p.height}};
    std::vector<Vector2> arc;
    Arc(arc, p.radius, 0.0f, LipAngle(p), std::max(p.segments, 2));
    if (p.height > p.radius) profile.push_back({lip, p.height});  // vertical above the curve
    // The arc was made from the foot up, so it is walked backwards to continue down from the deck.
    // Its first point is left out because the outline already starts at the foot.
    for (auto it = arc.rbegin(); it != arc.rend() - 1; ++it) {
        // With no deck the lip falls on the corner before it; the repeated point is dropped so
        // that no edge has zero length.
        if (glm::distance(*it, profile.back()) > 1e-5f) profile.push_back(*it);
    }
    return profile;
}

// Calls `post` at evenly spread x from `inset` to length - inset, at most `spacing` apart.
template <class Post>
void Posts(float length, float spacing, float inset, Post post) {
    const float span = std::max(length - 2 * inset, 0.0f);
    // Rounding up keeps gaps within the spacing, and at least one gap keeps the division below
    // valid. A 4 m rail with inset 0.25 and spacing 2 has a span of 3.5, so 2 gaps and posts at
    // 0.25, 2 and 3.75.
    const int gaps = std::max(1, static_cast<int>(std::ceil(span / std::max(spacing, 0.2f))));
    for (int i = 0; i <= gaps; ++i)
        post(inset + span * static_cast<float>(i) / static_cast<float>(gaps));
}

}  // namespace

engine::MeshData Kicker(const KickerParams& p) {
    MeshBuilder b;
    std::vector<Vector2> profile{{0.0f, 0.0f}, {p.length, 0.0f}, {p.length, p.height}};
    if (p.curved && p.height > 0) {
        // The circle tangent to the ground at the origin that also passes through the lip: length²
        // + (radius - height)² = radius². The defaults give (6.25 + 1) / 2 = 3.625, and an arc of
        // about 43.6 degrees. A height of zero never gets here, as it would divide by zero.
        const float radius = (p.length * p.length + p.height * p.height) / (2 * p.height);
        const float top = std::asin(std::clamp(p.length / radius, 0.0f, 1.0f));
        std::vector<Vector2> arc;
        Arc(arc, radius, 0.0f, top, std::max(p.segments, 2));
        // Skips both arc ends, since the lip and the foot are already in the outline.
        for (auto it = arc.rbegin() + 1; it != arc.rend() - 1; ++it)
            profile.push_back(*it);
    }
    b.Prism(profile, -p.width / 2, p.width / 2, ConcretePaint(), ConcretePaint(), kSmoothDegrees);
    return b.Take();
}

float QuarterPipeLipX(const QuarterPipeParams& p) {
    return p.radius * std::sin(LipAngle(p));
}

engine::MeshData QuarterPipe(const QuarterPipeParams& p) {
    MeshBuilder b;
    b.Prism(QuarterPipeProfile(p), -p.width / 2, p.width / 2, ConcretePaint(), ConcretePaint(),
            kSmoothDegrees);
    return b.Take();
}

engine::MeshData HalfPipe(const HalfPipeParams& p) {
    MeshBuilder b;
    const std::vector<Vector2> profile = QuarterPipeProfile(p.side);
    const float side = QuarterPipeLipX(p.side) + p.side.deck;
    // The left wall is the right one mirrored about its back.
    engine::Matrix4 mirror = glm::translate(engine::Matrix4(1.0f), Vector3(side, 0.0f, 0.0f));
    // Together these map x to side - x, so the left wall's back lands on x = 0 and its foot on x =
    // side. With the defaults the feet are at 3.7 and 7.7, and the right wall's back is at 11.4.
    mirror = glm::scale(mirror, Vector3(-1.0f, 1.0f, 1.0f));
    b.Push(mirror);
    b.Prism(profile, -p.side.width / 2, p.side.width / 2, ConcretePaint(), ConcretePaint(),
            kSmoothDegrees);
    b.Pop();
    b.Push(Vector3(side + p.flat, 0.0f, 0.0f));
    b.Prism(profile, -p.side.width / 2, p.side.width / 2, ConcretePaint(), ConcretePaint(),
            kSmoothDegrees);
    b.Pop();
    return b.Take();
}

engine::MeshData Bank(const BankParams& p) {
    MeshBuilder b;
    const float end = p.length + p.deck;
    b.Prism({{0.0f, 0.0f}, {end, 0.0f}, {end, p.height}, {p.length, p.height}}, -p.width / 2,
            p.width / 2, ConcretePaint(), ConcretePaint());
    return b.Take();
}

// The origin is on the pipe's axis, so for a quarter pipe the lip position is (QuarterPipeLipX,
// height).
engine::MeshData Coping(const CopingParams& p) {
    MeshBuilder b;
    b.Tube({0.0f, 0.0f, -p.length / 2}, {0.0f, 0.0f, p.length / 2}, p.radius, p.segments,
           Paint::Of(Swatch::Metal));
    return b.Take();
}

engine::MeshData Rail(const RailParams& p) {
    MeshBuilder b;
    const float slope = p.length > 0 ? p.drop / p.length : 0.0f;
    const Vector3 from(0.0f, p.height, 0.0f), to(p.length, p.height - p.drop, 0.0f);
    const float half = p.thickness / 2;
    if (p.square)
        b.Bar(from, to, p.thickness, p.thickness, Paint::Of(Swatch::Paint));
    else
        b.Tube(from, to, half, p.segments, Paint::Of(Swatch::Paint));
    // Posts from the falling ground up to just under the bar, on foot plates.
    Posts(p.length, p.postSpacing, 0.25f, [&](float x) {
        // The post stops half a thickness below the bar's centre line. With length 4, height 0.5
        // and drop 1, the post at x = 2 runs from -0.5 to -0.03 under a bar centred at 0.
        const float ground = -slope * x, top = p.height - slope * x - half;
        const float post = 0.7f * p.thickness;
        b.Box({x - post / 2, ground, -post / 2}, {x + post / 2, top, post / 2},
              Paint::Of(Swatch::DarkMetal));
        b.Box({x - 0.08f, ground, -0.08f}, {x + 0.08f, ground + 0.015f, 0.08f},
              Paint::Of(Swatch::DarkMetal));
    });
    return b.Take();
}

engine::MeshData Handrail(const HandrailParams& p) {
    MeshBuilder b;
    const float slope = p.length > 0 ? p.drop / p.length : 0.0f;
    constexpr float kRadius = 0.025f, kPost = 0.04f;
    const Paint metal = Paint::Of(Swatch::Metal);
    b.Tube({0.0f, p.height, 0.0f}, {p.length, p.height - p.drop, 0.0f}, kRadius, p.segments, metal);
    b.Tube({0.0f, p.height * 0.5f, 0.0f}, {p.length, p.height * 0.5f - p.drop, 0.0f},
           kRadius * 0.7f, p.segments, metal);
    Posts(p.length, p.postSpacing, 0.1f, [&](float x) {
        // Posts stand on the straight line from the top of the stairs to the bottom, not on
        // individual treads.
        const float ground = -slope * x;
        b.Box({x - kPost / 2, ground, -kPost / 2},
              {x + kPost / 2, ground + p.height - kRadius, kPost / 2},
              Paint::Of(Swatch::DarkMetal));
    });
    return b.Take();
}

engine::MeshData Ledge(const LedgeParams& p) {
    MeshBuilder b;
    // The cross-section in (z, y) run along x: a local z turned onto x.
    const float d = p.depth / 2, e = std::min(p.bevel, std::min(p.height, p.depth) / 3);
    b.Push(Vector3(0.0f), Vector3(0.0f, 90.0f, 0.0f));
    b.Prism({{-d, 0.0f}, {d, 0.0f}, {d, p.height - e}, {d - e, p.height}, {-d, p.height}}, 0.0f,
            p.length, ConcretePaint(), ConcretePaint());
    b.Pop();
    return b.Take();
}

namespace {

// Appends one flight's outline (risers and treads going down along +x)
// from (x, y), returning where its last riser meets the ground.
Vector2 Flight(std::vector<Vector2>& top, Vector2 at, const StairsParams& s) {
    for (int i = 0; i < s.steps; ++i) {
        top.push_back(at);
        at.y -= s.rise;
        top.push_back(at);
        // The last riser has no tread after it, so 5 steps make 5 risers and 4 treads. The caller
        // adds any landing that follows.
        if (i + 1 < s.steps) at.x += s.run;
    }
    return at;
}

engine::MeshData StairsFromTop(const std::vector<Vector2>& top, float width) {
    // `top` runs from the upper left down to the lower right: start under
    // its upper end and go round counter-clockwise.
    std::vector<Vector2> profile{{0.0f, top.back().y}};
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        // A landing of zero length repeats a point, which is dropped here.
        if (glm::distance(*it, profile.back()) > 1e-5f) profile.push_back(*it);
    }
    MeshBuilder b;
    b.Prism(profile, -width / 2, width / 2, ConcretePaint(), ConcretePaint());
    return b.Take();
}

}  // namespace

engine::MeshData Stairs(const StairsParams& p) {
    std::vector<Vector2> top{{0.0f, 0.0f}};
    Flight(top, {p.landing, 0.0f}, p);
    return StairsFromTop(top, p.width);
}

engine::MeshData StairSet(const StairSetParams& p) {
    std::vector<Vector2> top{{0.0f, 0.0f}};
    Vector2 at{p.flight.landing, 0.0f};
    for (int f = 0; f < std::max(p.flights, 1); ++f) {
        at = Flight(top, at, p.flight);
        // Only gaps between flights get this landing; the one at the very top comes from
        // flight.landing. By default the first flight ends at x = 1.56 and the second starts at
        // 3.16.
        if (f + 1 < p.flights) at.x += p.landing;
    }
    return StairsFromTop(top, p.flight.width);
}

engine::MeshData Slab(const SlabParams& p) {
    MeshBuilder b;
    b.Box({0.0f, -p.thickness, -p.depth / 2}, {p.length, 0.0f, p.depth / 2},
          Paint::Tiled(p.metres));
    return b.Take();
}

}  // namespace zandrel::meshkit
