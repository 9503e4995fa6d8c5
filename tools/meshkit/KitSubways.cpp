/*
 * Builds the subway pieces as meshes from plain parameter structs. Each public function fills a
 * MeshBuilder of its own with boxes, prisms, tubes, bars or faces and hands the result back
 * through Take, so the pieces share nothing but two constant paints. The tunnel wall and the
 * pillar go through one helper that stacks atlas rows in rings; the rest are laid out directly,
 * their parts sunk into or standing slightly proud of one another to settle which surface shows.
 */
#include "tools/meshkit/KitSubways.h"

#include <algorithm>
#include <cmath>

#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::meshkit {

using engine::Vector2;
using engine::Vector3;

namespace {

const Paint kDark = Paint::Of(Swatch::DarkMetal);
const Paint kGlass = Paint::Of(Swatch::Glass);

// The tiled rows of a wall or column: dark, coloured, pale, as rings of four
// faces one above the other, so their corners meet without a seam. A row
// taller than its atlas row repeats it in rings of their own.
void TiledRings(MeshBuilder& b, const Vector3& lo, const Vector3& hi, float dado, float stripe,
                bool frontOnly) {
    const Surface tiles = Surface::SubwayTiles;
    const float metres = RepeatMetres(tiles);
    // Both callers clamp dado and stripe to the height, so the levels never descend: a pillar 4.5
    // high with dado 1.2 and stripe 0.3 gives 0, 1.2, 1.5 and 4.5.
    const float levels[4] = {lo.y, lo.y + dado, lo.y + dado + stripe, hi.y};
    const Band bands[3] = {band::kDado, band::kStripe, band::kTiles};
    for (int i = 0; i < 3; ++i) {
        const float height = levels[i + 1] - levels[i];
        // A row clamped down to nothing would only add faces without area.
        if (height < 1e-4f) continue;
        // The stripe stays one ring however tall it is. The other rows take the nearest whole
        // number of atlas rows, at least one, and stretch to fit: 1.4 rows' worth becomes one
        // ring, 1.6 becomes two.
        const int rings =
            i == 1
                ? 1
                : std::max(1, static_cast<int>(std::round(height / BandMetres(tiles, bands[i]))));
        const Paint row = Paint::Banded(bands[i], metres);
        const Paint rest = frontOnly ? Paint::Flat(band::kTiles) : row;
        for (int r = 0; r < rings; ++r) {
            // Both edges come from the same formula, so a ring's top is exactly the next ring's
            // bottom and no crack opens.
            const float y0 = levels[i] + height * static_cast<float>(r) / static_cast<float>(rings);
            const float y1 =
                levels[i] + height * static_cast<float>(r + 1) / static_cast<float>(rings);
            // Front, back, left, right: each starts at a bottom corner, goes up and then across,
            // so the four share one winding seen from outside.
            b.Face({{lo.x, y0, lo.z}, {lo.x, y1, lo.z}, {hi.x, y1, lo.z}, {hi.x, y0, lo.z}}, row);
            b.Face({{hi.x, y0, hi.z}, {hi.x, y1, hi.z}, {lo.x, y1, hi.z}, {lo.x, y0, hi.z}}, rest);
            b.Face({{lo.x, y0, hi.z}, {lo.x, y1, hi.z}, {lo.x, y1, lo.z}, {lo.x, y0, lo.z}}, rest);
            b.Face({{hi.x, y0, lo.z}, {hi.x, y1, lo.z}, {hi.x, y1, hi.z}, {hi.x, y0, hi.z}}, rest);
        }
    }
    const Paint cap = Paint::Flat(band::kTiles);
    b.Face({{lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}}, cap);
    b.Face({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}}, cap);
}

}  // namespace

engine::MeshData TunnelWall(const TunnelWallParams& p) {
    MeshBuilder b;
    // At height 3 the default dado of 3.2 is cut to 3 and the stripe to 0.
    const float dado = std::min(p.dado, p.height), stripe = std::min(p.stripe, p.height - dado);
    TiledRings(b, {0.0f, 0.0f, 0.0f}, {p.length, p.height, p.thickness}, dado, stripe, true);
    if (p.ceiling > 0) {
        // The slab rests on the wall's top and spans its thickness too, so no gap shows above the
        // tiles.
        b.Box({0.0f, p.height, -p.ceiling}, {p.length, p.height + 0.5f, p.thickness},
              Paint::Flat(band::kDado));
    }
    return b.Take();
}

engine::MeshData Pillar(const PillarParams& p) {
    MeshBuilder b;
    const float s = p.size / 2;
    const float dado = std::min(p.dado, p.height), stripe = std::min(p.stripe, p.height - dado);
    TiledRings(b, {-s, 0.0f, -s}, {s, p.height, s}, dado, stripe, false);
    return b.Take();
}

engine::MeshData Platform(const PlatformParams& p) {
    MeshBuilder b;
    b.Box({0.0f, -p.height, -p.depth / 2}, {p.length, 0.0f, p.depth / 2},
          Paint::Tiled(RepeatMetres(Surface::Sidewalk)));
    return b.Take();
}

engine::MeshData PlatformEdge(const PlatformEdgeParams& p) {
    MeshBuilder b;
    const float metres = RepeatMetres(Surface::Signage);
    const Paint studs = Paint::Banded(band::kTactile, metres);
    // One paint for each face of the box, the first being the hazard band. The 12 mm of height
    // lift the studs clear of the platform top, which would otherwise lie in the same plane.
    b.Box({0.0f, 0.0f, 0.0f}, {p.length, 0.012f, p.depth},
          {Paint::Banded(band::kHazard, metres), studs, studs, studs, studs, studs});
    return b.Take();
}

engine::MeshData Tracks(const TracksParams& p) {
    MeshBuilder b;
    const float g = p.gauge / 2;
    // The layers hang below the rail heads at y = 0: rails down to -0.15, sleepers to -0.3, soil
    // to -0.45.
    b.Box({0.0f, -0.45f, -g - 0.9f}, {p.length, -0.3f, g + 0.9f}, Paint::Of(Swatch::Soil));
    // The floor of 0.3 on the spacing also rules out a division by zero. The count is cut to a
    // whole number and the sleepers spread out again: 10 m at 0.8 gives 12, about 0.83 apart.
    const int sleepers = std::max(1, static_cast<int>(p.length / std::max(p.sleeperSpacing, 0.3f)));
    for (int i = 0; i < sleepers; ++i) {
        // Half a step in from both ends, so segments laid end to end keep their spacing across the
        // joint.
        const float x = (static_cast<float>(i) + 0.5f) * p.length / static_cast<float>(sleepers);
        b.Box({x - 0.12f, -0.3f, -g - 0.55f}, {x + 0.12f, -0.15f, g + 0.55f},
              Paint::Of(Swatch::Concrete));
    }
    for (const float z : {-g, g})
        b.Box({0.0f, -0.15f, z - 0.035f}, {p.length, 0.0f, z + 0.035f}, Paint::Of(Swatch::Metal));
    return b.Take();
}

engine::MeshData TrainCar(const TrainCarParams& p) {
    MeshBuilder b;
    const float hl = p.length / 2, hw = p.width / 2, h = p.height;
    const Paint body = Paint::Of(Swatch::Metal);
    b.Prism({{-hl, 0.95f},
             {hl, 0.95f},
             {hl, h - 0.35f},
             {hl - 0.35f, h},
             {-hl + 0.35f, h},
             {-hl, h - 0.35f}},
            -hw, hw, body, body, 20.0f);
    // The underframe reaches 1 cm up into the body, which starts at 0.95, to leave no slit.
    b.Box({-hl + 0.5f, 0.7f, -hw + 0.2f}, {hl - 0.5f, 0.96f, hw - 0.2f}, kDark);
    for (const float x : {-hl + 2.5f, hl - 2.5f}) {
        b.Box({x - 1.2f, 0.25f, -hw + 0.35f}, {x + 1.2f, 0.8f, hw - 0.35f}, kDark);
        for (const float wx : {x - 0.8f, x + 0.8f}) {
            for (const float side : {-1.0f, 1.0f}) {
                // The axle height equals the wheel radius, so the wheels touch y = 0; change both
                // together.
                b.Tube({wx, 0.42f, side * (hw - 0.6f)}, {wx, 0.42f, side * (hw - 0.4f)}, 0.42f, 10,
                       Paint::Of(Swatch::Rubber));
            }
        }
    }
    // Along both sides: the coloured stripe, the window band, then the doors over them.
    const float w0 = 0.53f * h, w1 = 0.77f * h;
    // One box across the full width serves both sides. The overhangs set what covers what: windows
    // 0.01, stripe 0.012, doors 0.02, door glass 0.03.
    b.Box({-hl + 0.05f, 0.4f * h, -hw - 0.012f}, {hl - 0.05f, 0.44f * h, hw + 0.012f},
          Paint::Of(Swatch::Accent));
    b.Box({-hl + 0.6f, w0, -hw - 0.01f}, {hl - 0.6f, w1, hw + 0.01f}, kGlass);
    const int doors = std::max(p.doors, 1);
    for (int d = 0; d < doors; ++d) {
        // Doors sit in the middle of equal shares of the length: 16 m with 3 doors puts them at
        // about -5.33, 0 and 5.33.
        const float x = -hl + p.length * (static_cast<float>(d) + 0.5f) / static_cast<float>(doors);
        b.Box({x - 0.65f, 1.0f, -hw - 0.02f}, {x + 0.65f, 0.82f * h, hw + 0.02f},
              Paint::Of(Swatch::Paint));
        b.Box({x - 0.5f, w0, -hw - 0.03f}, {x + 0.5f, w1, hw + 0.03f}, kGlass);
    }
    for (const float x : {-hl, hl}) {
        b.Box({x - 0.02f, w0, -hw + 0.5f}, {x + 0.02f, 0.8f * h, hw - 0.5f}, kGlass);
    }
    for (const float x : {-hl * 0.5f, hl * 0.5f})
        b.Box({x - 1.0f, h - 0.05f, -0.7f}, {x + 1.0f, h + 0.3f, 0.7f}, body);
    return b.Take();
}

engine::MeshData Escalator(const EscalatorParams& p) {
    MeshBuilder b;
    const float top = p.landing + p.run, end = top + p.landing, under = 0.8f;
    // Steps are about 0.2 high, so a rise of 4 gives 20; the real height is the rise divided by
    // that count.
    const int steps = std::max(2, static_cast<int>(std::round(p.rise / 0.2f)));
    // The truss: its underside straight, its top in steps.
    std::vector<Vector2> truss{{0.0f, -under},        {p.landing, -under}, {top, p.rise - under},
                               {end, p.rise - under}, {end, p.rise},       {top, p.rise}};
    // The outline ran along the underside and up the far end, so the steps are added from the top
    // down to keep it one unbroken loop. With the defaults the first pass adds (8.15, 4.0) and
    // (8.15, 3.8).
    for (int i = steps - 1; i >= 0; --i) {
        const float x = p.landing + p.run * static_cast<float>(i) / static_cast<float>(steps);
        const float y1 = p.rise * static_cast<float>(i + 1) / static_cast<float>(steps);
        const float y0 = p.rise * static_cast<float>(i) / static_cast<float>(steps);
        truss.push_back({x, y1});
        truss.push_back({x, y0});
    }
    truss.push_back({0.0f, 0.0f});
    const float hw = p.width / 2;
    b.Prism(truss, -hw, hw, kDark, kDark);
    // Glass balustrades with their belts on top.
    const std::vector<Vector2> glass{
        {0.0f, 0.1f},         {p.landing, 0.1f},    {top, p.rise + 0.1f}, {end, p.rise + 0.1f},
        {end, p.rise + 1.0f}, {top, p.rise + 1.0f}, {p.landing, 1.0f},    {0.0f, 1.0f}};
    for (const float side : {-1.0f, 1.0f}) {
        // The panels stand outside the truss, and z0 stays below z1 on both sides.
        const float z0 = side < 0 ? -hw - 0.05f : hw, z1 = side < 0 ? -hw : hw + 0.05f;
        b.Prism(glass, z0, z1, kGlass, kGlass);
        const float z = side * (hw + 0.025f);
        const Paint belt = Paint::Of(Swatch::Rubber);
        b.Bar({0.0f, 1.02f, z}, {p.landing, 1.02f, z}, 0.09f, 0.06f, belt);
        b.Bar({p.landing, 1.02f, z}, {top, p.rise + 1.02f, z}, 0.09f, 0.06f, belt);
        b.Bar({top, p.rise + 1.02f, z}, {end, p.rise + 1.02f, z}, 0.09f, 0.06f, belt);
    }
    return b.Take();
}

}  // namespace zandrel::meshkit
