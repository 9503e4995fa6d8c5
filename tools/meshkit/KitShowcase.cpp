// Input: the kit's catalog and the layer palettes. Output: template text.
// Each row of a strip packs its shapes along x by their bounds with a gap
// and is centred on the strip; the ground is tiled under the whole strip
// and facades repeat to fill it. A layer's scene shows its strip twice,
// one view over the other: the whole strip from afar, and the run's view
// of the skater standing on the line.
#include "tools/meshkit/KitShowcase.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <vector>

#include "tools/meshkit/KitCatalog.h"

namespace zandrel::meshkit {

using engine::Vector3;

namespace {

constexpr float kGap = 1.5f;                    // metres between shapes in a row
constexpr float kPad = 16.0f;                   // metres of ground and facade beyond the rows' ends
constexpr const char* kSkaterNextTo = "Ledge";  // the skater stands in front of it

// The corners start inside out, so the first point replaces both. A mesh needs at least one
// vertex, or width() stays hugely negative.
struct Bounds {
    Vector3 lo{1e30f}, hi{-1e30f};
    float width() const { return hi.x - lo.x; }
};

Bounds BoundsOf(const engine::MeshData& mesh) {
    Bounds b;
    for (const Vector3& p : mesh.positions) {
        b.lo = glm::min(b.lo, p);
        b.hi = glm::max(b.hi, p);
    }
    return b;
}

// Two hex digits per channel, padded with zeros: (255, 128, 0) becomes #FF8000.
std::string Colour(Rgb c) {
    return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

// The g format drops trailing zeros, so (0, 2.4, -9.5) is written as 0,2.4,-9.5.
std::string Vec(const Vector3& v) {
    return fmt::format("{:g},{:g},{:g}", v.x, v.y, v.z);
}

// Where a layer's rows stand (z, y) and what they stand on.
struct Layout {
    // Mind the order within the vector: its x holds the row's z, and its y holds the row's height.
    std::map<Shelf, engine::Vector2> rows;
    struct Piece {
        const char* mesh;
        Vector3 at;  // x is where tiling starts from; tiled pieces cover the strip
        bool tiled;
    };
    std::vector<Piece> ground;
    float farStep = 40.0f;  // depth between skylines
};

// clang-format off
Layout LayoutOf(Layer layer) {
    // PlanStrip looks rows up with at(), which throws on a missing key. A layer therefore needs an
    // entry for Ride, Item, Prop and Vehicle even when it has no such shapes, and for any other
    // shelf its meshes use.
    Layout l;
    switch (layer) {
        case Layer::Streets:
            // Props and facades stand 0.15 m above the ridden line, and the flying row hangs at 7
            // m.
            l.rows = {{Shelf::Ride, {0, 0}},        {Shelf::Item, {-5, 0}},  {Shelf::Prop, {4, 0.15f}},
                      {Shelf::Vehicle, {9, 0}},     {Shelf::Air, {6, 7}},    {Shelf::Backdrop, {13.5f, 0.15f}},
                      {Shelf::Far, {80, 0}}};
            l.ground = {{"Sidewalk", {0, 0, -6}, true}, {"Road", {0, 0, -1}, true},
                        {"Sidewalk", {0, 0, 4}, true},  {"Road", {0, 0, 9}, true},
                        {"Sidewalk", {0, 0, 14}, true}};
            break;
        case Layer::Subways:
            // The vehicle row shares z = 7.5 and y = -1 with the Tracks piece below, so the two
            // must move together.
            l.rows = {{Shelf::Ride, {0, 0}},          {Shelf::Item, {-5, 0}},  {Shelf::Prop, {2.8f, 0}},
                      {Shelf::Vehicle, {7.5f, -1}},   {Shelf::Air, {1, 3.2f}}, {Shelf::Backdrop, {10.5f, -1.45f}},
                      {Shelf::Far, {80, 0}}};
            l.ground = {{"Platform", {0, 0, -6}, true}, {"Platform", {0, 0, -3}, true},
                        {"Platform", {0, 0, 0}, true},  {"Platform", {0, 0, 3}, true},
                        {"PlatformEdge", {0, 0, 4}, true}, {"Tracks", {0, -1, 7.5f}, true}};
            break;
        case Layer::Rooftops:
            // Vehicles sit at z = 9 and y = 1.5, on the second, raised Roof piece. The backdrop
            // and skyline start 12 m down, so they rise from below the roof's level.
            l.rows = {{Shelf::Ride, {0, 0}},        {Shelf::Item, {-3, 0}},  {Shelf::Prop, {2.5f, 0}},
                      {Shelf::Vehicle, {9, 1.5f}},  {Shelf::Air, {5, 8}},    {Shelf::Backdrop, {20, -12}},
                      {Shelf::Far, {45, -12}}};
            l.ground = {{"Roof", {0, 0, 0}, true}, {"Roof", {0, 1.5f, 9}, true},
                        {"BuildingFrontPlain", {0, -15.35f, -4}, true}};
            break;
        case Layer::Count:
            break;
    }
    return l;
}
// clang-format on

const char* ShelfName(Shelf s) {
    // There is no default case, so compilers can warn when a shelf is added without a name. Ground
    // falls through to the last return.
    switch (s) {
        case Shelf::Ride:
            return "Ride";
        case Shelf::Item:
            return "Items";
        case Shelf::Prop:
            return "Props";
        case Shelf::Vehicle:
            return "Vehicles";
        case Shelf::Backdrop:
            return "Backdrop";
        case Shelf::Far:
            return "Far";
        case Shelf::Air:
            return "Air";
        case Shelf::Ground:
            break;
    }
    return "Ground";
}

// One shape set down in a strip.
struct Placement {
    // This is the object's name in the scene, which may carry a number; the model is found through
    // mesh->name instead.
    std::string name;
    // Borrowed from the catalog, which must outlive the plan.
    const KitMesh* mesh;
    Vector3 at;
    Rgb tint;
};

// Everything a layer's strip holds, in groups, and how long its rows run.
struct Plan {
    // The order here is the order in the scene text: ground first, then the shelves in the
    // sequence of their enum values, as the map yields them.
    std::vector<std::pair<std::string, std::vector<Placement>>> groups;
    float length = 0;
    Vector3 skater{0.0f};
};

// Measures a layer's meshes, derives the strip's length from its longest main row, and only then
// places anything, since ground, backdrop and centring all depend on that length. Positions are
// local to the strip, which runs from x = 0 to length.
Plan PlanStrip(Layer layer) {
    const LayerPalette& palette = PaletteOf(layer);
    const Layout layout = LayoutOf(layer);
    std::map<Shelf, std::vector<std::pair<const KitMesh*, Bounds>>> rows;
    for (const KitMesh& m : KitMeshes()) {
        // Ground shapes are left out here because the layout lists them by name and they are tiled
        // separately.
        if ((m.layers & MaskOf(layer)) && m.shelf != Shelf::Ground)
            rows[m.shelf].emplace_back(&m, BoundsOf(m.build()));
    }
    // Adds a gap after each shape and takes the last one off again: widths 2 and 3 give 2 + 1.5 +
    // 3 = 6.5. An empty row would come to -1.5, hence the clamp to zero.
    auto rowLength = [](const std::vector<std::pair<const KitMesh*, Bounds>>& row) {
        float length = 0;
        for (const auto& entry : row)
            length += entry.second.width() + kGap;
        return std::max(length - kGap, 0.0f);
    };
    Plan plan;
    // Only these rows set the length: the backdrop is repeated to fit it, while flying and far
    // shapes are centred on it and may stick out. The brackets also create an empty row for a
    // shelf without shapes, which later becomes an empty group.
    for (const Shelf s : {Shelf::Ride, Shelf::Item, Shelf::Prop, Shelf::Vehicle})
        plan.length = std::max(plan.length, rowLength(rows[s]));
    // Mid-strip is the fallback; placing the ledge below overrides it.
    plan.skater = {plan.length / 2, 0.0f, -1.5f};

    std::vector<Placement> ground;
    // Counts across all ground pieces, not per mesh, so the numbered names stay unique and facade
    // colours keep cycling from one piece to the next.
    int n = 0;
    for (const Layout::Piece& g : layout.ground) {
        // The result is used straight away, so each mesh named in LayoutOf has to exist in the
        // catalog.
        const KitMesh* m = FindKitMesh(g.mesh);
        const Bounds b = BoundsOf(m->build());
        const bool facade = m->surface == Surface::Windows && !m->palette;
        // Tiles from 16 m before the strip until 16 m past its end is covered; the last tile may
        // overrun. For a 20 m strip and 12 m tiles they start at -16, -4, 8, 20 and 32. The step
        // must be positive or the loop would not end.
        for (float x = -kPad; x < plan.length + kPad; x += b.width() + (facade ? 0.5f : 0.0f)) {
            const Rgb tint =
                facade ? palette.facades[static_cast<std::size_t>(n) % 4] : TintOf(*m, layer);
            // Subtracting lo.x puts the mesh's left edge at x wherever its origin lies: with lo.x
            // = -0.8, a tile at x = 4 gets position 4.8.
            ground.push_back(
                {fmt::format("{}{}", g.mesh, ++n), m, {x - b.lo.x, g.at.y, g.at.z}, tint});
        }
    }
    plan.groups.emplace_back("Ground", std::move(ground));

    for (auto& [shelf, row] : rows) {
        const engine::Vector2 r = layout.rows.at(shelf);
        std::vector<Placement> placed;
        // Each far shape is centred on the strip and stands one step behind the previous one, for
        // example at z = 80, then 120. A 120 m shape starting at its own origin over a 20 m strip
        // is placed at x = -50.
        if (shelf == Shelf::Far) {
            float z = r.x;
            for (const auto& [m, b] : row) {
                placed.push_back({m->name,
                                  m,
                                  {plan.length / 2 - b.width() / 2 - b.lo.x, r.y, z},
                                  TintOf(*m, layer)});
                z += layout.farStep;
            }
        } else if (shelf == Shelf::Backdrop) {
            std::size_t i = 0;
            // Cycles through the row's meshes until the padded strip is full. The row can't be
            // empty, because a Backdrop entry is only created together with its first mesh. The
            // counter moves in the loop header and x in the body, after the width is known.
            for (float x = -kPad; x < plan.length + kPad; ++i) {
                const auto& [m, b] = row[i % row.size()];
                const Rgb tint = m->surface == Surface::Windows
                                     ? palette.facades[i % palette.facades.size()]
                                     : TintOf(*m, layer);
                placed.push_back(
                    {fmt::format("{}{}", m->name, i + 1), m, {x - b.lo.x, r.y, r.x}, tint});
                x += b.width() + 0.5f;
            }
        } else {
            // Half the spare length goes on each side. A flying row longer than the strip starts
            // at a negative x.
            float x = (plan.length - rowLength(row)) / 2;
            for (const auto& [m, b] : row) {
                // Pickups are centred on their origin: float them a little above the
                // ground; stairs going down stand on it.
                const float lift = b.lo.y >= 0            ? 0.0f
                                   : shelf == Shelf::Item ? 0.4f - b.lo.y
                                                          : -b.lo.y;
                // A pickup reaching 0.3 below its origin is lifted by 0.7, leaving its lowest
                // point 0.4 above the row; any other shape reaching that low is lifted by 0.3 and
                // just touches it.
                placed.push_back({m->name, m, {x - b.lo.x, r.y + lift, r.x}, TintOf(*m, layer)});
                // The string_view makes this compare the text rather than two pointers. The skater
                // goes 30% along the ledge and 1.5 m towards the camera.
                if (std::string_view(m->name) == kSkaterNextTo)
                    plan.skater = {x + b.width() * 0.3f, 0.0f, -1.5f};
                x += b.width() + kGap;
            }
        }
        plan.groups.emplace_back(ShelfName(shelf), std::move(placed));
    }
    return plan;
}

// Collects the scene text line by line. Nesting is expressed by indentation alone, so a line
// belongs to the nearest shallower line above it, and calls must be made in the order the scene
// should read.
class SceneText {
public:
    std::string text;

    void Line(int depth, const std::string& s) { text += std::string(depth * 2, ' ') + s + "\n"; }

    // Adds the render settings, the sky and the sun as siblings at the given depth. The fog lines
    // go one level deeper because they are properties of the settings above them.
    void Environment(int depth, const LayerPalette& p) {
        Line(depth,
             fmt::format("component RenderSettings ambientSkyColor={} ambientEquatorColor={} "
                         "ambientGroundColor={}",
                         Colour(p.ambientSky), Colour(p.ambientEquator), Colour(p.ambientGround)));
        Line(depth + 1, "fog=true");
        Line(depth + 1, "fogColor=" + Colour(p.fog));
        Line(depth + 1, fmt::format("fogStartDistance={:g}", p.fogStart));
        Line(depth + 1, fmt::format("fogEndDistance={:g}", p.fogEnd));
        Line(depth, fmt::format("component Skybox skyColor={} horizonColor={} groundColor={} "
                                "exponent={:g}",
                                Colour(p.skyTop), Colour(p.skyHorizon), Colour(p.skyGround),
                                p.skyExponent));
        Line(depth, fmt::format("object Sun rotation={}", Vec(p.sunRotation)));
        Line(depth + 1, fmt::format("component Light color={} intensity={:g} shadows=soft "
                                    "shadowStrength={:g}",
                                    Colour(p.sun), p.sunIntensity, p.shadowStrength));
    }

    // A camera drawing the screen's rectangle (x, y, width, height in 0..1).
    void Camera(int depth, const std::string& name, const Vector3& at, float pitch, float fov,
                const engine::Vector4& rect, float order, bool main) {
        // Only the main camera gets the tag, so a scene should pass main = true for one camera.
        // Pitch is the only rotation; the cameras look straight along z.
        Line(depth, fmt::format("object {}{} position={} rotation={:g},0,0", name,
                                main ? " tag=MainCamera" : "", Vec(at), pitch));
        Line(depth + 1, fmt::format("component Camera fieldOfView={:g} nearClipPlane=0.3 "
                                    "farClipPlane=500 depth={:g} rect={:g},{:g},{:g},{:g}",
                                    fov, order, rect.x, rect.y, rect.z, rect.w));
    }

    // The origin is written once, on the strip's own object, while the placements below keep their
    // local positions. That lets the overview shift a whole strip without planning it again.
    void Strip(int depth, const std::string& name, const Vector3& origin, Layer layer,
               const Plan& plan) {
        Line(depth, fmt::format("object {} position={}", name, Vec(origin)));
        for (const auto& [group, placements] : plan.groups) {
            Line(depth + 1, "object " + group);
            for (const Placement& p : placements) {
                Line(depth + 2, fmt::format("object {} position={}", p.name, Vec(p.at)));
                // Numbered copies share one model: Sidewalk1 and Sidewalk2 both refer to
                // Models/Kit/Sidewalk. Only the tint can differ between them.
                Line(depth + 3,
                     fmt::format("component MeshRenderer mesh=Models/Kit/{} texture={} "
                                 "color={}",
                                 p.mesh->name, TexturePath(*p.mesh, layer), Colour(p.tint)));
            }
        }
    }
};

}  // namespace

std::string ShowcasePath(Layer layer) {
    return fmt::format("Scenes/Test/Kit{}", PaletteOf(layer).name);
}

std::string ShowcasePath() {
    return "Scenes/Test/Kit";
}

// Both cameras show the same single strip, split across the screen's two halves. The wide one is 9
// m up at z = -40 and its lower edge points 1.5 + 14 = 15.5 degrees down, so it meets y = 0 after
// about 32 m, near z = -7.5.
std::string ShowcaseScene(Layer layer) {
    const LayerPalette& palette = PaletteOf(layer);
    const Plan plan = PlanStrip(layer);
    SceneText scene;
    scene.Line(0, fmt::format("# Generated by tools/generateKit: the kit's {} strip, the whole of",
                              palette.name));
    scene.Line(0, "# it above, the run's view of the skater on the line below.");
    scene.Line(0, fmt::format("object Kit{}", palette.name));
    scene.Environment(1, palette);
    // Its lower edge meets the ground just in front of the strip.
    scene.Camera(1, "Wide", {plan.length / 2, 9.0f, -40.0f}, 1.5f, 28.0f, {0, 0.5f, 1, 0.5f}, 0,
                 false);
    // Placed relative to the skater, so it follows when the ledge moves. It fills the lower half
    // and is the main camera.
    scene.Camera(1, "Close", plan.skater + Vector3(0.0f, 2.4f, -9.5f), 6.0f, 40.0f, {0, 0, 1, 0.5f},
                 1, true);
    scene.Strip(1, "Strip", Vector3(0.0f), layer, plan);
    // Uses the same point as the close camera, so the skater stays in its view.
    scene.Line(1, "template Prefabs/Skater/Skater name=Skater position=" + Vec(plan.skater));
    return scene.text;
}

std::string ShowcaseOverview() {
    SceneText scene;
    scene.Line(0, "# Generated by tools/generateKit: the kit's three strips, rooftops over");
    scene.Line(0, "# streets over subways, under the streets' morning light.");
    scene.Line(0, "object Kit");
    // From this far back the streets' fog would wash everything out.
    LayerPalette clear = kStreets;
    // Changes a local copy, so the streets' own palette and scene keep their fog.
    clear.fogStart = 400.0f;
    clear.fogEnd = 900.0f;
    scene.Environment(1, clear);
    float length = 0;
    std::vector<Plan> plans;
    for (int l = 0; l < static_cast<int>(Layer::Count); ++l) {
        // All strips are planned before any is written, because centring each one needs the
        // longest length.
        plans.push_back(PlanStrip(static_cast<Layer>(l)));
        length = std::max(length, plans.back().length);
    }
    // From 130 m away, a 44 degree view reaches about 52 m above and below its centre at z = 0.
    // That is roughly y = -30 to 74, enough for the strips at -22 and 52.
    scene.Camera(1, "Camera", {length / 2, 22.0f, -130.0f}, 0.0f, 44.0f, {0, 0, 1, 1}, 0, true);
    // Far enough apart that the rooftops' facades and skyline clear the streets' roofs.
    const float heights[] = {0.0f, -22.0f, 52.0f};  // streets, subways, rooftops
    // The heights are indexed by the layer's enum value, so their order must match the enum and a
    // new layer needs an entry of its own.
    for (int l = 0; l < static_cast<int>(Layer::Count); ++l) {
        const auto layer = static_cast<Layer>(l);
        const Plan& plan = plans[static_cast<std::size_t>(l)];
        // Centres shorter strips against the longest: 30 m beside 40 m starts at x = 5.
        scene.Strip(1, PaletteOf(layer).name, {(length - plan.length) / 2, heights[l], 0.0f}, layer,
                    plan);
    }
    return scene.text;
}

}  // namespace zandrel::meshkit
