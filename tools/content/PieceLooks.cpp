// Input: the laid-out levels of a piece. Output: their looks, merged into
// one mesh per texture (and layer) with the feature meshes gathered before:
// each level's ground as bands across z (the ridden strip in front, then
// what lies behind it: a road, a track bed, the roofs further back), each
// band a body with a skin of its surface on top; stairs and escalators
// drawn over their slopes; a rooftop's front as floors of windows. The
// meshes go to the store, the Look object names them, under a StaticBatch.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/content/PieceContext.h"
#include "tools/meshkit/KitCatalog.h"
#include "tools/meshkit/KitRamps.h"
#include "tools/meshkit/KitSubways.h"
#include "tools/meshkit/KitTextures.h"
#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::content::detail {

using engine::Vector3;
using meshkit::Layer;
using meshkit::Paint;
using meshkit::Surface;

namespace {

constexpr float kSkin = 0.06f;   // the surface's own thickness over the body
constexpr float kFront = -6.0f;  // the ground's edge towards the camera

// One strip of a level's ground, running the length of the piece and reaching from z0 to z1 across
// it. Level draws each span once per band, shifted by dy, so a raised or sunken strip follows the
// same slopes as the ridden one.
struct Band {
    float z0, z1;
    float dy;  // below (or above) the ridden surface
    Surface top;
    bool road = false;
};

// The ridden strip has to stay first in each list, because Level takes bands[0].dy as the height
// at which stairs get real steps. Within a list each band starts at the z where the one before it
// ends, which leaves no gap across the ground.
std::vector<Band> BandsOf(Layer layer) {
    switch (layer) {
        case Layer::Subways:
            return {{kFront, 2.5f, 0.0f, Surface::Sidewalk},
                    {2.5f, 8.5f, -1.45f, Surface::Concrete}};
        case Layer::Rooftops:
            return {{kFront, 4.0f, 0.0f, Surface::RoofGravel},
                    {4.0f, 14.0f, 1.5f, Surface::RoofGravel}};
        default:
            return {{kFront, 3.0f, 0.0f, Surface::Sidewalk},
                    {3.0f, 10.0f, -0.15f, Surface::Asphalt, true},
                    {10.0f, 13.0f, 0.0f, Surface::Sidewalk}};
    }
}

Surface BodyOf(Layer layer) {
    switch (layer) {
        case Layer::Subways:
            return Surface::SubwayTiles;
        case Layer::Rooftops:
            return Surface::Brick;
        default:
            return Surface::Concrete;
    }
}

// The group a mesh is merged into. The piece's own layer uses the bare surface name and the other
// level adds "@" and its palette's name, since the tint differs by layer and the two can't share a
// mesh. WriteLooks splits the key at the "@" again, so both must change together.
std::string Key(Surface s, Layer layer, Layer own) {
    const std::string name = meshkit::SurfaceName(s);
    return layer == own ? name : name + "@" + meshkit::PaletteOf(layer).name;
}

// The road flag is tested before the surface, so a road band gets the road strip of its texture
// whatever its top is.
Paint TopPaint(const Band& b) {
    const float metres = meshkit::RepeatMetres(b.top);
    if (b.road) return Paint::Banded(meshkit::band::kRoad, metres);
    if (b.top == Surface::RoofGravel) return Paint::Banded(meshkit::band::kGravel, metres);
    return Paint::Tiled(metres);
}

// A slab under a span, its top following the span (lowered by `down`).
void SpanBlock(meshkit::MeshBuilder& b, const Span& s, float z0, float z1, float topOffset,
               float thickness, const meshkit::BoxPaints& paints) {
    std::array<Vector3, 8> corners;
    // The bits of i pick the corner: 1 for right, 2 for up, 4 for back, so i = 5 is right, lower,
    // back. Level numbers its corners the same way for the same Block call.
    for (int i = 0; i < 8; ++i) {
        const bool right = i & 1, up = i & 2, back = i & 4;
        // The thickness is taken off at both ends alike, so the underside runs parallel to the
        // top. With y0 = 2, an offset of -0.15 and a thickness of 0.06, the left end reaches from
        // 1.79 up to 1.85.
        const float y = (right ? s.y1 : s.y0) + topOffset - (up ? 0.0f : thickness);
        corners[static_cast<std::size_t>(i)] = {right ? s.x1 : s.x0, y, back ? z1 : z0};
    }
    b.Block(corners, paints);
}

struct Island {
    std::vector<Span> spans;
    // Gives 1e9 for an island without spans; Islands puts a span into each one as it opens it.
    float low() const {
        float y = 1e9f;
        for (const Span& s : spans)
            y = std::min({y, s.y0, s.y1});
        return y;
    }
};

// Runs of spans with no hole between them.
std::vector<Island> Islands(const std::vector<Span>& spans) {
    std::vector<Island> out;
    for (const Span& s : spans) {
        // Needs the spans in x order. Only the gap in x counts, so a drop or wall that changes the
        // height at one x doesn't split an island. Spans 0 to 10 and 10 to 14 make one island, and
        // a span from 18 opens the next.
        if (out.empty() || s.x0 > out.back().spans.back().x1 + 0.01f) out.push_back({});
        out.back().spans.push_back(s);
    }
    return out;
}

void Stairs(PieceContext& c, const Span& s, const Band& band, const std::string& key) {
    const float rise = std::fabs(s.y1 - s.y0);
    // Steps are about 0.17 m high and at least two; the rise is then divided by the count so that
    // they end exactly on the span. A rise of 1.7 gives 10 steps of 0.17, a rise of 0.2 gives 2 of
    // 0.1. Level repeats this count to place the body under the steps.
    const int steps = std::max(2, static_cast<int>(std::round(rise / 0.17f)));
    const auto mesh = meshkit::Stairs({.steps = steps,
                                       .rise = rise / static_cast<float>(steps),
                                       .run = (s.x1 - s.x0) / static_cast<float>(steps),
                                       .width = band.z1 - band.z0,
                                       .landing = 0.0f});
    const float zc = (band.z0 + band.z1) / 2;
    // The mesh is anchored at the upper end of the span in both cases: x0 when the stairs go down,
    // x1 with a half turn when they climb.
    if (s.y1 < s.y0) {
        c.looks.Append(key, mesh, Place({s.x0, s.y0 + band.dy, zc}));
    } else {
        c.looks.Append(key, mesh, Place({s.x1, s.y1 + band.dy, zc}, 180.0f));
    }
}

void Escalator(PieceContext& c, const Span& s) {
    const float rise = std::fabs(s.y1 - s.y0);
    const auto mesh =
        meshkit::Escalator({.rise = rise, .run = s.x1 - s.x0, .width = 1.6f, .landing = 0.01f});
    // Anchored at the lower end, the other way round from Stairs, so here it is the descending
    // span that needs the half turn.
    if (s.y1 > s.y0) {
        c.looks.Append("Palette", mesh, Place({s.x0, s.y0 + 0.02f, 0.0f}));
    } else {
        c.looks.Append("Palette", mesh, Place({s.x1, s.y1 + 0.02f, 0.0f}, 180.0f));
    }
}

// Floors of windows down a building's front, under a roof.
void Facade(meshkit::MeshBuilder& b, float x0, float x1, float top, float bottom) {
    const Paint bay =
        Paint::Banded(meshkit::band::kWindowBay, meshkit::RepeatMetres(Surface::Windows));
    // Floors are 3 m high, start 0.8 m under the top and stop before one would reach the bottom.
    // From 0 down to -30 that makes nine, the last ending at -27.8. The panels stand 0.03 m out
    // from the body's front face, as two faces in one plane would flicker.
    for (float y = top - 0.8f; y - 3.0f > bottom; y -= 3.0f)
        b.Box({x0 + 0.2f, y - 3.0f, kFront - 0.03f}, {x1 - 0.2f, y, kFront}, bay);
}

// Draws one level, the piece's own or the other one. Bodies, skins and windows are gathered over
// all islands and appended once at the end, while steps and escalators go straight into c.looks.
// With thin set, bottomBelow is ignored and the rooftop windows are left out.
void Level(PieceContext& c, const std::vector<Span>& spans, Layer layer, float bottomBelow,
           bool thin) {
    const std::vector<Band> bands = BandsOf(layer);
    const Surface body = BodyOf(layer);
    const Paint bodyPaint = Paint::Tiled(meshkit::RepeatMetres(body));
    meshkit::MeshBuilder bodies, windows;
    std::map<Surface, meshkit::MeshBuilder> skins;
    for (const Island& island : Islands(spans)) {
        // One bottom for the whole island, measured from its lowest point, keeps the underside
        // flat beneath slopes and steps.
        const float bottom = thin ? island.low() - 1.2f : island.low() - bottomBelow;
        for (const Band& band : bands) {
            for (const Span& s : island.spans) {
                // Bands at the ridden height get steps; the others keep a plain slope. For a rise
                // of 1.7 the body then lies 0.2 + 0.17 = 0.37 m under the span's line, instead of
                // the skin's 0.06. The step count in this sum must match the one in Stairs, or the
                // body may show through the steps.
                const bool stairs = s.kind == SpanKind::Stairs && band.dy == bands[0].dy;
                // The body stops under the steps' inner corners, the skin takes the rest.
                const float under =
                    stairs ? 0.2f + std::fabs(s.y1 - s.y0) /
                                        std::max(2.0f, std::round(std::fabs(s.y1 - s.y0) / 0.17f))
                           : kSkin;
                std::array<Vector3, 8> corners;
                for (int i = 0; i < 8; ++i) {
                    const bool right = i & 1, up = i & 2, back = i & 4;
                    const float top = (right ? s.y1 : s.y0) + band.dy - under;
                    corners[static_cast<std::size_t>(i)] = {right ? s.x1 : s.x0,
                                                            up ? top : bottom + band.dy * 0.0f,
                                                            back ? band.z1 : band.z0};
                }
                bodies.Block(corners, meshkit::BoxPaints::All(bodyPaint));
                if (stairs) {
                    Stairs(c, s, band, Key(Surface::Concrete, layer, c.layer));
                } else {
                    // Skins are collected by surface, so two bands with the same top, like the
                    // sidewalks on both sides of a road, end up in one mesh.
                    SpanBlock(skins[band.top], s, band.z0, band.z1, band.dy, kSkin,
                              meshkit::BoxPaints::SidesTop(bodyPaint, TopPaint(band)));
                }
                if (s.kind == SpanKind::Escalator && band.dy == 0.0f) Escalator(c, s);
            }
        }
        if (layer == Layer::Rooftops && !thin) {
            Facade(windows, island.spans.front().x0, island.spans.back().x1, island.low(), bottom);
        }
    }
    c.looks.Append(Key(body, layer, c.layer), bodies.Take());
    for (auto& [surface, b] : skins)
        c.looks.Append(Key(surface, layer, c.layer), b.Take());
    c.looks.Append(Key(Surface::Windows, layer, c.layer), windows.Take());
}

// Draws the floors of pits and track beds. Void and Layer holes have none, so they stay open.
void Pits(PieceContext& c) {
    const Surface body = BodyOf(c.layer);
    meshkit::MeshBuilder b;
    for (const Hole& h : c.holes) {
        if (h.kind != HoleKind::Pit && h.kind != HoleKind::Track) continue;
        // These depths repeat kPitDepth and kTrackDepth in PieceGround.cpp. They have to stay
        // equal, or the board would land above or below the floor that is drawn.
        const float floor = h.y - (h.kind == HoleKind::Pit ? 3.0f : 1.45f);
        b.Box({h.x0, floor - 1.0f, kFront}, {h.x1, floor, 8.5f},
              Paint::Tiled(meshkit::RepeatMetres(body)));
    }
    c.looks.Append(Key(body, c.layer, c.layer), b.Take());
}

void Coping(PieceContext& c) {
    for (std::size_t i = 1; i < c.spans.size(); ++i) {
        const Span& s = c.spans[i];
        if (s.kind != SpanKind::Curve || c.spans[i - 1].kind == SpanKind::Curve) continue;
        c.looks.Append("Palette", meshkit::Coping({.length = 9.0f}), Place({s.x0, s.y0, -1.5f}));
    }
    for (std::size_t i = 0; i + 1 < c.spans.size(); ++i) {
        const Span& s = c.spans[i];
        if (s.kind != SpanKind::Curve || c.spans[i + 1].kind == SpanKind::Curve) continue;
        c.looks.Append("Palette", meshkit::Coping({.length = 9.0f}), Place({s.x1, s.y1, -1.5f}));
    }
}

}  // namespace

// Needs the spans, holes and other level laid out already, so it comes after LayOutGround and
// AddLayerLevel. Whatever else adds to c.looks, such as AddEndWall, must also run first, because
// the loop below turns the groups into meshes and objects just once.
void WriteLooks(PieceContext& c) {
    const bool below = c.row.layerExits<0, above = c.row.layerExits> 0;
    // The 30 m under a rooftop make room for the floors of windows. Over a lower level this depth
    // goes unused, since the slab is thin there.
    const float depth = c.layer == Layer::Rooftops ? 30.0f : 3.0f;
    // Over a layer below, the ground is a slab the lower level stands clear under.
    Level(c, c.spans, c.layer, depth, below);
    if (below) Level(c, c.otherSpans, c.otherLayer, 3.0f, false);
    if (above) Level(c, c.otherSpans, c.otherLayer, 3.0f, true);
    Pits(c);
    Coping(c);

    TObject& look = c.Look();
    look.Add("StaticBatch");
    for (const auto& [key, mesh] : c.looks.groups()) {
        // Level appends its windows even when it drew none, so a group can be empty and gets no
        // object.
        if (mesh.indices.empty()) continue;
        // Without an "@" this is npos, and substr then returns the whole key.
        const std::size_t at = key.find('@');
        const std::string texture = key.substr(0, at);
        // A bare key belongs to the piece's own layer. Otherwise the palette's name is looked up
        // among the layers, which needs those names to differ from each other.
        Layer layer = c.layer;
        if (at != std::string::npos) {
            for (int l = 0; l < static_cast<int>(Layer::Count); ++l) {
                if (key.substr(at + 1) == meshkit::PaletteOf(static_cast<Layer>(l)).name)
                    layer = static_cast<Layer>(l);
            }
        }
        std::string file = key;
        std::replace(file.begin(), file.end(), '@', '_');
        const std::string path =
            c.meshes.Own(fmt::format("Models/Endless/{}/{}", c.row.name, file), mesh);
        // The fallback for keys that name no surface, such as "Palette" from the escalators: the
        // layer's palette texture with a white tint, which leaves its colours as they are.
        std::string texturePath =
            "Textures/Kit/Palette" + std::string(meshkit::PaletteOf(layer).name);
        meshkit::Rgb tint = meshkit::Hex(0xFFFFFF);
        for (int s = 0; s < static_cast<int>(Surface::Count); ++s) {
            const auto surface = static_cast<Surface>(s);
            if (texture == meshkit::SurfaceName(surface)) {
                texturePath = meshkit::SurfacePath(surface);
                tint = meshkit::PaletteOf(layer).tint(surface);
            }
        }
        // The child carries the same name as its mesh file, with "_" in place of "@", so the two
        // levels' groups of one surface stay apart.
        TObject& o = look.Child(file);
        o.Add("MeshRenderer")
            .Set("mesh", path)
            .Set("texture", texturePath)
            .Set("color", fmt::format("#{:02X}{:02X}{:02X}", tint.r, tint.g, tint.b));
    }
}

}  // namespace zandrel::content::detail
