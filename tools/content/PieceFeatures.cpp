// Input: the row's features that stand on the laid-out ground (kickers,
// rails, ledges, pads, hazards, boosts, breakables, vehicles, wires, ...).
// Output: their colliders and trigger volumes (grind triggers that name
// each other as siblings, bails, boosts, gap pairs that name each other as
// OtherSide), their looks in the piece's mesh groups, and placements of the
// shared props in the piece's container.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/content/ContentNames.h"
#include "tools/content/PieceContext.h"
#include "tools/meshkit/KitRamps.h"
#include "tools/meshkit/KitRooftops.h"
#include "tools/meshkit/KitStreets.h"
#include "tools/meshkit/KitSubways.h"
#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::content::detail {

using engine::Vector3;
using meshkit::Paint;
using meshkit::Swatch;

namespace {

// The bed lies this far below the platform; the subway scenery in PieceDressing.cpp places its
// tracks and walls at the same depth, so the two must change together.
constexpr float kTrackDepth = 1.45f;
constexpr float kTrainHeight = 3.6f;
constexpr float kCarLength = 16.0f;  // one subway car
// From the platform's edge to the train: a kicker's jump from the edge is over the roof by then.
constexpr float kTrainSetBack = 5.0f;

// CTriggerGrind.eGrindSurface
enum Grind { CONCRETE = 0, METAL = 1, ELECTRICWIRE = 2, RUBBERWIRE = 3 };

// Builds a reference list such as "[@Volumes/RailGrind0 @Volumes/RailGrind1]"; no names give "[]",
// which is what a bar with a single trigger gets.
std::string Join(const std::vector<std::string>& refs) {
    std::string out = "[";
    for (std::size_t i = 0; i < refs.size(); ++i)
        out += (i ? " @Volumes/" : "@Volumes/") + refs[i];
    return out + "]";
}

// A grindable bar from (x0, y0) to (x1, y1) in lane z: its collider and the
// trigger volumes along it, each listing the others as siblings.
void Grindable(PieceContext& c, const std::string& base, float x0, float y0, float x1, float y1,
               float z, Grind surface, float thickness = 0.1f) {
    // The length is measured along the slope and the roll turns the bar to match: 8 across and 6
    // up give 10 m at about 36.9 degrees.
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    const float roll = glm::degrees(std::atan2(dy, dx));
    TObject& bar = c.Ride().Child(c.Name(base));
    bar.Tag("grindCollision").Layer(9).At({(x0 + x1) / 2, (y0 + y1) / 2, z});
    if (roll != 0.0f) bar.Turned({0.0f, 0.0f, roll});
    // The "box" mesh is stretched to size by the scale, so len, in metres, becomes the bar's
    // length.
    bar.Scaled({len, thickness, thickness});
    // A square bar: the probes only meet its top, and a round one's triangle
    // mesh took most of a long piece's load.
    bar.Add("MeshCollider").Set("mesh", "box");

    // Triggers are at most 8 m long: a 20 m bar gets three of about 6.7 m. Even a very short bar
    // gets one.
    const int parts = std::max(1, static_cast<int>(std::ceil(len / 8.0f)));
    // All names are taken before any volume is made, because each trigger must list siblings that
    // come after it.
    std::vector<std::string> names;
    for (int i = 0; i < parts; ++i)
        names.push_back(c.Name(base + "Grind"));
    for (int i = 0; i < parts; ++i) {
        // The middle of part i as a share of the bar; three parts sit at 1/6, 1/2 and 5/6.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(parts);
        std::vector<std::string> siblings;
        for (int j = 0; j < parts; ++j) {
            if (j != i) siblings.push_back(names[static_cast<std::size_t>(j)]);
        }
        // The volume is 8 m deep about z 0, while the bar keeps its own lane; zOffset tells the
        // trigger which lane that is.
        TObject& v = c.Volume(names[static_cast<std::size_t>(i)], "grindTrigger",
                              {x0 + dx * t, y0 + dy * t, 0.0f},
                              {len / static_cast<float>(parts), 0.8f, 8.0f}, roll);
        v.Add("CTriggerGrind")
            .Set("zOffset", z)
            .Set("grindSurface", static_cast<int>(surface))
            .Set("siblings", Join(siblings));
    }
}

// Takes edges and turns them into a centre and a size, so x0 must be left of x1 and y0 below y1.
// The depth is centred on z 0.
void Bail(PieceContext& c, float x0, float x1, float y0, float y1, float depth = 8.0f) {
    TObject& v = c.Volume(c.Name("Bail"), "bail", {(x0 + x1) / 2, (y0 + y1) / 2, 0.0f},
                          {x1 - x0, y1 - y0, depth});
    v.Add("CTriggerBail");
}

// Matches a feature to the flight starting at the same x, within a centimetre. The pointer is into
// c.flights, so it must not be kept while flights are added.
const Flight* FlightAt(const PieceContext& c, float x) {
    for (const Flight& f : c.flights) {
        if (std::fabs(f.x - x) < 0.01f) return &f;
    }
    return nullptr;
}

// Going down a flight on the board is a bail: a slab lying on the steps,
// kept clear of the top edge and the foot so that the board rolls past both.
void StairBails(PieceContext& c) {
    for (const Flight& f : c.flights) {
        if (f.rise >= 0.0f) continue;
        // rise is negative here, so the slab tilts down to the right. Its length is the hypotenuse
        // less 0.6 m at each end: a flight 4 m long dropping 3 m has a 5 m slope and a 3.8 m slab.
        const float slope = std::atan2(f.rise, f.length), len = std::hypot(f.length, f.rise);
        TObject& v =
            c.Volume(c.Name("StairsBail"), "bail", {f.x + f.length / 2, f.y + f.rise / 2, 0.0f},
                     {len - 1.2f, 0.3f, 8.0f}, glm::degrees(slope));
        v.Add("CTriggerBail").Set("IsStairs", "true");
    }
}

void Kicker(PieceContext& c, float x, float y, float height, float length) {
    // The collider and the mesh take the same height and length, so what is seen is what is
    // ridden; a change to one needs the other.
    c.Slope(c.Name("Kicker"), x, x + length, y, y + height, 0.0f, 3.0f);
    c.looks.Append(
        "Concrete",
        meshkit::Kicker({.height = height, .length = length, .width = 3.0f, .curved = false}),
        Place({x, y, 0.0f}));
}

void Rail(PieceContext& c, const Feature& f, float y) {
    // drop is signed, negative going down, while the mesh wants a positive fall, hence the sign
    // change below. With -0.5 the bar's far end is half a metre lower. y is the ground at the
    // rail's start and the far end does not follow the ground.
    const float len = f.Number(0, 10.0f), h = f.Number(1, 0.6f), z = f.Number(2, -1.0f),
                drop = f.Number(3, 0.0f);
    Grindable(c, "Rail", f.x, y + h, f.x + len, y + h + drop, z, METAL);
    c.looks.Append("Palette", meshkit::Rail({.length = len, .height = h, .drop = -drop}),
                   Place({f.x, y, z}));
}

void Handrail(PieceContext& c, const Feature& f) {
    // A handrail must start exactly at the top of a flight going down; otherwise the piece gets a
    // problem and no rail.
    const Flight* flight = FlightAt(c, f.x);
    if (!flight || flight->rise >= 0.0f) {
        c.Problem(fmt::format("handrail at {}: no flight going down starts there", f.x));
        return;
    }
    constexpr float kHeight = 0.9f, kLane = -1.2f, kOver = 0.1f;
    // The bar runs 0.1 m past both ends along the same slope. For 4 m long and 3 m down the slope
    // is -0.75, so the start is 0.075 m higher and the end 0.075 m lower than the flight's own
    // ends plus 0.9.
    const float slope = flight->rise / flight->length;
    Grindable(c, "Handrail", f.x - kOver, flight->y + kHeight - slope * kOver,
              f.x + flight->length + kOver, flight->y + flight->rise + kHeight + slope * kOver,
              kLane, METAL);
    c.looks.Append(
        "Palette",
        meshkit::Handrail({.length = flight->length, .drop = -flight->rise, .height = kHeight}),
        Place({f.x, flight->y, kLane}));
}

// Planks hidden over the flight that appear, all at once, when the board
// reaches its top.
void Planks(PieceContext& c, const Feature& f) {
    const Flight* flight = FlightAt(c, f.x);
    if (!flight) {
        c.Problem(fmt::format("planks at {}: no flight starts there", f.x));
        return;
    }
    // The plank is 1 m long about its middle, so one shared mesh serves every flight and the x
    // scale below is the length in metres.
    const std::string plank = c.meshes.Shared("Plank", [] {
        meshkit::MeshBuilder b;
        b.Box({-0.5f, -0.03f, -0.15f}, {0.5f, 0.0f, 0.15f}, Paint::Of(Swatch::Wood));
        return b.Take();
    });
    // The references below are built from this name and the children's names, so renaming a child
    // means changing its reference too.
    const std::string set = c.Name("Planks");
    TObject& group = c.root.Child(set);
    // The midpoint formula works for flights in both directions, since y is the height at the
    // flight's left end and rise carries the sign. The planks lie along the slope, 0.05 m above
    // it, half a metre apart from z -1 to 1.
    const float len = std::hypot(flight->length, flight->rise);
    const float roll = glm::degrees(std::atan2(flight->rise, flight->length));
    std::vector<std::string> refs;
    for (int i = 0; i < 5; ++i) {
        const std::string name = fmt::format("Plank{}", i);
        TObject& p = group.Child(name);
        p.At({f.x + flight->length / 2, flight->y + flight->rise / 2 + 0.05f,
              -1.0f + 0.5f * static_cast<float>(i)});
        p.Turned({0.0f, 0.0f, roll}).Scaled({len, 1.0f, 1.0f});
        p.Add("MeshRenderer")
            .Set("mesh", plank)
            .Set("texture", "Textures/Kit/Palette" + std::string(meshkit::PaletteOf(c.layer).name));
        refs.push_back(fmt::format("@{}/{}", set, name));
    }
    // Does not play by itself; the stairs trigger names it in Particles.
    TObject& dust = group.Child("Dust");
    dust.At({f.x + flight->length / 2, flight->y + flight->rise / 2, 0.0f});
    dust.Add("ParticleSystem")
        .Set("playOnAwake", "false")
        .Set("looping", "false")
        .Set("burstCount", 24)
        .Set("rateOverTime", 0.0f)
        .Set("endColor", "#FFFFFF00")
        .Set("startLifetime", Spread(0.8f))
        .Set("startSpeed", Spread(2.0f))
        .Set("startSize", Spread(0.25f))
        .Set("startColor", "#D8C8A8")
        .Set("shape", "box")
        .Set("shapeBox", Vec(flight->length, 0.2f, 2.0f));
    std::string list = "[";
    for (std::size_t i = 0; i < refs.size(); ++i)
        list += (i ? " " : "") + refs[i];
    // Covers the last metre before the flight and 3 m up from its left end, so the board meets it
    // before the first step.
    TObject& v = c.Volume(c.Name("StairsTop"), "stairs", {f.x - 0.5f, flight->y + 1.5f, 0.0f},
                          {1.0f, 3.0f, 8.0f});
    v.Add("CTriggerStairs")
        .Set("ToggleObjects", list + "]")
        .Set("Particles", "@" + set + "/Dust")
        .Set("Sound", 18);  // STAIRPLANKS
}

void Ledge(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 6.0f), h = f.Number(1, 0.5f);
    constexpr float kLane = 1.2f, kDepth = 0.6f;
    TObject& box = c.Ride().Child(c.Name("Ledge"));
    // The box is centred at half its height, so it stands on y and its top is at y + h, where the
    // grind triggers are centred.
    box.Tag("grindCollision").Layer(9).At({f.x + len / 2, y + h / 2, kLane});
    box.Scaled({len, h, kDepth}).Add("MeshCollider").Set("mesh", "box");
    // The grind runs along its top edge.
    const int parts = std::max(1, static_cast<int>(std::ceil(len / 8.0f)));
    std::vector<std::string> names;
    for (int i = 0; i < parts; ++i)
        names.push_back(c.Name("LedgeGrind"));
    for (int i = 0; i < parts; ++i) {
        std::vector<std::string> siblings;
        for (int j = 0; j < parts; ++j) {
            if (j != i) siblings.push_back(names[static_cast<std::size_t>(j)]);
        }
        const float seg = len / static_cast<float>(parts);
        TObject& v =
            c.Volume(names[static_cast<std::size_t>(i)], "grindTrigger",
                     {f.x + seg * (static_cast<float>(i) + 0.5f), y + h, 0.0f}, {seg, 0.8f, 8.0f});
        v.Add("CTriggerGrind")
            .Set("zOffset", kLane)
            .Set("grindSurface", static_cast<int>(CONCRETE))
            .Set("siblings", Join(siblings));
    }
    c.looks.Append("Concrete", meshkit::Ledge({.length = len, .height = h, .depth = kDepth}),
                   Place({f.x, y, kLane}));
}

void ManualPad(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 6.0f);
    constexpr float kHeight = 0.2f;
    // The top is 0.2 m above the ground, and collider and concrete are both 3 m wide, so the
    // visible edge is the real one.
    c.Box(c.Name("ManualPad"), "ground", {f.x + len / 2, y + kHeight / 2, 0.0f},
          {len, kHeight, 3.0f});
    // Its front is a face the board steps onto.
    c.Box(c.Name("PadFace"), "wall", {f.x + 0.05f, y + kHeight / 2, 0.0f}, {0.1f, kHeight, 3.0f});
    meshkit::MeshBuilder b;
    b.Box({0.0f, 0.0f, -1.5f}, {len, kHeight, 1.5f}, Paint::Tiled(2.0f));
    c.looks.Append("Concrete", b.Take(), Place({f.x, y, 0.0f}));
    // The metal strip stands 0.02 m proud of the concrete at the top and front, so their faces do
    // not share a plane and flicker.
    meshkit::MeshBuilder edge;
    edge.Box({0.0f, kHeight, -1.52f}, {len, kHeight + 0.02f, -1.44f}, Paint::Of(Swatch::Metal));
    c.looks.Append("Palette", edge.Take(), Place({f.x, y, 0.0f}));
}

void Hazard(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 3.0f);
    // The bail is the same on all layers, the feature's full length and 1.2 m high; the switch
    // below changes the looks alone.
    Bail(c, f.x, f.x + len, y, y + 1.2f);
    meshkit::MeshBuilder b;
    const Paint stripes = Paint::Banded(meshkit::band::kHazard, 1.0f);
    switch (c.layer) {
        case meshkit::Layer::Subways:  // a live rail's shroud, sparking
            b.Box({0.0f, 0.0f, -2.5f}, {len, 0.35f, 2.5f}, stripes);
            break;
        case meshkit::Layer::Rooftops:  // a skylight's broken frame
            b.Box({0.0f, 0.0f, -2.5f}, {len, 0.5f, 2.5f}, stripes);
            break;
        default:  // barriers across the pavement
            for (float x = 0.2f; x < len; x += 1.4f)
                b.Box({x, 0.0f, -3.0f}, {x + 0.15f, 0.9f, 3.0f}, stripes);
            b.Box({0.0f, 0.9f, -3.0f}, {len, 1.1f, 3.0f}, stripes);
            break;
    }
    c.looks.Append("Signage", b.Take(), Place({f.x, y, 0.0f}));
}

// Shared by three kinds of feature: boost pads, vents and the layer-up boost. layer goes to the
// trigger, while vent changes the looks and the colour of the particles.
void Boost(PieceContext& c, float x, float y, float speed, bool layer, bool vent) {
    const std::string name = c.Name("Boost");
    TObject& v = c.Volume(name, "boost", {x + 0.75f, y + 0.5f, 0.0f}, {1.5f, 1.0f, 8.0f});
    // BoostEffect finds the particles by path, so the child made below must stay named Fx.
    v.Add("CTriggerBoost")
        .Set("BoostAmount", speed)
        .Set("IsLayerBoost", layer ? "true" : "false")
        .Set("BoostEffect", "@Volumes/" + name + "/Fx");
    TObject& fx = v.Child("Fx");
    fx.Add("ParticleSystem")
        .Set("playOnAwake", "false")
        .Set("looping", "false")
        .Set("burstCount", 30)
        .Set("rateOverTime", 0.0f)
        .Set("endColor", "#FFFFFF00")
        .Set("startLifetime", Spread(0.6f))
        .Set("startSpeed", Spread(6.0f))
        .Set("startSize", Spread(0.2f))
        .Set("startColor", vent ? "#D8E0E8" : "#FFD23F")
        .Set("shape", "cone")
        .Set("shapeAngle", 20.0f);
    meshkit::MeshBuilder b;
    // Six slats 0.3 m wide lie at a 0.5 m pitch across the line, flat enough to roll over, and the
    // vent housing stands off to the side at z 2.4.
    if (vent) {
        for (int i = 0; i < 6; ++i) {
            const float z = -1.5f + 0.5f * static_cast<float>(i);
            b.Box({0.0f, 0.0f, z}, {1.5f, 0.04f, z + 0.3f}, Paint::Of(Swatch::DarkMetal));
        }
        c.looks.Append("Palette", b.Take(), Place({x, y, 0.0f}));
        c.looks.Append("Metal", meshkit::Vent({.width = 1.4f, .depth = 1.0f, .height = 1.1f}),
                       Place({x + 0.75f, y, 2.4f}));
    } else {
        b.Box({0.0f, 0.0f, -1.5f}, {1.5f, 0.06f, 1.5f},
              Paint::Banded(meshkit::band::kHazard, 1.0f));
        c.looks.Append("Signage", b.Take(), Place({x, y, 0.0f}));
    }
}

void Canopy(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 16.0f), h = f.Number(1, 2.5f);
    // h is the height of the roof's top: the box is 0.3 m thick and centred 0.15 m below it,
    // matching the mesh. The posts end at the roof's underside and stand behind the line.
    c.Box(c.Name("Canopy"), "ground", {f.x + len / 2, y + h - 0.15f, 0.0f}, {len, 0.3f, 3.0f});
    meshkit::MeshBuilder roof;
    roof.Box(
        {0.0f, h - 0.3f, -1.8f}, {len, h, 1.8f},
        Paint::Banded(meshkit::band::kAwning, meshkit::RepeatMetres(meshkit::Surface::Windows)));
    c.looks.Append("Windows", roof.Take(), Place({f.x, y, 0.0f}));
    meshkit::MeshBuilder posts;
    for (float x = 0.3f; x < len; x += 4.0f)
        posts.Box({x, 0.0f, 1.6f}, {x + 0.1f, h - 0.3f, 1.7f}, Paint::Of(Swatch::DarkMetal));
    c.looks.Append("Palette", posts.Take(), Place({f.x, y, 0.0f}));
}

void Vehicle(PieceContext& c, const Feature& f, float y, bool bus) {
    const float len = bus ? 11.0f : 4.2f, h = bus ? 3.1f : 1.45f;
    // The bail fills the whole body up to the roof, and there is no ground box on top, so a
    // vehicle has to be cleared.
    Bail(c, f.x, f.x + len, y, y + h, 2.6f);
    c.looks.Append("Palette", bus ? meshkit::Bus() : meshkit::Car(),
                   Place({f.x + len / 2, y, 0.0f}));
}

// Train cars standing in the track bed: the roof is ridden, the sides bail.
void Train(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 32.0f), x0 = f.x + kTrainSetBack;
    // With the platform at 0 the bed is at -1.45 and the roof at 2.15, so the ride is 2.15 m above
    // the platform.
    const float bed = y - kTrackDepth, roof = bed + kTrainHeight;
    c.Box(c.Name("TrainRoof"), "ground", {x0 + len / 2, roof - 0.1f, 0.0f}, {len, 0.2f, 2.8f});
    // The bail stops 0.3 m below the roof while the roof box is 0.2 m thick; the 0.1 m left
    // between them keeps a board riding the roof out of the bail.
    Bail(c, x0, x0 + len, bed, roof - 0.3f, 2.8f);
    // The length is shared out over whole cars: 32 m gives two of 16, 40 m rounds up to three of
    // about 13.3. Each mesh is 0.4 m shorter than its share, which leaves the gaps between cars.
    const int cars = std::max(1, static_cast<int>(std::round(len / kCarLength)));
    const float carLen = len / static_cast<float>(cars);
    for (int i = 0; i < cars; ++i) {
        c.looks.Append("Palette", meshkit::TrainCar({.length = carLen - 0.4f}),
                       Place({x0 + carLen * (static_cast<float>(i) + 0.5f), bed, 0.0f}));
    }
    // The rails start at the feature's own x, so they also fill the set-back before the train, and
    // run 2 m past its end.
    c.looks.Append("Palette", meshkit::Tracks({.length = len + kTrainSetBack + 2.0f}),
                   Place({f.x, bed, 0.0f}));
}

void Crosswalk(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 8.0f);
    // Paint on the road with no collider. It lies 0.15 m below the pavement, raised 5 mm so that
    // it does not share the road's plane, and is half a metre short at both ends.
    c.looks.Append("Signage", meshkit::Crosswalk({.length = len - 1.0f, .width = 9.0f}),
                   Place({f.x + 0.5f, y - 0.15f + 0.005f, -1.5f}));
}

void Wire(PieceContext& c, const Feature& f, float y, bool live) {
    // The default height depends on the kind: 3.0 for the live wire, 2.6 for the clothesline.
    const float len = f.Number(0, 12.0f), h = f.Number(1, live ? 3.0f : 2.6f);
    constexpr float kLane = 0.8f;
    Grindable(c, live ? "Wire" : "Clothesline", f.x, y + h, f.x + len, y + h, kLane,
              live ? ELECTRICWIRE : RUBBERWIRE, 0.05f);
    if (!live) {
        c.looks.Append("Palette", meshkit::Clothesline({.length = len, .height = h}),
                       Place({f.x, y, kLane}));
        return;
    }
    meshkit::MeshBuilder b;
    // The poles stand 0.3 m outside the grindable length. This mesh is built with the lane already
    // in its z, so it is placed at z 0, unlike the clothesline, which is placed at the lane.
    for (const float x : {-0.3f, len + 0.3f}) {
        b.Box({x - 0.12f, 0.0f, kLane - 0.12f}, {x + 0.12f, h + 1.2f, kLane + 0.12f},
              Paint::Of(Swatch::Wood));
        b.Box({x - 0.05f, h + 0.9f, kLane - 0.8f}, {x + 0.05f, h + 1.0f, kLane + 0.8f},
              Paint::Of(Swatch::Wood));
    }
    b.Tube({0.0f, h, kLane}, {len, h, kLane}, 0.03f, 6, Paint::Of(Swatch::DarkMetal));
    c.looks.Append("Palette", b.Take(), Place({f.x, y, 0.0f}));
}

void Beam(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 6.0f);
    // The beam's top is level with y, and it reaches half a metre past both ends of the gap it
    // spans, so the board rolls on without a step.
    c.Box(c.Name("Beam"), "ground", {f.x + len / 2, y - 0.1f, 0.0f}, {len + 1.0f, 0.2f, 0.6f});
    c.looks.Append("Palette", meshkit::IBeam({.length = len + 1.0f, .flange = 0.35f}),
                   Place({f.x - 0.5f, y - 0.4f, 0.0f}));
}

// The gap's two ends, each naming the other; the goal manager opens it at
// one end and scores it at the other, in the air.
void GapPair(PieceContext& c, const Feature& f, float y) {
    // Underscores in the row's title stand for spaces: Roof_Gap is shown as Roof Gap.
    std::string title = f.Word(1, "Gap");
    std::replace(title.begin(), title.end(), '_', ' ');
    const int score = static_cast<int>(f.Number(2, 100.0f));
    const float len = f.Number(0, 4.0f);
    // Both names are needed before either volume exists, as each end refers to the other. Side 0
    // is at f.x and side 1 at f.x + len, both standing 8 m up from the ground at the start.
    const std::string a = c.Name("GapStart"), b = c.Name("GapEnd");
    for (int side = 0; side < 2; ++side) {
        TObject& v = c.Volume(side == 0 ? a : b, "gap", {f.x + (side ? len : 0.0f), y + 4.0f, 0.0f},
                              {0.5f, 8.0f, 8.0f});
        v.Add("CTriggerGap")
            .Set("RequiredState", 1)  // AIR
            .Set("Name", Quoted(title))
            .Set("Score", score)
            .Set("Direction", 0)  // BOTH
            .Set("Side", side)
            .Set("OtherSide", "@Volumes/" + (side == 0 ? b : a));
    }
}

// In the air over x the HUD offers a transfer, which flies the board to the
// ground at the landing's x, past whatever lies between.
void TransferVolume(PieceContext& c, const Feature& f, float y) {
    constexpr float kWidth = 6.0f, kHeight = 8.0f;
    // This number is an x in the piece, not a length like the first number of most features. It
    // must be right of the feature and over ground, or the piece gets a problem and no volume.
    const float landingX = f.Number(0, f.x + 8.0f);
    const auto landingY = c.GroundAt(landingX);
    if (landingX <= f.x || !landingY) {
        c.Problem(fmt::format("transfer at {}: no ground to land on at {} past it", f.x, landingX));
        return;
    }
    const std::string name = c.Name("Transfer");
    TObject& v = c.Volume(name, "transfer", {f.x, y + kHeight / 2, 0.0f}, {kWidth, kHeight, 8.0f});
    v.Add("CTriggerTransfer")
        .Set("RightLanding", "@Volumes/" + name + "/RightLanding")
        .Set("RightLandingType", 2);  // BANK
    // Positions of children are relative to the volume's centre, so that centre is taken off. From
    // x 10 to a landing at 18, both at height 0, the child is at 8, -4.
    v.Child("RightLanding").At({landingX - f.x, *landingY - (y + kHeight / 2), 0.0f});
}

void Coins(PieceContext& c, const Feature& f, float y) {
    const float len = f.Number(0, 8.0f), h = f.Number(1, 0.8f);
    // Coins follow the ground. Over a hole they keep the height of the last ground seen, so the
    // line carries on level across it.
    float last = y;
    // The 0.01 keeps rounding from losing the last coin: a length of 8 gives five.
    for (float x = f.x; x <= f.x + len + 0.01f; x += 2.0f) {
        last = c.GroundAt(x).value_or(last);
        c.Place(*c.container, kItemFolder, kCoin, "ITEMS", {x, last + h, 0.0f});
    }
}

}  // namespace

// Reads c.flights and the ground heights, so the ground must be laid out first.
void AddRideFeatures(PieceContext& c) {
    StairBails(c);
    for (const Feature& f : c.row.features) {
        // A feature at the lip of a hole has no ground at its own x, so the height just left of it
        // is used, and 0 if that fails too.
        const float y = c.GroundAt(f.x).value_or(c.GroundAt(f.x - 0.05f).value_or(0.0f));
        const std::string& k = f.kind;
        // Kinds without a branch here are passed over with no problem recorded.
        if (k == "kicker") {
            Kicker(c, f.x, y, f.Number(0, 1.0f), f.Number(1, 3.0f));
        } else if (k == "uselimit") {
            c.Place(*c.container, kPropFolder, "UseLimitKicker", "PROPS", {f.x, y, 0.0f});
        } else if (k == "rail") {
            Rail(c, f, y);
        } else if (k == "handrail") {
            Handrail(c, f);
        } else if (k == "planks") {
            Planks(c, f);
        } else if (k == "ledge") {
            Ledge(c, f, y);
        } else if (k == "manual") {
            ManualPad(c, f, y);
        } else if (k == "hazard") {
            Hazard(c, f, y);
        } else if (k == "boost" || k == "vent") {
            Boost(c, f.x, y, f.Number(0, 24.0f), false, k == "vent");
        } else if (k == "smash") {
            c.Place(*c.container, kPropFolder, f.Word(0, "Crate"), "PROPS", {f.x, y, 0.0f});
        } else if (k == "canopy") {
            Canopy(c, f, y);
        } else if (k == "car" || k == "bus") {
            Vehicle(c, f, y, k == "bus");
        } else if (k == "train") {
            Train(c, f, y);
        } else if (k == "crosswalk") {
            Crosswalk(c, f, y);
        } else if (k == "clothesline" || k == "highwire") {
            Wire(c, f, y, k == "highwire");
        } else if (k == "ibeam") {
            Beam(c, f, y);
        } else if (k == "gap") {
            GapPair(c, f, y);
        } else if (k == "transfer") {
            TransferVolume(c, f, y);
        } else if (k == "coins") {
            Coins(c, f, y);
        } else if (k == "chopper") {
            c.Place(*c.container, kPropFolder, "HelicopterFlyby", "PROPS",
                    {f.x, y + f.Number(0, 12.0f), 14.0f});
        } else if (k == "busstop") {
            // Scenery such as this goes to the layer's dressing, while props and items go to the
            // container.
            c.Place(*c.dressing, SceneryFolder(c.layer), "BusShelter", "BUILDINGS", {f.x, y, 2.7f});
        } else if (k == "scaffold") {
            const float len = f.Number(0, 6.0f);
            // Whole 6 m bays only: a length of 15 gives two, and one under 6 gives none. All stand
            // at the height of the first.
            for (float x = f.x; x + 6.0f <= f.x + len + 0.01f; x += 6.0f)
                c.Place(*c.dressing, SceneryFolder(c.layer), "Scaffolding", "BUILDINGS",
                        {x, y, 3.2f});
        } else if (k == "shop") {
            // The street facades that would overlap this building are left out by InShop in
            // PieceDressing.cpp.
            c.Place(*c.dressing, kShopFolder, kShopScenery, "BUILDINGS", {f.x, y, 0.0f});
        } else if (k == "layerup") {
            // The same pad as a plain boost, but marked as a layer boost and with a default speed
            // of 36 instead of 24.
            Boost(c, f.x, y, f.Number(0, 36.0f), true, false);
        }
    }
}

}  // namespace zandrel::content::detail
