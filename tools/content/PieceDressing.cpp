// Input: a piece's laid-out levels. Output: the placements of its layer's
// scenery in its containers (facades, furniture, tunnel walls, rooftop
// plant, far buildings and skylines, traffic and trains moving behind the
// line), chosen by a hash of the piece's name so every piece differs but
// each regenerates the same; the special-pickup spots, a line of coins and
// the pedestrian markers.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/content/ContentNames.h"
#include "tools/content/PieceContext.h"

namespace zandrel::content::detail {

using engine::Vector3;
using meshkit::Layer;

namespace {

// Lengths of the shared traffic and train lanes (Prefabs/Props/TrafficLane<N>).
constexpr int kLaneLengths[] = {40, 60, 80, 120, 160, 200};

// A small repeatable generator: the text is folded into a 32-bit state by FNV-1a, then Next()
// steps that state by xorshift. The same text gives the same sequence, so the order of the draws
// is part of the result: adding or moving one Pick() changes what follows it on that level.
struct Hash {
    std::uint32_t state;
    explicit Hash(const std::string& text) : state(2166136261u) {
        for (const unsigned char ch : text)
            state = (state ^ ch) * 16777619u;
    }
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1; n must be above zero, since it is the divisor.
    int Pick(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

// Flat runs of a level long enough to stand things on, merged across joins.
std::vector<Span> FlatRuns(const std::vector<Span>& spans, float minimum) {
    std::vector<Span> runs;
    for (const Span& s : spans) {
        if (!s.flat()) continue;
        // Spans must come left to right, as only the last run is compared. Ends may differ by
        // under 0.01 but heights must match exactly. Spans 0 to 8 and 8 to 14 at one height become
        // a single run 0 to 14.
        if (!runs.empty() && std::fabs(runs.back().x1 - s.x0) < 0.01f && runs.back().y0 == s.y0) {
            runs.back().x1 = s.x1;
        } else {
            runs.push_back(s);
        }
    }
    // Short runs are dropped after merging, so two adjoining 8 m spans still pass a minimum of 12.
    std::erase_if(runs, [&](const Span& s) { return s.x1 - s.x0 < minimum; });
    return runs;
}

// Something on the line near x that furniture behind it would hide or crowd.
bool Busy(const PieceContext& c, float x) {
    for (const Feature& f : c.row.features) {
        if (f.kind == "coins" || f.kind == "chopper") continue;
        if (std::fabs(f.x - x) < 2.0f) return true;
    }
    return false;
}

// The shop's building is the back row where it stands; the menu's cameras are inside it.
bool InShop(const PieceContext& c, float x0, float x1) {
    for (const Feature& f : c.row.features) {
        // An overlap test with open ends: a building that just touches the shop's edge still
        // stands.
        if (f.kind == "shop" && x1 > f.x + kShopFromX && x0 < f.x + kShopToX) return true;
    }
    return false;
}

void Record(PieceContext& c, TComponent& into, Layer layer, const std::string& name,
            const char* type, const Vector3& at, float yaw = 0.0f,
            const Vector3& scale = Vector3(1.0f)) {
    c.Place(into, SceneryFolder(layer), name, type, at, yaw, scale);
}

// Writes the whole list of candidates into the record instead of drawing one here, so it takes
// nothing from the hash. Names past the sixteenth are left out.
void RandomRecord(TComponent& into, Layer layer, const std::vector<std::string>& names,
                  const char* type, const Vector3& at) {
    TComponent& r = into.Record("RandomData");
    for (std::size_t i = 0; i < names.size() && i < 16; ++i)
        r.Set(fmt::format("Object{}Name", i), names[i]);
    r.Set("ObjectType", type);
    r.Set("Path", Quoted(SceneryFolder(layer)));
    r.Set("Position", Vec(at));
    r.Set("Scale", "1,1,1");
}

void Lane(PieceContext& c, TComponent& into, const std::vector<Span>& runs, const char* kind,
          float y0, float z) {
    // One lane per level, on its longest run; the first wins a tie.
    const Span* longest = nullptr;
    for (const Span& r : runs) {
        if (!longest || r.x1 - r.x0 > longest->x1 - longest->x0) longest = &r;
    }
    if (!longest) return;
    int lane = 0;
    for (const int l : kLaneLengths) {
        // The lengths ascend, so the last that fits is the longest. A metre stays free at each
        // end: a 100 m run takes the 80 m lane. A run too short for the smallest gets none.
        if (static_cast<float>(l) <= longest->x1 - longest->x0 - 2.0f) lane = l;
    }
    if (lane == 0) return;
    c.Place(into, kPropFolder, fmt::format("{}{}", kind, lane), "PROPS",
            {longest->x0 + 1.0f, longest->y0 + y0, z});
}

// A skyline drawn over the piece's width only, so neighbours never overlap.
void Skyline(PieceContext& c, TComponent& into, Layer layer, float y, float z, const char* name,
             float length, Hash& h) {
    // The x scale squeezes a skyline of the given length to the piece: a 60 m piece scales a 120 m
    // one by 0.5. The hash sets it 0 to 11 m further back.
    Record(c, into, layer, name, "BUILDINGS", {0.0f, y, z + static_cast<float>(h.Pick(12))}, 0.0f,
           {c.row.width / length, 1.0f, 1.0f});
}

void Streets(PieceContext& c, TComponent& into, const std::vector<Span>& spans, Hash& h) {
    const Layer l = Layer::Streets;
    const std::vector<std::string> facades = {"BuildingA", "BuildingB", "BuildingC",
                                              "BuildingD", "OfficeA",   "OfficeB"};
    for (const Span& run : FlatRuns(spans, 12.0f)) {
        // Facades take 12 m at a 12.5 m pitch. A 30 m run holds two, at 0.5 and 13 m; a third
        // would end at 37.5.
        for (float x = run.x0 + 0.5f; x + 12.0f <= run.x1 + 0.01f; x += 12.5f) {
            if (InShop(c, x, x + 12.0f)) continue;
            RandomRecord(into, l, facades, "BUILDINGS", {x, run.y0, 13.0f});
        }
    }
    const std::vector<std::string> furniture = {"Bench", "Planter", "Bin", "Planter", "Bench"};
    for (const Span& run : FlatRuns(spans, 4.0f)) {
        int n = 0;
        // n counts the slots, skipped ones too, so the lamps keep their rhythm of every third slot
        // whatever stands on the line. A busy slot makes no draw, so moving a feature can change
        // the furniture after it.
        for (float x = run.x0 + 2.0f; x < run.x1 - 1.5f; x += 6.5f, ++n) {
            if (Busy(c, x)) continue;
            if (n % 3 == 1) {
                Record(c, into, l, "Lamp", "BUILDINGS", {x, run.y0, 2.7f});
            } else {
                Record(c, into, l, furniture[static_cast<std::size_t>(h.Pick(5))], "BUILDINGS",
                       {x, run.y0, 2.1f});
            }
        }
        for (float x = run.x0 + 4.0f; x + 5.0f < run.x1;
             x += 14.0f + static_cast<float>(h.Pick(10))) {
            // The draw comes first, so each slot takes it whether or not the shop is there. One
            // outcome in three leaves the slot empty.
            if (h.Pick(3) == 0 || InShop(c, x, x + 4.2f)) continue;
            RandomRecord(into, l, {"ParkedCarA", "ParkedCarB", "ParkedVan"}, "BUILDINGS",
                         {x + 2.1f, run.y0 - 0.15f, 4.3f});
        }
    }
    Lane(c, into, FlatRuns(spans, 40.0f), "TrafficLane", -0.15f, 7.6f);
    Skyline(c, into, l, -4.0f, 80.0f, "Skyline", 120.0f, h);
}

void Subways(PieceContext& c, TComponent& into, const std::vector<Span>& spans, Hash& h) {
    const Layer l = Layer::Subways;
    for (const Span& run : FlatRuns(spans, 12.0f)) {
        // Wall and track pieces are 12 m apart with no gap, starting flush with the run, so they
        // join into one tunnel. Both stand 1.45 m below the platform, the height the train lane
        // uses too.
        for (float x = run.x0; x + 12.0f <= run.x1 + 0.01f; x += 12.0f) {
            Record(c, into, l, "TunnelWall", "BUILDINGS", {x, run.y0 - 1.45f, 8.5f});
            Record(c, into, l, "Tracks", "BUILDINGS", {x, run.y0 - 1.45f, 5.5f});
        }
    }
    for (const Span& run : FlatRuns(spans, 4.0f)) {
        int n = 0;
        for (float x = run.x0 + 2.0f; x < run.x1 - 1.0f; x += 8.0f, ++n) {
            Record(c, into, l, "Pillar", "BUILDINGS", {x, run.y0, 2.2f});
            if (n % 2 == 0)
                Record(c, into, l, "CeilingLamp", "BUILDINGS", {x + 4.0f, run.y0 + 4.6f, 0.5f});
            if (Busy(c, x + 4.0f) || x + 5.0f > run.x1) continue;
            // 0 gives a bin, 1 a bench, and 2 or 3 leave the bay empty.
            const int pick = h.Pick(4);
            if (pick < 2)
                Record(c, into, l, pick ? "Bench" : "Bin", "BUILDINGS", {x + 4.0f, run.y0, 1.6f});
        }
    }
    Lane(c, into, FlatRuns(spans, 60.0f), "TrainLane", -1.45f, 5.5f);
}

void Rooftops(PieceContext& c, TComponent& into, const std::vector<Span>& spans, Hash& h) {
    const Layer l = Layer::Rooftops;
    const std::vector<std::string> plant = {"ACUnit", "Vent", "Chimney", "ACUnit", "Antenna"};
    for (const Span& run : FlatRuns(spans, 3.0f)) {
        for (float x = run.x0 + 1.5f; x < run.x1 - 1.0f;
             x += 5.0f + static_cast<float>(h.Pick(4))) {
            // Drawn in its own statement because C++ does not fix the order in which a call's
            // arguments are evaluated; two draws inside one call could swap between compilers.
            const float z = 6.0f + static_cast<float>(h.Pick(5));
            Record(c, into, l, plant[static_cast<std::size_t>(h.Pick(5))], "BUILDINGS",
                   {x, run.y0 + 1.5f, z});
        }
        if (run.x1 - run.x0 > 24.0f)
            Record(c, into, l, "WaterTower", "BUILDINGS",
                   {run.x0 + 10.0f + static_cast<float>(h.Pick(8)), run.y0 + 1.5f, 11.0f});
    }
    const std::vector<std::string> far = {"FarBuildingA", "FarBuildingB", "FarBuildingC",
                                          "FarBuildingD"};
    // Far buildings ignore the runs and cover the full width with 6 m to spare at the left, so
    // they also show through gaps between roofs.
    for (float x = -6.0f; x < c.row.width + 6.0f; x += 12.5f) {
        const float drop = static_cast<float>(h.Pick(6));
        RandomRecord(into, l, far, "BUILDINGS", {x, -22.0f - drop, 24.0f});
    }
    Skyline(c, into, l, -18.0f, 45.0f, "SkylineNear", 90.0f, h);
    Skyline(c, into, l, -22.0f, 90.0f, "Skyline", 120.0f, h);
}

void DressLevel(PieceContext& c, TComponent& into, Layer layer, const std::vector<Span>& spans) {
    // The palette's name is part of the seed, so the two levels of a layer piece draw different
    // sequences.
    Hash h(c.row.name + meshkit::PaletteOf(layer).name);
    switch (layer) {
        case Layer::Subways:
            Subways(c, into, spans, h);
            break;
        case Layer::Rooftops:
            Rooftops(c, into, spans, h);
            break;
        default:
            Streets(c, into, spans, h);
            break;
    }
}

// Where a special pickup may show: over the line where the ground is, away
// from the features.
void SpecialSpots(PieceContext& c) {
    const float w = c.row.width;
    int placed = 0;
    for (const float share : {0.25f, 0.5f, 0.75f, 0.9f}) {
        // The last share is a spare on pieces under 150 m, tried when an earlier one found no
        // spot; wider pieces try all four.
        if (placed >= 3 && w < 150.0f) break;
        // Walks right in 1 m steps for up to a fifth of the width and takes the first x with
        // ground and no feature near. On a 100 m piece the first search covers 25 to 44.
        for (float dx = 0.0f; dx < w * 0.2f; dx += 1.0f) {
            const float x = share * w + dx;
            const auto y = c.GroundAt(x);
            if (!y || Busy(c, x)) continue;
            c.Place(*c.container, kItemFolder, kSpecialPickupSlot, "ITEMS", {x, *y + 1.2f, 0.0f});
            ++placed;
            break;
        }
    }
    if (placed < 3) c.Problem("no room for three special-pickup spots on the ground");
}

void CoinLine(PieceContext& c) {
    for (const Feature& f : c.row.features) {
        if (f.kind == "coins") return;  // the row places its own
    }
    for (const Span& run : FlatRuns(c.spans, 14.0f)) {
        // Passes over a short run at the piece's start. The first run that remains gets five coins
        // over 8 m, and the 14 m minimum leaves room for them.
        if (run.x0 < 4.0f && run.x1 < 20.0f) continue;
        const float x0 = std::max(run.x0 + 3.0f, 5.0f);
        for (int i = 0; i < 5; ++i)
            c.Place(*c.container, kItemFolder, kCoin, "ITEMS",
                    {x0 + 2.0f * static_cast<float>(i), run.y0 + 0.8f, 0.0f});
        return;
    }
}

void Pedestrians(PieceContext& c) {
    const bool birds = c.layer == Layer::Rooftops;
    const float z = c.layer == Layer::Subways ? 1.4f : birds ? 4.0f : 2.5f;
    const float up = birds ? 0.6f : 0.0f;  // on the parapet
    const int kind = birds ? 1 : 0;
    // Waypoints refer to the children by path, so Walk0, A and B must keep the names used in the
    // string below.
    TObject& peds = c.Peds();
    const std::vector<Span> runs = FlatRuns(c.spans, 10.0f);
    int n = 0;
    for (const Span& run : runs) {
        const float x = run.x0 + (run.x1 - run.x0) * 0.4f;
        TObject& p = peds.Child(fmt::format("Ped{}", n++));
        p.At({x, run.y0 + up, z}).Turned({0.0f, 180.0f, 0.0f});
        p.Add("CPedestrianNode").Set("PedestrianType", kind);
        if (n >= 2) break;
    }
    if (!runs.empty()) {
        const Span& run = runs.back();
        // The walk is at most 8 m, a metre in from the ends. The 10 m minimum on runs keeps x1
        // from falling left of x0: a run 0 to 10 gives 1 to 9.
        const float x0 = run.x0 + 1.0f, x1 = std::min(run.x1 - 1.0f, x0 + 8.0f);
        TObject& walk = peds.Child("Walk0");
        walk.Add("CPedestrianPath")
            .Set("Waypoints", "[@peds/Walk0/A @peds/Walk0/B]")
            .Set("PedestrianType", kind);
        walk.Child("A").At({x0, run.y0 + up, z + 0.3f});
        walk.Child("B").At({x1, run.y0 + up, z + 0.3f});
    }
    // Pigeons on the pavement too.
    if (c.layer == Layer::Streets && runs.size() > 1) {
        TObject& p = peds.Child("Pigeon0");
        p.At({runs[1].x1 - 2.0f, runs[1].y0, 3.5f});
        p.Add("CPedestrianNode").Set("PedestrianType", 1);
    }
}

}  // namespace

// Needs the spans laid out and c.dressing and c.container set. otherDressing may be null, which
// means the piece has one level.
void DressPiece(PieceContext& c) {
    DressLevel(c, *c.dressing, c.layer, c.spans);
    if (c.otherDressing) DressLevel(c, *c.otherDressing, c.otherLayer, c.otherSpans);
    SpecialSpots(c);
    CoinLine(c);
    Pedestrians(c);
}

}  // namespace zandrel::content::detail
