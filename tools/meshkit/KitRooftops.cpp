/*
 * Builds the rooftop shapes as meshes. Each builder works the same way: derive half extents and
 * other measures from its params, add simple solids to a local MeshBuilder, and hand the result
 * over with Take(). The builders share only the dark metal paint, so they can be called in any
 * order. Thin parts are placed to overlap or stand slightly proud of their neighbours, which keeps
 * surfaces from sharing a plane. Skyline alone uses the seeded number sequence, and the same seed
 * and sizes give the same silhouette again.
 */
#include "tools/meshkit/KitRooftops.h"

#include <algorithm>
#include <cmath>

#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::meshkit {

using engine::Vector2;
using engine::Vector3;

namespace {

const Paint kDark = Paint::Of(Swatch::DarkMetal);

// A small deterministic sequence for the skyline's shapes.
class Draws {
public:
    // Unsigned arithmetic wraps, which is well defined here. The large multiplier spreads
    // neighbouring seeds far apart, and the added constant gives seed 0 a non-zero start.
    explicit Draws(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float Next() {
        // One step of a linear congruential generator modulo 2^32. The low bits of such a sequence
        // repeat quickly, so only the upper 24 are used. A float holds 24 bits exactly, so the
        // result runs from 0 up to but not including 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    // Takes exactly one number from the sequence, so each call shifts all the draws after it.
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};

}  // namespace

// The slab hangs below y = 0 so that props can stand on the roof at height zero. The parapet walls
// then rise from that plane, inside the slab's outline.
engine::MeshData Roof(const RoofParams& p) {
    MeshBuilder b;
    const float metres = RepeatMetres(Surface::RoofGravel), d = p.depth / 2, w = p.parapetWidth;
    const Paint wall = Paint::Banded(band::kParapet, metres);
    const float strip = BandMetres(Surface::RoofGravel, band::kGravel);
    // Rounds the depth to whole gravel bands and keeps at least one for a shallow roof. With a
    // band 3 m deep, the default 8 m gives round(8 / 3) = 3 strips.
    const int strips = std::max(1, static_cast<int>(std::round(p.depth / strip)));
    b.StripBox({0.0f, -p.thickness, -d}, {p.length, 0.0f, d}, strips, wall,
               Paint::Banded(band::kGravel, metres));
    // A zero or negative parapet height leaves the bare slab, whatever the three wall flags say.
    if (p.parapet <= 0) return b.Take();
    if (p.parapetBack) b.Box({0.0f, 0.0f, d - w}, {p.length, p.parapet, d}, wall);
    if (p.parapetFront) b.Box({0.0f, 0.0f, -d}, {p.length, p.parapet, -d + w}, wall);
    if (p.parapetEnds) {
        // End walls stop where a front or back wall already stands, so the boxes meet at the
        // corners without overlapping. With the default sizes and only the back wall beside them,
        // they run from z = -4 to 3.7.
        const float z0 = p.parapetFront ? -d + w : -d, z1 = p.parapetBack ? d - w : d;
        b.Box({0.0f, 0.0f, z0}, {w, p.parapet, z1}, wall);
        b.Box({p.length - w, 0.0f, z0}, {p.length, p.parapet, z1}, wall);
    }
    return b.Take();
}

// The casing starts at 0.1 m and rests on two dark rails. Louvres go up the front every 0.12 m
// while there is room below the top: at the default height of 1.1 they start at 0.25 and end at
// 0.97, seven in all.
engine::MeshData ACUnit(const ACUnitParams& p) {
    MeshBuilder b;
    const float x = p.length / 2, z = p.depth / 2, h = p.height;
    const Paint casing = Paint::Of(Swatch::Metal);
    b.Box({-x, 0.1f, -z}, {x, h, z}, casing);
    // The offsets differ because each rail grows 0.08 m towards +z from its start. At the default
    // depth they cover -0.4 to -0.32 and 0.32 to 0.4, which is symmetrical.
    for (const float fz : {-z + 0.1f, z - 0.18f})
        b.Box({-x + 0.05f, 0.0f, fz}, {x - 0.05f, 0.1f, fz + 0.08f}, kDark);
    // Louvres across the front, a fan grille on top.
    for (float y = 0.25f; y < h - 0.12f; y += 0.12f)
        b.Box({-x + 0.1f, y, -z - 0.03f}, {x - 0.1f, y + 0.05f, -z + 0.01f}, kDark);
    // Based on the smaller half extent, so the round grille stays on the top whichever side is
    // longer: min(0.8, 0.5) * 0.7 = 0.35 by default.
    const float r = std::min(x, z) * 0.7f;
    b.Frustum({0.0f, h, 0.0f}, r, r * 0.92f, 0.05f, 12, kDark);
    b.Box({-r * 0.15f, h + 0.05f, -r * 0.15f}, {r * 0.15f, h + 0.09f, r * 0.15f}, casing);
    return b.Take();
}

// The legs lean inwards, from a at the ground to 0.85 a under the deck. The deck's top, the tank's
// foot and the legs' ends all meet at legHeight.
engine::MeshData WaterTower(const WaterTowerParams& p) {
    MeshBuilder b;
    const float r = p.radius, legs = p.legHeight, a = r * 0.75f;
    const Paint steel = Paint::Of(Swatch::Rust);
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f})
            b.Tube({sx * a, 0.0f, sz * a}, {sx * a * 0.85f, legs, sz * a * 0.85f}, 0.07f, 6, steel);
    }
    // Cross braces on the four sides at mid height.
    const float y0 = legs * 0.2f, y1 = legs * 0.75f, m = a * 0.93f;
    // The braces are upright while the legs lean, so m is about the legs' mean offset between the
    // two brace heights (0.97 a and 0.89 a). By default the brace ends land within about 0.05 m of
    // the leg centres on each axis.
    for (const float s : {-1.0f, 1.0f}) {
        b.Bar({-m, y0, s * m}, {m, y1, s * m}, 0.04f, 0.04f, steel);
        b.Bar({-m, y1, s * m}, {m, y0, s * m}, 0.04f, 0.04f, steel);
        b.Bar({s * m, y0, -m}, {s * m, y1, m}, 0.04f, 0.04f, steel);
        b.Bar({s * m, y1, -m}, {s * m, y0, m}, 0.04f, 0.04f, steel);
    }
    b.Box({-r - 0.2f, legs - 0.12f, -r - 0.2f}, {r + 0.2f, legs, r + 0.2f}, kDark);
    const float taper = 0.94f;
    b.Frustum({0.0f, legs, 0.0f}, r, r * taper, p.tankHeight, 12, Paint::Of(Swatch::Wood));
    for (const float t : {0.15f, 0.5f, 0.85f}) {
        // Follows the tank's narrowing wall at height fraction t and adds 2 cm so the hoop shows.
        // Halfway up the default tank that is 1.6 * 0.97 + 0.02 = 1.572. Change taper in one place
        // and the hoops and roof follow.
        const float hoop = r * (1.0f + (taper - 1.0f) * t) + 0.02f;
        b.Frustum({0.0f, legs + p.tankHeight * t, 0.0f}, hoop, hoop, 0.07f, 12, kDark);
    }
    // A top radius of zero closes the roof to a point; the foot overhangs the tank by 8 cm.
    b.Frustum({0.0f, legs + p.tankHeight, 0.0f}, r * taper + 0.08f, 0.0f, r * 0.55f, 12, kDark);
    return b.Take();
}

engine::MeshData Chimney(const ChimneyParams& p) {
    MeshBuilder b;
    const Paint brick = Paint::Tiled(RepeatMetres(Surface::Brick));
    const float x = p.width / 2, z = p.depth / 2, h = p.height;
    b.Box({-x, 0.0f, -z}, {x, h, z}, brick);
    b.Box({-x - 0.06f, h, -z - 0.06f}, {x + 0.06f, h + 0.12f, z + 0.06f}, brick);
    for (const float px : {-x * 0.45f, x * 0.45f})
        b.Frustum({px, h + 0.12f, 0.0f}, 0.12f, 0.1f, 0.35f, 8, brick);
    return b.Take();
}

engine::MeshData Vent(const VentParams& p) {
    MeshBuilder b;
    const Paint steel = Paint::Tiled(RepeatMetres(Surface::Metal));
    const float x = p.width / 2, z = p.depth / 2, body = p.height * 0.75f;
    b.Box({-x, 0.0f, -z}, {x, body, z}, steel);
    // The hood, sloping down towards the camera.
    std::array<Vector3, 8> c;
    // The bits of i name the corner: 1 is right, 2 is upper, 4 is back. Corner 6, for example, is
    // the upper back left one. Block takes the corners in this order.
    for (int i = 0; i < 8; ++i) {
        const bool right = i & 1, upper = i & 2, back = i & 4;
        // The upper front edge rises only 40% of the way from body to full height, which makes the
        // slope. By default the body ends at 0.525, the front edge at 0.595 and the back at 0.7.
        const float y = upper ? (back ? p.height : body + (p.height - body) * 0.4f) : body;
        c[static_cast<std::size_t>(i)] = {right ? x + 0.05f : -x - 0.05f, y,
                                          back ? z + 0.05f : -z - 0.08f};
    }
    b.Block(c, BoxPaints::All(steel));
    return b.Take();
}

engine::MeshData IBeam(const IBeamParams& p) {
    MeshBuilder b;
    const float f = p.flange / 2, w = p.web / 2, t = p.flangeThickness, h = p.height;
    b.Push(Vector3(0.0f), Vector3(0.0f, 90.0f, 0.0f));  // the profile's z runs along x
    b.Prism({{-f, 0.0f},
             {f, 0.0f},
             {f, t},
             {w, t},
             {w, h - t},
             {f, h - t},
             {f, h},
             {-f, h},
             {-f, h - t},
             {-w, h - t},
             {-w, t},
             {-f, t}},
            0.0f, p.length, Paint::Of(Swatch::Rust), Paint::Of(Swatch::Rust));
    b.Pop();
    return b.Take();
}

engine::MeshData Clothesline(const ClotheslineParams& p) {
    MeshBuilder b;
    const float h = p.height, l = p.length;
    for (const float x : {0.0f, l}) {
        b.Box({x - 0.03f, 0.0f, -0.03f}, {x + 0.03f, h, 0.03f}, kDark);
        b.Box({x - 0.03f, h - 0.08f, -0.35f}, {x + 0.03f, h - 0.02f, 0.35f}, kDark);
    }
    // The line sags in the middle; washing hangs from it.
    auto lineY = [&](float x) {
        const float t = x / l;
        // 4t(1 - t) is 0 at both posts and 1 midway, so the line drops by exactly 0.3 m: from 2.1
        // to 1.8 at the default height. The length must not be zero, since t divides by it.
        return h - 0.1f - 0.3f * 4.0f * t * (1.0f - t);
    };
    // An even count puts a joint at the middle, so the drawn line reaches its lowest point.
    constexpr int kPieces = 6;
    for (int i = 0; i < kPieces; ++i) {
        const float xa = l * static_cast<float>(i) / kPieces,
                    xb = l * static_cast<float>(i + 1) / kPieces;
        b.Tube({xa, lineY(xa), 0.0f}, {xb, lineY(xb), 0.0f}, 0.008f, 4, Paint::Of(Swatch::Trim));
    }
    const Swatch colours[] = {Swatch::Cloth, Swatch::Trim, Swatch::ClothAlt, Swatch::Accent,
                              Swatch::Paint};
    const Vector2 sizes[] = {
        {0.55f, 0.6f}, {0.7f, 0.85f}, {0.2f, 0.3f}, {0.5f, 0.5f}, {0.45f, 0.7f}};
    // Zero or negative counts still hang one piece and keep the division below valid.
    const int items = std::max(p.items, 1);
    for (int i = 0; i < items; ++i) {
        // Centres each piece in an equal share of the line: five on 6 m hang at 0.6, 1.8, 3, 4.2
        // and 5.4.
        const float x = l * (static_cast<float>(i) + 0.5f) / static_cast<float>(items);
        // Size and colour use the same index, so a garment keeps its look when the row repeats
        // after five. Both tables must keep five entries.
        const Vector2 s = sizes[i % 5];
        const float top = lineY(x);
        b.Box({x - s.x / 2, top - s.y, -0.012f}, {x + s.x / 2, top, 0.012f},
              Paint::Of(colours[i % 5]));
    }
    return b.Take();
}

engine::MeshData Scaffolding(const ScaffoldingParams& p) {
    MeshBuilder b;
    const int bays = std::max(p.bays, 1), levels = std::max(p.levels, 1);
    // The posts go 1 m above the last deck to carry its guard rail; two levels of 2 m give posts
    // of 5 m.
    const float bw = p.bayWidth, lh = p.levelHeight, d = p.depth, top = lh * levels + 1.0f;
    const Paint tube = Paint::Of(Swatch::Metal);
    constexpr float kTube = 0.05f;
    // Inclusive on purpose: three bays need four frames, and neighbouring bays share the one
    // between them.
    for (int i = 0; i <= bays; ++i) {
        const float x = bw * static_cast<float>(i);
        for (const float z : {0.0f, d})
            b.Bar({x, 0.0f, z}, {x, top, z}, kTube, kTube, tube);
        for (int k = 1; k <= levels; ++k)
            b.Bar({x, lh * k, 0.0f}, {x, lh * k, d}, kTube, kTube, tube);
    }
    for (int i = 0; i < bays; ++i) {
        const float x0 = bw * static_cast<float>(i), x1 = x0 + bw;
        for (int k = 1; k <= levels; ++k) {
            const float y = lh * static_cast<float>(k);
            b.Bar({x0, y, 0.0f}, {x1, y, 0.0f}, kTube, kTube, tube);
            b.Bar({x0, y, d}, {x1, y, d}, kTube, kTube, tube);
            b.Bar({x0, y + 1.0f, 0.0f}, {x1, y + 1.0f, 0.0f}, kTube, kTube, tube);  // guard rail
            b.Box({x0 + 0.03f, y + 0.03f, 0.05f}, {x1 - 0.03f, y + 0.08f, d - 0.05f},
                  Paint::Of(Swatch::Wood));
            // Runs from the deck below, or the ground for the first level, up to this deck, on the
            // front side only.
            b.Bar({x0, y - lh, 0.0f}, {x1, y, 0.0f}, kTube * 0.8f, kTube * 0.8f, tube);  // brace
        }
    }
    return b.Take();
}

// Walks along x, setting down one building at a time. The order of the draws is part of the
// result: adding, removing or moving one changes all the buildings after it for the same seed.
engine::MeshData Skyline(const SkylineParams& p) {
    MeshBuilder b;
    Draws draw(p.seed);
    const Paint flat = Paint::Of(p.swatch);
    float x = 0.0f;
    while (x < p.length - 2.0f) {
        // Cuts the last building off at the strip's end. The loop needs more than 2 m left, so no
        // sliver is made, and a length of 2 or less gives no buildings.
        const float width = std::min(draw.Between(6.0f, 16.0f), p.length - x);
        const float height = draw.Between(p.minHeight, p.maxHeight);
        const float z = draw.Between(0.0f, p.depth * 0.5f);
        b.Box({x, 0.0f, z}, {x + width, height, z + p.depth}, flat);
        const float shape = draw.Next();
        // One draw picks the top: 35% setback, 25% antenna, 20% tank, and the remaining 20% stay
        // flat.
        if (shape < 0.35f) {  // a setback storey
            const float inset = width * 0.2f;
            b.Box({x + inset, height, z + 0.5f},
                  {x + width - inset, height + height * 0.15f, z + p.depth - 0.5f}, flat);
        } else if (shape < 0.6f) {  // an antenna
            const float ax = x + width * draw.Between(0.3f, 0.7f);
            b.Bar({ax, height, z + p.depth / 2},
                  {ax, height + draw.Between(3.0f, 7.0f), z + p.depth / 2}, 0.25f, 0.25f, flat);
        } else if (shape < 0.8f) {  // a tank on legs
            const float tx = x + width * draw.Between(0.25f, 0.75f);
            b.Box({tx - 0.8f, height, z + p.depth / 2 - 0.8f},
                  {tx + 0.8f, height + 1.2f, z + p.depth / 2 + 0.8f}, flat);
            // The tank starts on the 1.2 m stand and is 2.2 m tall, hence the cone at 3.4; change
            // one and the others must move too.
            b.Frustum({tx, height + 1.2f, z + p.depth / 2}, 1.3f, 1.2f, 2.2f, 8, flat);
            b.Frustum({tx, height + 3.4f, z + p.depth / 2}, 1.3f, 0.0f, 0.8f, 8, flat);
        }
        x += width + draw.Between(0.0f, 1.5f);
    }
    return b.Take();
}

}  // namespace zandrel::meshkit
