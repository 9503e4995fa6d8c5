/*
 * Builds the street-level shapes: paving, street furniture, vehicles and shop and building fronts.
 * Each public builder turns its params into solids or faces on its own MeshBuilder and returns the
 * finished mesh through Take(). Vehicles share a helper for their wheels, and buildings stack wall
 * rings from another helper before closing the top and bottom. Details such as glass, lights and
 * trim are boxes that poke a centimetre or so out of the body, and those small offsets decide what
 * is visible.
 */
#include "tools/meshkit/KitStreets.h"

#include <algorithm>
#include <cmath>

#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::meshkit {

using engine::Vector2;
using engine::Vector3;

namespace {

const Paint kDark = Paint::Of(Swatch::DarkMetal);
const Paint kRubber = Paint::Of(Swatch::Rubber);
const Paint kGlass = Paint::Of(Swatch::Glass);
constexpr float kAwningStripesMetres = 4.0f;  // eight stripes of half a metre

// A wheel turning about z at (x, y), its outer face at |z| = outer.
void Wheel(MeshBuilder& b, float x, float y, float outer, float radius, float tread) {
    // One call makes the pair of wheels on an axle, mirrored in z.
    for (const float side : {-1.0f, 1.0f}) {
        b.Tube({x, y, side * (outer - tread)}, {x, y, side * outer}, radius, 10, kRubber);
        // The hub starts inside the tyre and ends 1 cm beyond its outer face; flush ends would
        // compete for the same plane.
        b.Tube({x, y, side * (outer - tread * 0.5f)}, {x, y, side * (outer + 0.01f)},
               radius * 0.55f, 8, Paint::Of(Swatch::Metal));
    }
}

// One storey's four walls from y0 to y1 (a ring without top or bottom);
// storeys stacked this way share their edges, so the block stays closed.
void Storey(MeshBuilder& b, float width, float depth, float y0, float y1, const Paint& front,
            const Paint& rest) {
    // Seen from outside, each wall lists its corners from the lower left, up, across and down.
    // Keep that order when editing: reversing it turns the face inwards.
    b.Face({{0, y0, 0}, {0, y1, 0}, {width, y1, 0}, {width, y0, 0}}, front);
    b.Face({{width, y0, depth}, {width, y1, depth}, {0, y1, depth}, {0, y0, depth}}, rest);
    b.Face({{0, y0, depth}, {0, y1, depth}, {0, y1, 0}, {0, y0, 0}}, rest);
    b.Face({{width, y0, 0}, {width, y1, 0}, {width, y1, depth}, {width, y0, depth}}, rest);
}

}  // namespace

// The top lies at y = 0 and the thickness goes down, so shapes meant for street level need no
// offset.
engine::MeshData Road(const RoadParams& p) {
    MeshBuilder b;
    const float metres = RepeatMetres(Surface::Asphalt);
    b.Box({0.0f, -p.thickness, -p.width / 2}, {p.length, 0.0f, p.width / 2},
          Paint::Banded(band::kAsphalt, metres), Paint::Banded(band::kRoad, metres));
    return b.Take();
}

// The top is at kerb height and the thickness is measured down from there. A 0.15 kerb with a
// thickness of 0.3 reaches from -0.15 to 0.15, so its foot is hidden below the road's surface.
engine::MeshData Sidewalk(const SidewalkParams& p) {
    MeshBuilder b;
    b.Box({0.0f, p.kerb - p.thickness, -p.depth / 2}, {p.length, p.kerb, p.depth / 2},
          Paint::Tiled(RepeatMetres(Surface::Sidewalk)));
    return b.Take();
}

// A slab 1 cm thick lying on y = 0, so its top clears the road's surface instead of flickering
// against it.
engine::MeshData Crosswalk(const CrosswalkParams& p) {
    MeshBuilder b;
    // The bars run along x, so u may repeat slowly: texels stay near square.
    b.Box({0.0f, 0.0f, -p.width / 2}, {p.length, 0.01f, p.width / 2},
          Paint::Banded(band::kCrosswalk, p.width / 2));
    return b.Take();
}

engine::MeshData Bench(const BenchParams& p) {
    MeshBuilder b;
    const float h = p.seatHeight, half = p.length / 2;
    const Paint wood = Paint::Of(Swatch::Wood);
    for (const float x : {-half + 0.15f, half - 0.15f}) {
        b.Box({x - 0.03f, 0.0f, -0.2f}, {x + 0.03f, h - 0.03f, 0.2f}, kDark);  // the end frame
        // The uprights begin where the end frames stop, and stand at the rear edge of the seat.
        if (p.back) b.Box({x - 0.03f, h - 0.03f, 0.17f}, {x + 0.03f, h + 0.42f, 0.22f}, kDark);
    }
    for (int i = 0; i < 3; ++i) {
        // Slats are 0.115 deep and start every 0.135, leaving gaps of 2 cm. They cover z = -0.2 to
        // 0.185, within the end frames' 0.4 m.
        const float z = -0.2f + 0.135f * static_cast<float>(i);
        b.Box({-half, h - 0.03f, z}, {half, h, z + 0.115f}, wood);
    }
    if (p.back) {
        // The boards lie against the uprights' rear face at z = 0.22 and end at h + 0.38, just
        // below the uprights' tops.
        for (const float y : {h + 0.12f, h + 0.28f})
            b.Box({-half, y, 0.22f}, {half, y + 0.1f, 0.26f}, wood);
    }
    return b.Take();
}

// The long walls take the full length and the short ones fit between them, so corners don't
// overlap. The soil fills the inside and stops 6 cm below the rim.
engine::MeshData Planter(const PlanterParams& p) {
    MeshBuilder b;
    const float x = p.length / 2, z = p.depth / 2, t = 0.08f, h = p.height;
    const Paint stone = Paint::Of(Swatch::Concrete);
    b.Box({-x, 0.0f, -z}, {x, h, -z + t}, stone);
    b.Box({-x, 0.0f, z - t}, {x, h, z}, stone);
    b.Box({-x, 0.0f, -z + t}, {-x + t, h, z - t}, stone);
    b.Box({x - t, 0.0f, -z + t}, {x, h, z - t}, stone);
    b.Box({-x + t, 0.0f, -z + t}, {x - t, h - 0.06f, z - t}, Paint::Of(Swatch::Soil));
    // Sized from the shorter side, so the leaves suit a narrow planter: 1.2 by 0.5 gives r = 0.21.
    // The two outer clumps then dip at least 8 cm below the rim, into the soil, while the middle
    // one fills the gap above them.
    const float r = std::min(p.length, p.depth) * 0.42f;
    const Paint leaves = Paint::Of(Swatch::Foliage);
    b.Ellipsoid({-x * 0.45f, h + r * 0.5f, 0.0f}, {r * 1.1f, r * 0.9f, r}, 4, 7, leaves);
    b.Ellipsoid({x * 0.4f, h + r * 0.6f, z * 0.1f}, {r, r * 1.1f, r * 0.9f}, 4, 7, leaves);
    b.Ellipsoid({0.0f, h + r * 0.9f, -z * 0.1f}, {r * 0.8f, r * 0.9f, r * 0.8f}, 4, 7, leaves);
    return b.Take();
}

// Body and lid split the height 86 to 14, so the total stays exact. The lid's foot is wider than
// the body's rim and hides the joint.
engine::MeshData Bin(const BinParams& p) {
    MeshBuilder b;
    const float body = p.height * 0.86f;
    b.Frustum({0.0f, 0.0f, 0.0f}, p.radius * 0.9f, p.radius, body, 10, Paint::Of(Swatch::PaintAlt));
    b.Frustum({0.0f, body, 0.0f}, p.radius * 1.06f, p.radius * 0.75f, p.height - body, 10, kDark);
    // The body widens from 0.9 to 1.0 of the radius and is only about 0.97 wide at this height, so
    // a band at the full radius stands out from it.
    b.Frustum({0.0f, body * 0.7f, 0.0f}, p.radius * 1.0f, p.radius * 1.0f, body * 0.08f, 10, kDark);
    return b.Take();
}

engine::MeshData Lamp(const LampParams& p) {
    MeshBuilder b;
    const float h = p.height;
    b.Frustum({0.0f, 0.0f, 0.0f}, 0.18f, 0.12f, 0.5f, 8, kDark);
    // Starts 5 cm inside the foot, which ends at 0.5, so no gap shows between them.
    b.Tube({0.0f, 0.45f, 0.0f}, {0.0f, h, 0.0f}, 0.06f, 8, kDark);
    b.Tube({0.0f, h - 0.12f, 0.0f}, {p.arm, h - 0.12f, 0.0f}, 0.04f, 6, kDark);
    // The head surrounds the arm's end. The lamp below overlaps it by 1 cm and hangs out
    // underneath, where it can be seen.
    b.Box({p.arm - 0.3f, h - 0.3f, -0.18f}, {p.arm + 0.25f, h - 0.06f, 0.18f}, kDark);
    b.Box({p.arm - 0.26f, h - 0.36f, -0.14f}, {p.arm + 0.21f, h - 0.29f, 0.14f},
          Paint::Of(Swatch::Lamp));
    return b.Take();
}

// The front faces +x. Heights are written for a car 1.45 m tall and scaled by s; ground clearance
// and wheels keep their size. At a height of 1.74, s is 1.2 and the body's top moves from 0.98 to
// 1.176.
engine::MeshData Car(const CarParams& p) {
    MeshBuilder b;
    const float hl = p.length / 2, hw = p.width / 2, c = 0.25f, s = p.height / 1.45f;
    const Paint paint = Paint::Of(p.paint);
    // The body's side outline, rear to front along the bottom, then back over the top.
    b.Prism({{-hl + 0.1f, c},
             {hl - 0.15f, c},
             {hl, c + 0.2f},
             {hl, 0.72f * s},
             {hl - 0.28f, 0.9f * s},
             {hl * 0.26f, 0.98f * s},
             {-hl * 0.64f, 0.98f * s},
             {-hl + 0.05f, 0.93f * s},
             {-hl, 0.7f * s},
             {-hl, c + 0.15f}},
            -hw, hw, paint, paint, 20.0f);
    // The glasshouse, a little narrower, its roof and pillar painted.
    const float gw = hw - 0.08f;
    // Starts at 0.96 s, just under the body's top at 0.98 s, so glass and body overlap without a
    // seam.
    b.Prism({{-hl * 0.69f, 0.96f * s},
             {hl * 0.26f, 0.96f * s},
             {-hl * 0.02f, 1.4f * s},
             {-hl * 0.47f, 1.4f * s}},
            -gw, gw, kGlass, kGlass);
    // Covers the top of the glass and ends exactly at the requested height. Roof and pillar are 1
    // cm wider than the glass on each side so that the paint shows.
    b.Box({-hl * 0.48f, 1.37f * s, -gw - 0.01f}, {-hl * 0.01f, p.height, gw + 0.01f}, paint);
    b.Box({-hl * 0.26f, 0.96f * s, -gw - 0.01f}, {-hl * 0.2f, 1.39f * s, gw + 0.01f}, paint);
    // The centre height equals the radius, so the tyres touch y = 0. Change both together.
    Wheel(b, hl - 0.8f, 0.33f, hw - 0.02f, 0.33f, 0.24f);
    Wheel(b, -hl + 0.8f, 0.33f, hw - 0.02f, 0.33f, 0.24f);
    // The two starts look uneven because each light is 0.3 wide towards +z; both end up 0.2 from
    // their side of the car.
    for (const float z : {-hw + 0.2f, hw - 0.5f}) {
        b.Box({hl - 0.03f, 0.6f * s, z}, {hl + 0.01f, 0.7f * s, z + 0.3f}, Paint::Of(Swatch::Lamp));
        b.Box({-hl - 0.01f, 0.62f * s, z}, {-hl + 0.03f, 0.72f * s, z + 0.3f},
              Paint::Of(Swatch::Rust));
    }
    b.Box({hl - 0.12f, c + 0.05f, -hw + 0.05f}, {hl + 0.04f, c + 0.22f, hw - 0.05f}, kDark);
    b.Box({-hl - 0.04f, c + 0.05f, -hw + 0.05f}, {-hl + 0.12f, c + 0.22f, hw - 0.05f}, kDark);
    return b.Take();
}

// The outline is extruded across the full width, with the front at +x. The boxes after it run
// through the whole body, so each shows on both sides at once. How far they stick out sets the
// layering: glass 1 cm, trim stripe 1.5 cm, pillars 2 cm.
engine::MeshData Bus(const BusParams& p) {
    MeshBuilder b;
    const float hl = p.length / 2, hw = p.width / 2, h = p.height;
    const Paint paint = Paint::Of(p.paint);
    b.Prism({{-hl, 0.35f},
             {hl - 0.2f, 0.35f},
             {hl, 0.55f},
             {hl, h - 0.2f},
             {hl - 0.25f, h},
             {-hl + 0.15f, h},
             {-hl, h - 0.15f}},
            -hw, hw, paint, paint, 20.0f);
    // Window heights scale with the bus: h = 3 puts the band from 1.29 to 2.58.
    const float w0 = 0.43f * h, w1 = 0.86f * h;  // the window band
    b.Box({-hl + 0.5f, w0, -hw - 0.01f}, {hl - 1.5f, w1, hw + 0.01f}, kGlass);
    b.Box({hl - 0.05f, 0.39f * h, -hw + 0.15f}, {hl + 0.01f, 0.89f * h, hw - 0.15f}, kGlass);
    b.Box({hl - 1.45f, 0.15f * h, -hw - 0.01f}, {hl - 0.45f, w1, hw + 0.01f}, kGlass);  // door
    // Pillars divide the window band every 1.5 m and stop short of the door. On a 10 m bus they
    // stand at -3.1, -1.6, -0.1, 1.4 and 2.9.
    for (float x = -hl + 1.9f; x < hl - 1.6f; x += 1.5f)
        b.Box({x - 0.06f, w0, -hw - 0.02f}, {x + 0.06f, w1, hw + 0.02f}, paint);
    b.Box({-hl + 0.1f, 0.29f * h, -hw - 0.015f}, {hl - 1.5f, 0.33f * h, hw + 0.015f},
          Paint::Of(Swatch::Trim));
    b.Box({hl - 0.02f, 0.9f * h, -hw + 0.3f}, {hl + 0.015f, 0.96f * h, hw - 0.3f},
          Paint::Of(Swatch::Lamp));
    b.Box({-2.0f, h, -0.8f}, {1.0f, h + 0.25f, 0.8f}, Paint::Of(Swatch::Trim));
    Wheel(b, hl - 2.2f, 0.5f, hw - 0.03f, 0.5f, 0.3f);
    Wheel(b, -hl + 2.6f, 0.5f, hw - 0.03f, 0.5f, 0.3f);
    return b.Take();
}

// Stacks one ring of walls per storey, then adds the roof and floor that the rings lack. The width
// is a whole number of bays, and at least one bay and one floor are built.
engine::MeshData BuildingFront(const BuildingFrontParams& p) {
    MeshBuilder b;
    const float width = static_cast<float>(std::max(p.bays, 1)) * p.bayWidth;
    const Paint wall = Paint::Flat(band::kWall);
    // Holds the boundaries between storeys, one more than there are floors. Three floors with a 4
    // m shop and 3 m storeys above give 0, 4, 7 and 10.
    std::vector<float> levels{0.0f};
    for (int f = 0; f < std::max(p.floors, 1); ++f)
        levels.push_back(levels.back() + (f == 0 && p.shopFront ? p.shopHeight : p.floorHeight));
    for (std::size_t f = 0; f + 1 < levels.size(); ++f) {
        // Only the ground floor can be a shop; the test must match the one that chose its height
        // above.
        const Band front = f == 0 && p.shopFront ? band::kShopBay : band::kWindowBay;
        Storey(b, width, p.depth, levels[f], levels[f + 1], Paint::Banded(front, p.bayWidth), wall);
    }
    const float top = levels.back();
    b.Face({{0, top, 0}, {0, top, p.depth}, {width, top, p.depth}, {width, top, 0}}, wall);
    b.Face({{0, 0, 0}, {width, 0, 0}, {width, 0, p.depth}, {0, 0, p.depth}}, wall);
    // Straddles the roof's edge and adds 0.35 m to the building's height. It overhangs the front
    // and sides but ends flush at the back.
    if (p.cornice)
        b.Box({-0.15f, top - 0.05f, -0.25f}, {width + 0.15f, top + 0.35f, p.depth}, wall);
    // The ledge marks the line between shop and upper floors. With a single storey that line would
    // be the roof's edge, so it is left out.
    if (p.shopFront && levels.size() > 2) {
        const float y = levels[1];
        b.Box({-0.05f, y - 0.12f, -0.15f}, {width + 0.05f, y + 0.08f, 0.5f}, wall);
    }
    return b.Take();
}

engine::MeshData ShopFront(const ShopFrontParams& p) {
    MeshBuilder b;
    const float width = static_cast<float>(std::max(p.bays, 1)) * p.bayWidth, h = p.height;
    const Paint wall = Paint::Flat(band::kWall);
    // The shop bays go on one face only; the other five are plain wall.
    b.Box({0.0f, 0.0f, 0.0f}, {width, h, 0.3f},
          {Paint::Banded(band::kShopBay, p.bayWidth), wall, wall, wall, wall, wall});
    // Zero or a negative value leaves the awning out.
    if (p.awning > 0) {
        const Paint stripes = Paint::Banded(band::kAwning, kAwningStripesMetres);
        // A slanted slab from the wall out over the pavement (corners: bit 0 +x, 1 up, 2 back).
        const float a = p.awning;
        std::array<Vector3, 8> c;
        for (int i = 0; i < 8; ++i) {
            const bool right = i & 1, upper = i & 2, back = i & 4;
            // The slab is 8 cm thick and falls 0.55 m from the wall to its outer edge. For a 3 m
            // front the top goes from 3 down to 2.45.
            const float y = back ? (upper ? h : h - 0.08f) : (upper ? h - 0.55f : h - 0.63f);
            c[static_cast<std::size_t>(i)] = {right ? width : 0.0f, y, back ? 0.0f : -a};
        }
        b.Block(c, BoxPaints::All(stripes));
        // The valance hangs 0.3 m from the slab's outer edge, which it covers from h - 0.63 to h -
        // 0.55.
        b.Box({0.0f, h - 0.85f, -a - 0.02f}, {width, h - 0.55f, -a + 0.02f}, stripes);
    }
    return b.Take();
}

// The back lies on z = 0, the plane of a shop front's face, and the sign grows towards the viewer.
// Passing the length as the band's repeat ties the lettering to the sign's size.
engine::MeshData ShopSign(const ShopSignParams& p) {
    MeshBuilder b;
    b.Box({0.0f, 0.0f, -p.depth}, {p.length, p.height, 0.0f}, Paint::Banded(band::kSign, p.length));
    return b.Take();
}

}  // namespace zandrel::meshkit
