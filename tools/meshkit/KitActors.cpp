/*
 * Builds the meshes of the actors, crates and pickups from boxes, tubes, ellipsoids and
 * eight-cornered blocks. Each public function fills a MeshBuilder of its own and hands the result
 * over with Take, so no state passes between calls. The actors are written at one fixed size under
 * a pushed scale, while the pickups work their measures out from their parameters. The menu crates
 * and shipments share Planks and CrateBox, and take their colours from PanelOf and FrameOf. A
 * pushed transform applies until its Pop, so the two must stay paired.
 */
#include "tools/meshkit/KitActors.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::meshkit {

using engine::Vector3;

namespace {

const Paint kDark = Paint::Of(Swatch::DarkMetal);

// A solid tapering from a bottom rectangle to a top one (both centred at x, z).
void Tapered(MeshBuilder& b, const Vector3& bottomCentre, float bottomHalfX, float bottomHalfZ,
             const Vector3& topCentre, float topHalfX, float topHalfZ, const Paint& paint) {
    // The bits of the index pick the corner: 1 is +x, 2 is the top, 4 is +z. Corner 5 is thus
    // right, bottom, +z. The bird's wings and the helicopter's fin fill their blocks in this same
    // order.
    std::array<Vector3, 8> c;
    for (int i = 0; i < 8; ++i) {
        const bool right = i & 1, upper = i & 2, back = i & 4;
        const Vector3& centre = upper ? topCentre : bottomCentre;
        const float hx = upper ? topHalfX : bottomHalfX, hz = upper ? topHalfZ : bottomHalfZ;
        c[static_cast<std::size_t>(i)] = centre + Vector3(right ? hx : -hx, 0.0f, back ? hz : -hz);
    }
    b.Block(c, BoxPaints::All(paint));
}

engine::Matrix4 Scaled(float s) {
    return glm::scale(engine::Matrix4(1.0f), Vector3(s));
}

// 5 x 7 glyphs of the pickup letters, rows from the top.
// clang-format off
struct Glyph { char letter; std::array<const char*, 7> rows; };
// LetterTile reads seven rows of five columns from each glyph, so every row string needs five
// characters; '#' is a filled cell.
constexpr Glyph kGlyphs[] = {
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
};
// clang-format on

}  // namespace

// The measures below are for a height of 1.75, where the top of the head lies (1.63 + 0.12); the
// hair rises 0.02 above it. A height of 3.5 doubles everything.
engine::MeshData Person(const PersonParams& p) {
    MeshBuilder b;
    b.Push(Scaled(p.height / 1.75f));
    const Paint shirt = Paint::Of(Swatch::Cloth), trousers = Paint::Of(Swatch::ClothAlt);
    const Paint skin = Paint::Of(Swatch::Skin);
    // One pass per side, with `s` mirroring x: shoe, leg, sleeve and hand.
    for (const float s : {-1.0f, 1.0f}) {
        // The shoe reaches further to +z (0.16) than to -z (0.07), which makes the toes point the
        // way the figure faces.
        b.Box({s * 0.1f - 0.06f, 0.0f, -0.07f}, {s * 0.1f + 0.06f, 0.08f, 0.16f},
              Paint::Of(Swatch::Rubber));
        // The leg starts on top of the shoe and ends at 0.92, inside the torso that begins at
        // 0.88, so no gap shows at the waist.
        Tapered(b, {s * 0.095f, 0.08f, 0.0f}, 0.05f, 0.06f, {s * 0.095f, 0.92f, 0.0f}, 0.08f, 0.09f,
                trousers);
        Tapered(b, {s * 0.28f, 0.84f, 0.0f}, 0.04f, 0.045f, {s * 0.255f, 1.44f, 0.0f}, 0.05f, 0.06f,
                shirt);
        // The hand runs up to 0.85, just into the sleeve that ends at 0.84.
        b.Box({s * 0.28f - 0.035f, 0.74f, -0.04f}, {s * 0.28f + 0.035f, 0.85f, 0.04f}, skin);
    }
    Tapered(b, {0.0f, 0.88f, 0.0f}, 0.18f, 0.1f, {0.0f, 1.47f, 0.0f}, 0.22f, 0.12f, shirt);
    b.Box({-0.05f, 1.46f, -0.045f}, {0.05f, 1.53f, 0.045f}, skin);
    b.Ellipsoid({0.0f, 1.63f, 0.01f}, {0.1f, 0.12f, 0.11f}, 5, 8, skin);
    // Set higher and further back than the head: the hair ends at z 0.095 in front, the head at
    // 0.12, so the face stays uncovered while the crown and the back are covered.
    b.Ellipsoid({0.0f, 1.68f, -0.02f}, {0.105f, 0.09f, 0.115f}, 4, 8, Paint::Of(Swatch::Hair));
    b.Pop();
    return b.Take();
}

// Written for a length of 0.4, which gives scale 1.
engine::MeshData Bird(const BirdParams& p) {
    MeshBuilder b;
    b.Push(Scaled(p.length / 0.4f));
    const Paint feather = Paint::Of(Swatch::Feather);
    b.Ellipsoid({0.0f, 0.12f, 0.0f}, {0.075f, 0.075f, 0.15f}, 4, 8, feather);
    b.Ellipsoid({0.0f, 0.19f, 0.14f}, {0.05f, 0.05f, 0.055f}, 4, 6, feather);
    b.Push(Vector3(0.0f, 0.19f, 0.185f), Vector3(90.0f, 0.0f, 0.0f));  // its +y turned to +z
    // Under the turn the height of 0.055 runs forward, from z 0.185 to a point at 0.24. The Pop
    // that follows keeps the wings and the tail out of that turn.
    b.Frustum({0.0f, 0.0f, 0.0f}, 0.017f, 0.0f, 0.055f, 6, Paint::Of(Swatch::Beak));
    b.Pop();
    for (const float s : {-1.0f, 1.0f}) {
        // Spread wing: wide at the body, narrow and a little raised at the tip.
        std::array<Vector3, 8> c;
        for (int i = 0; i < 8; ++i) {
            // On the left wing the test is flipped so that bit 1 still means the larger x: corner
            // 0 is the tip at -0.3 and corner 1 the root at -0.05. Both wings thus keep the corner
            // order that Tapered uses.
            const bool out = (i & 1) != (s < 0), upper = i & 2, back = i & 4;
            const float x = out ? s * 0.3f : s * 0.05f;
            const float y = (out ? 0.175f : 0.13f) + (upper ? 0.015f : 0.0f);
            const float z = out ? (back ? 0.04f : -0.03f) : (back ? 0.08f : -0.07f);
            c[static_cast<std::size_t>(i)] = {x, y, z};
        }
        b.Block(c, BoxPaints::All(feather));
    }
    // Both rectangles are the same size, so this tail is a flat slab. It runs from z -0.26 to
    // -0.12 and enters the body, which ends at -0.15.
    Tapered(b, {0.0f, 0.1f, -0.19f}, 0.035f, 0.07f, {0.0f, 0.118f, -0.19f}, 0.035f, 0.07f, feather);
    b.Pop();
    return b.Take();
}

// Written for a length of 9: the nose at z 3.1 and the tail rotor at -5.85 lie 8.95 apart. The
// main rotor reaches past the nose, to z 5.5, and is not part of that length.
engine::MeshData Helicopter(const HelicopterParams& p) {
    MeshBuilder b;
    b.Push(Scaled(p.length / 9.0f));
    const Paint body = Paint::Of(Swatch::PaintAlt);
    b.Ellipsoid({0.0f, 1.5f, 1.2f}, {0.9f, 0.95f, 1.9f}, 5, 10, body);
    // Narrower than the hull but reaching z 3.15 against its 3.1, so the glass comes through only
    // towards the nose.
    b.Ellipsoid({0.0f, 1.62f, 2.05f}, {0.76f, 0.72f, 1.1f}, 4, 10, Paint::Of(Swatch::Glass));
    b.Box({-0.45f, 2.1f, -0.4f}, {0.45f, 2.4f, 1.4f}, body);
    b.Tube({0.0f, 1.75f, -0.3f}, {0.0f, 1.95f, -5.2f}, 0.22f, 8, body);
    std::array<Vector3, 8> fin;
    for (int i = 0; i < 8; ++i) {
        const bool right = i & 1, upper = i & 2, back = i & 4;
        // The top edge is shifted 0.15 towards the tail against the bottom one, which gives the
        // fin its sweep.
        fin[static_cast<std::size_t>(i)] = {
            right ? 0.04f : -0.04f, upper ? 3.0f : 1.8f,
            upper ? (back ? -4.95f : -5.6f) : (back ? -4.8f : -5.45f)};
    }
    b.Block(fin, BoxPaints::All(body));
    b.Box({-0.7f, 1.85f, -4.6f}, {0.7f, 1.95f, -4.2f}, body);
    // Two crossed blades, each 1.2 long, around one centre at y 2.6, z -5.25. Their x of 0.12
    // keeps them clear of the fin, whose side is at 0.04.
    b.Bar({0.12f, 2.0f, -5.25f}, {0.12f, 3.2f, -5.25f}, 0.1f, 0.03f, kDark);
    b.Bar({0.12f, 2.6f, -5.85f}, {0.12f, 2.6f, -4.65f}, 0.1f, 0.03f, kDark);
    b.Tube({0.0f, 2.35f, 1.0f}, {0.0f, 2.8f, 1.0f}, 0.1f, 6, kDark);
    // The two main blades cross on top of the mast, at z 1; each reaches 4.5 to either side of it.
    b.Bar({-4.5f, 2.8f, 1.0f}, {4.5f, 2.8f, 1.0f}, 0.3f, 0.04f, kDark);
    b.Bar({0.0f, 2.8f, -3.5f}, {0.0f, 2.8f, 5.5f}, 0.3f, 0.04f, kDark);
    for (const float s : {-1.0f, 1.0f}) {
        // The skid's centre is at 0.06 and its radius 0.05, so its underside is just above the
        // ground. The two struts lean inwards to meet the hull.
        b.Tube({s * 0.8f, 0.06f, -0.8f}, {s * 0.8f, 0.06f, 2.6f}, 0.05f, 6, kDark);
        b.Bar({s * 0.8f, 0.06f, 0.0f}, {s * 0.5f, 0.75f, 0.2f}, 0.06f, 0.06f, kDark);
        b.Bar({s * 0.8f, 0.06f, 1.8f}, {s * 0.5f, 0.75f, 1.8f}, 0.06f, 0.06f, kDark);
    }
    b.Pop();
    return b.Take();
}

engine::MeshData Crate(const CrateParams& p) {
    MeshBuilder b;
    // Half the size, the thickness of an edge bar, and how far the bars reach along their length.
    // Size 0.8 gives 0.4, 0.08 and 0.412, so the bar ends stand 0.012 past the sides.
    const float h = p.size / 2, t = p.size * 0.1f, e = h + t * 0.15f;
    const Swatch panel = p.rarity == CrateRarity::Epic   ? Swatch::CrateEpic
                         : p.rarity == CrateRarity::Rare ? Swatch::CrateRare
                                                         : Swatch::CrateCommon;
    // A common crate gets dark metal here, whereas FrameOf gives the menu crates plain metal; a
    // change to one does not reach the other.
    const Swatch frame = p.rarity == CrateRarity::Epic   ? Swatch::Gold
                         : p.rarity == CrateRarity::Rare ? Swatch::Trim
                                                         : Swatch::DarkMetal;
    b.Box(Vector3(-h * 0.94f), Vector3(h * 0.94f), Paint::Of(panel));
    const Paint edge = Paint::Of(frame);
    for (const float a : {-1.0f, 1.0f}) {
        for (const float c : {-1.0f, 1.0f}) {
            // Centre lines of the bars. For size 0.8 they lie at 0.36 either way, so a bar fills
            // 0.32 to 0.4, while the panel box stops at 0.376 and looks sunken. Four passes of
            // three bars make the twelve edges.
            const float u = a * (h - t / 2), w = c * (h - t / 2);
            b.Box({-e, u - t / 2, w - t / 2}, {e, u + t / 2, w + t / 2}, edge);  // along x
            b.Box({u - t / 2, -e, w - t / 2}, {u + t / 2, e, w + t / 2}, edge);  // along y
            b.Box({u - t / 2, w - t / 2, -e}, {u + t / 2, w + t / 2, e}, edge);  // along z
        }
    }
    // A diamond on the front and the back.
    b.Push(Vector3(0.0f), Vector3(0.0f, 0.0f, 45.0f));
    // One box through the whole crate makes both diamonds. At size 0.8 it ends at z 0.42, just
    // beyond the bar ends at 0.412, so the frame does not cover it.
    const float d = p.size * 0.16f;
    b.Box({-d, -d, -h - 0.02f}, {d, d, h + 0.02f}, edge);
    b.Pop();
    return b.Take();
}

namespace {

Swatch PanelOf(CrateRarity r) {
    return r == CrateRarity::Epic   ? Swatch::CrateEpic
           : r == CrateRarity::Rare ? Swatch::CrateRare
                                    : Swatch::CrateCommon;
}

Swatch FrameOf(CrateRarity r) {
    return r == CrateRarity::Epic   ? Swatch::Gold
           : r == CrateRarity::Rare ? Swatch::Trim
                                    : Swatch::Metal;
}

// Planks across a face of the box lo..hi: `boards` boards along y with dark
// gaps between them, standing `proud` out of the face on the side `normal`.
void Planks(MeshBuilder& b, const Vector3& lo, const Vector3& hi, const Vector3& normal, int boards,
            float proud, Swatch wood) {
    const float gap = 0.025f;
    // Each board gives up half a gap at either end. On the shipment door, 0.72 high with three
    // boards, the step is 0.24 and a board 0.215 tall.
    const float step = (hi.y - lo.y) / static_cast<float>(boards);
    for (int i = 0; i < boards; ++i) {
        Vector3 a{lo.x, lo.y + step * static_cast<float>(i) + gap / 2, lo.z};
        Vector3 c{hi.x, lo.y + step * static_cast<float>(i + 1) - gap / 2, hi.z};
        // Only the side that `normal` points to is moved. CrateBox passes faces with no depth, so
        // `proud` becomes the whole thickness of the board there. A normal along y moves nothing.
        if (normal.x != 0) (normal.x > 0 ? c.x : a.x) += normal.x * proud;
        if (normal.z != 0) (normal.z > 0 ? c.z : a.z) += normal.z * proud;
        b.Box(a, c, Paint::Of(wood));
    }
}

// One crate: a dark core, planks on its four sides, corner posts and rims,
// the emblem on its front (-z, the side the shop's camera sees); `front`
// false leaves the front planks and the emblem off.
void CrateBox(MeshBuilder& b, const Vector3& lo, const Vector3& hi, CrateRarity r, bool front) {
    const Swatch wood = PanelOf(r);
    const Paint frame = Paint::Of(FrameOf(r));
    const float t = 0.09f, p = 0.03f;
    // Drawn in by the plank depth, so that the boards end flush with lo..hi and the core shows
    // dark through their gaps.
    b.Box(lo + Vector3(p), hi - Vector3(p), Paint::Of(Swatch::DarkMetal));
    // The planks keep clear of the posts and rims, which take the outer 0.09 of each face.
    const Vector3 in0 = lo + Vector3(t, t, t), in1 = hi - Vector3(t, t, t);
    if (front)
        Planks(b, {in0.x, in0.y, lo.z + p}, {in1.x, in1.y, lo.z + p}, {0, 0, -1}, 3, p, wood);
    Planks(b, {in0.x, in0.y, hi.z - p}, {in1.x, in1.y, hi.z - p}, {0, 0, 1}, 3, p, wood);
    Planks(b, {lo.x + p, in0.y, in0.z}, {lo.x + p, in1.y, in1.z}, {-1, 0, 0}, 3, p, wood);
    Planks(b, {hi.x - p, in0.y, in0.z}, {hi.x - p, in1.y, in1.z}, {1, 0, 0}, 3, p, wood);
    for (const float x : {lo.x, hi.x - t})
        for (const float z : {lo.z, hi.z - t})
            b.Box({x, lo.y, z}, {x + t, hi.y, z + t}, frame);  // corner posts
    for (const float y : {lo.y, hi.y - t}) {
        b.Box({lo.x, y, lo.z}, {hi.x, y + t, lo.z + t}, frame);
        b.Box({lo.x, y, hi.z - t}, {hi.x, y + t, hi.z}, frame);
        b.Box({lo.x, y, lo.z}, {lo.x + t, y + t, hi.z}, frame);
        b.Box({hi.x - t, y, lo.z}, {hi.x, y + t, hi.z}, frame);
    }
    if (!front) return;
    // The emblem: a gold diamond with a darker heart.
    const Vector3 mid = (lo + hi) * 0.5f;
    // The smaller side sets the emblem's size: a front of 1.2 by 0.8 gives a half width of 0.112.
    const float d = std::min(hi.x - lo.x, hi.y - lo.y) * 0.14f;
    b.Push({mid.x, mid.y, lo.z}, {0.0f, 0.0f, 45.0f});
    b.Box({-d, -d, -p * 2.2f}, {d, d, 0.0f}, Paint::Of(Swatch::Gold));
    // The heart stands out 0.078 against the diamond's 0.066, so the two faces never lie in one
    // plane.
    b.Box({-d * 0.55f, -d * 0.55f, -p * 2.6f}, {d * 0.55f, d * 0.55f, -p},
          Paint::Of(Swatch::GoldDark));
    b.Pop();
}

}  // namespace

engine::MeshData MenuCrateBody(CrateRarity rarity) {
    MeshBuilder b;
    CrateBox(b, {-0.6f, 0.0f, -0.6f}, {0.6f, 0.8f, 0.6f}, rarity, true);
    return b.Take();
}

engine::MeshData MenuCrateLid(CrateRarity rarity) {
    MeshBuilder b;
    // Half the width is 0.625 against the body's 0.6, an overhang of 0.025 on each side. The lid
    // is centred, so resting on the body's top at 0.8 its origin is at y 0.88.
    const float h = 0.625f, y = 0.08f, t = 0.09f;
    const Paint frame = Paint::Of(FrameOf(rarity));
    // The core's top stays at 0.032, below the boards at 0.08, so the gaps between them read as
    // dark lines.
    b.Box({-h + 0.02f, -y, -h + 0.02f}, {h - 0.02f, y * 0.4f, h - 0.02f},
          Paint::Of(Swatch::DarkMetal));
    // Boards across the top, front to back.
    const int boards = 4;
    // The width between the side rims is 1.07, so a step is 0.2675; less 0.012 at each edge, a
    // board is 0.2435 wide.
    const float step = (2 * h - 2 * t) / boards;
    for (int i = 0; i < boards; ++i) {
        const float x0 = -h + t + step * static_cast<float>(i) + 0.012f;
        b.Box({x0, -y, -h + t}, {x0 + step - 0.024f, y, h - t}, Paint::Of(PanelOf(rarity)));
    }
    b.Box({-h, -y, -h}, {h, y, -h + t}, frame);
    b.Box({-h, -y, h - t}, {h, y, h}, frame);
    // The side rims fit between the front and back ones, which take the full width, so the corners
    // do not overlap.
    b.Box({-h, -y, -h + t}, {-h + t, y, h - t}, frame);
    b.Box({h - t, -y, -h + t}, {h, y, h - t}, frame);
    return b.Take();
}

engine::MeshData ShipmentStack(CrateRarity rarity) {
    MeshBuilder b;
    // A gap of 0.04 parts the lower crates, and the upper one starts 0.02 above their tops at 0.9.
    // Only the upper one gets its front planks and emblem.
    CrateBox(b, {-1.2f, 0.0f, -0.8f}, {-0.02f, 0.9f, 0.8f}, rarity, false);
    CrateBox(b, {0.02f, 0.0f, -0.8f}, {1.2f, 0.9f, 0.8f}, rarity, false);
    CrateBox(b, {-0.6f, 0.92f, -0.7f}, {0.6f, 1.8f, 0.7f}, rarity, true);
    return b.Take();
}

engine::MeshData ShipmentDoor(CrateRarity rarity) {
    MeshBuilder b;
    // The door runs from the hinge at x 0 to 1.16, a little less than the 1.18 of the crate it
    // closes, and is centred on y. Turning it about its own y axis therefore swings it on its
    // edge.
    const float w = 1.16f, h = 0.45f, t = 0.09f;
    // This slab already has a depth of 0.03, and `proud` adds as much again: the boards reach z
    // -0.06, 0.01 in front of the frame.
    Planks(b, {t, -h + t, -0.03f}, {w - t, h - t, 0.0f}, {0, 0, -1}, 3, 0.03f, PanelOf(rarity));
    const Paint frame = Paint::Of(FrameOf(rarity));
    b.Box({0.0f, -h, -0.05f}, {w, -h + t, 0.02f}, frame);
    b.Box({0.0f, h - t, -0.05f}, {w, h, 0.02f}, frame);
    b.Box({0.0f, -h + t, -0.05f}, {t, h - t, 0.02f}, frame);
    b.Box({w - t, -h + t, -0.05f}, {w, h - t, 0.02f}, frame);
    return b.Take();
}

engine::MeshData Coin(const CoinParams& p) {
    MeshBuilder b;
    const float t = p.thickness / 2;
    b.Tube({0.0f, 0.0f, -t}, {0.0f, 0.0f, t}, p.radius, p.segments, Paint::Of(Swatch::GoldDark));
    // A second disc through the first stands 0.012 out of both faces and leaves the darker one as
    // a rim. The default coin is thus 0.104 thick in the middle.
    b.Tube({0.0f, 0.0f, -t - 0.012f}, {0.0f, 0.0f, t + 0.012f}, p.radius * 0.78f, p.segments,
           Paint::Of(Swatch::Gold));
    return b.Take();
}

engine::MeshData DrinkCan(const DrinkCanParams& p) {
    MeshBuilder b;
    const float r = p.radius, h = p.height / 2;
    const Paint trim = Paint::Of(Swatch::CanTrim);
    // Foot, wall and shoulder are stacked from -h to h, each starting where the last one ends. The
    // foot's 0.03 and the shoulder's 0.04 are fixed, so the height has to be more than 0.07 to
    // leave a wall.
    b.Frustum({0.0f, -h, 0.0f}, r * 0.8f, r, 0.03f, 12, trim);
    b.Tube({0.0f, -h + 0.03f, 0.0f}, {0.0f, h - 0.04f, 0.0f}, r, 12, Paint::Of(Swatch::CanBody));
    // The band is one hundredth wider than the wall, which keeps it from lying in the same
    // surface.
    b.Tube({0.0f, -0.04f, 0.0f}, {0.0f, 0.04f, 0.0f}, r * 1.01f, 12, trim);
    b.Frustum({0.0f, h - 0.04f, 0.0f}, r, r * 0.82f, 0.04f, 12, trim);
    b.Box({-0.03f, h, -0.05f}, {0.03f, h + 0.008f, 0.03f}, Paint::Of(Swatch::Metal));
    return b.Take();
}

engine::MeshData LetterTile(const LetterTileParams& p) {
    MeshBuilder b;
    const float h = p.size / 2, t = p.thickness / 2;
    b.Box({-h, -h, -t}, {h, h, t}, Paint::Of(Swatch::LetterPlate));
    // std::toupper needs a value that fits an unsigned char, hence the inner cast. Lower-case
    // letters find their glyph too.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p.letter)));
    const auto* glyph = std::find_if(std::begin(kGlyphs), std::end(kGlyphs),
                                     [&](const Glyph& g) { return g.letter == letter; });
    if (glyph == std::end(kGlyphs)) return b.Take();
    // The letter is 0.72 of the plate high and centred. A plate of 0.8 gives cells of about 0.082,
    // with the left edge at -0.206 and the top at 0.288.
    const float cell = p.size * 0.72f / 7.0f, left = -2.5f * cell, top = 3.5f * cell;
    const Paint face = Paint::Of(Swatch::LetterFace);
    for (int row = 0; row < 7; ++row) {
        const char* line = glyph->rows[static_cast<std::size_t>(row)];
        // The loop has no step of its own, because a filled run moves `col` on to its end.
        for (int col = 0; col < 5;) {
            if (line[col] != '#') {
                ++col;
                continue;
            }
            // Neighbouring filled cells become one box: "#####" gives a single bar, and "#..#."
            // gives two boxes.
            int end = col;
            while (end < 5 && line[end] == '#')
                ++end;
            const float y1 = top - cell * static_cast<float>(row);
            // The strokes go right through the plate and stand 0.03 out on both sides, so the two
            // faces show mirror images of each other.
            b.Box({left + cell * static_cast<float>(col), y1 - cell, -t - 0.03f},
                  {left + cell * static_cast<float>(end), y1, t + 0.03f}, face);
            col = end;
        }
    }
    return b.Take();
}

}  // namespace zandrel::meshkit
