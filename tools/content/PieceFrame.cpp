// The parts every piece has by its kind rather than by its features: the
// checkpoint records of its exits, the tier trigger and its markers on the
// pieces that close a tier, the layer surface, its markers and the second
// level on the layer pieces, the failsafes under everything and past both
// joins, the terrain
// sound at the left join and where the surface changes, and camera volumes
// over big drops and layer shafts.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "tools/content/ContentNames.h"
#include "tools/content/PieceContext.h"
#include "tools/meshkit/MeshBuilder.h"

namespace zandrel::content::detail {

using engine::Vector3;

namespace {

// CCameraManager.eCameraProfile
constexpr int kNormal = 0, kFar2 = 8, kFar3 = 9, kFarFlatWallDown = 24;
// CSoundManager.eTerrainSound
constexpr int kConcrete = 2, kMetal = 5;

void CheckpointRecord(PieceContext& c, const char* location, float x, float y,
                      meshkit::Layer layer) {
    TComponent& r = c.piece->Record("CheckpointsData");
    r.Set("ObjectName", kEndlessCheckpoint);
    r.Set("Path", Quoted(kCheckpointFolder));
    r.Set("Position", Vec(x, y, 0.0f));
    r.Set("CheckpointLocation", location);
    r.Set("CheckpointTerrainSound", TerrainSoundOf(layer));
    r.Set("CheckpointAmbienceSound", AmbienceSoundOf(layer));
}

void CameraVolume(PieceContext& c, float x0, float x1, float y0, float y1, int profile) {
    TObject& v = c.Volume(c.Name("Camera"), "camera", {(x0 + x1) / 2, (y0 + y1) / 2, 0.0f},
                          {x1 - x0, y1 - y0, 8.0f});
    v.Add("CTriggerCameraVolume")
        .Set("EnterTransitionTime", 0.6f)
        .Set("InsideFollowCam", profile)
        .Set("ExitTransitionTime", 0.8f)
        .Set("OutsideFollowCam", kNormal);
}

void TerrainSound(PieceContext& c, float x, float y, int left, int right) {
    TObject& v = c.Volume(c.Name("Terrain"), "sound", {x, y + 2.5f, 0.0f}, {0.4f, 6.0f, 8.0f});
    v.Add("CTriggerTerrainSound")
        .Set("terrainSoundLeft", left)
        .Set("terrainSoundRight", right)
        .Set("layer", GameLayer(c.layer));
}

int TierDivision(const std::string& name) {
    if (name.find("_T1-2_") != std::string::npos) return 0;  // T1_T2
    // Past the third tier the pools stay on the third, and so does the division.
    if (name.find("_T2-3_") != std::string::npos || name.find("_T3-4_") != std::string::npos)
        return 1;  // T2_T3
    return -1;
}

void TierTrigger(PieceContext& c, int division) {
    const float w = c.row.width;
    const float y = c.GroundAt(w - 8.0f).value_or(c.row.rise);
    TObject& t = c.Volume("TierTrigger", "tier", {w - 8.0f, y + 12.0f, 0.0f}, {0.5f, 30.0f, 8.0f});
    t.Add("CTriggerTierTransition").Set("tierDivision", division);
    for (const auto& [name, x, phase] :
         {std::tuple{"TierUIPreLoad", w - 20.0f, 0}, std::tuple{"TierUIPostLoad", w - 2.0f, 1}}) {
        const float at = c.GroundAt(x).value_or(y);
        TObject& m = c.Volume(name, "tierUI", {x, at + 12.0f, 0.0f}, {0.5f, 30.0f, 8.0f});
        m.Add("CTriggerTierUI").Set("LoadingPhase", phase);
    }
}

void LayerMarkers(PieceContext& c, float x0, float x1, float plateY, int division, float below,
                  float above) {
    TObject& plate = c.Box(c.Name("LayerSurface"), "layer", {(x0 + x1) / 2, plateY, 0.0f},
                           {x1 - x0, 0.1f, 8.0f});
    plate.Add("CTriggerLayerTransition").Set("layerDivision", division);
    // The one that fits the way the skater crosses fires: before the load going up, after it down.
    for (const auto& [phase, y] : {std::pair{0, plateY - below}, std::pair{1, plateY + above}}) {
        TObject& m =
            c.Volume(c.Name("LayerUI"), "layerUI", {(x0 + x1) / 2, y, 0.0f}, {x1 - x0, 1.0f, 8.0f});
        m.Add("CTriggerLayerUI").Set("LoadingPhase", phase).Set("LayerDivision", division);
    }
}

}  // namespace

void AddLayerLevel(PieceContext& c) {
    bool down = false, up = false;
    for (const Feature& f : c.row.features) {
        down |= f.kind == "layerdown";
        up |= f.kind == "layerup";
    }
    if (c.row.layerExits == 0) {
        if (down || up)
            c.Problem("layerdown and layerup belong on layer pieces (exits up:H or down:H)");
        return;
    }
    if ((c.row.layerExits < 0 && !down) || (c.row.layerExits > 0 && !up)) {
        c.Problem(c.row.layerExits < 0 ? "a piece with exits below needs a layerdown feature"
                                       : "a piece with exits above needs a layerup feature");
        return;
    }
    const float level = c.row.layerHeight * static_cast<float>(c.row.layerExits);
    // Division d lies between layer d above and d + 1 below.
    const int division = GameLayer(c.layer) - (c.row.layerExits > 0 ? 1 : 0);
    for (const Feature& f : c.row.features) {
        const float y = c.GroundAt(f.x - 0.05f).value_or(0.0f);
        if (f.kind == "layerdown") {
            const float len = f.Number(0, 12.0f);
            LayerMarkers(c, f.x + 0.3f, f.x + len - 0.3f, y - 3.0f, division, 2.0f, 1.5f);
            CameraVolume(c, f.x - 2.0f, f.x + len + 20.0f, level - 1.0f, y + 4.0f,
                         kFarFlatWallDown);
        } else if (f.kind == "layerup") {
            c.openings.push_back({f.x - 3.0f, f.x + 16.0f});
            LayerMarkers(c, f.x - 2.0f, f.x + 12.0f, y + 6.0f, division, 2.0f, 2.0f);
            CameraVolume(c, f.x - 4.0f, f.x + 24.0f, y - 1.0f, level + 2.0f, kFar3);
        }
    }
    float x = 0.0f;
    std::sort(c.openings.begin(), c.openings.end());
    for (const auto& [o0, o1] : c.openings) {
        if (o0 > x + 0.5f) c.otherSpans.push_back({x, o0, level, level, SpanKind::Flat});
        x = std::max(x, o1);
    }
    if (x < c.row.width - 0.5f)
        c.otherSpans.push_back({x, c.row.width, level, level, SpanKind::Flat});
    for (const Span& s : c.otherSpans) {
        c.Box(c.Name("LevelGround"), "ground", {(s.x0 + s.x1) / 2, level - 0.5f, 0.0f},
              {s.x1 - s.x0, 1.0f, 8.0f});
        // Its ends at an opening; the piece's own ends join the next piece.
        if (s.x0 > 0.01f) c.EdgeWall(s.x0, -1.0f, level - 1.0f, level);
        if (s.x1 < c.row.width - 0.01f) c.EdgeWall(s.x1, 1.0f, level - 1.0f, level);
    }
}

void AddPieceFrame(PieceContext& c) {
    const float w = c.row.width;
    CheckpointRecord(c, "LEFT", 0.0f, 0.0f, c.layer);
    CheckpointRecord(c, "RIGHT", w, c.row.rise, c.layer);
    if (c.row.layerExits != 0) {
        const float level = c.row.layerHeight * static_cast<float>(c.row.layerExits);
        const bool up = c.row.layerExits > 0;
        CheckpointRecord(c, up ? "UP_LEFT" : "DOWN_LEFT", 0.0f, level, c.otherLayer);
        CheckpointRecord(c, up ? "UP_RIGHT" : "DOWN_RIGHT", w, level, c.otherLayer);
    }
    if (const int division = TierDivision(c.row.name); division >= 0) TierTrigger(c, division);

    AddFailsafes(c);
    const int base = TerrainSoundOf(c.layer);
    TerrainSound(c, 0.6f, 0.0f, base, base);
    for (const Span& s : c.spans) {
        const int special = s.kind == SpanKind::Road        ? kConcrete
                            : s.kind == SpanKind::Escalator ? kMetal
                                                            : -1;
        if (special < 0) continue;
        TerrainSound(c, s.x0 + 0.3f, s.y0, base, special);
        TerrainSound(c, s.x1 + 0.5f, s.y1, special, base);
    }
    // Big drops and flights are seen from further back; overlapping views
    // merge, so that leaving one never undoes the next.
    struct View {
        float x0, x1, y0, y1;
    };
    std::vector<View> views;
    for (std::size_t i = 0; i < c.spans.size(); ++i) {
        const Span& s = c.spans[i];
        const float fall = i > 0 ? s.y0 - c.spans[i - 1].y1 : 0.0f;
        if (s.y1 - s.y0 <= -4.0f)
            views.push_back({s.x0 - 8.0f, s.x1 + 16.0f, s.y1 - 2.0f, s.y0 + 8.0f});
        if (fall <= -4.0f)
            views.push_back({s.x0 - 8.0f, s.x0 + 16.0f, s.y0 - 2.0f, s.y0 - fall + 8.0f});
    }
    std::vector<View> merged;
    for (const View& v : views) {
        if (!merged.empty() && v.x0 <= merged.back().x1) {
            View& m = merged.back();
            m = {m.x0, std::max(m.x1, v.x1), std::min(m.y0, v.y0), std::max(m.y1, v.y1)};
        } else {
            merged.push_back(v);
        }
    }
    for (const View& v : merged)
        CameraVolume(c, std::max(v.x0, 0.5f), std::min(v.x1, w - 0.5f), v.y0, v.y1, kFar2);
}

void AddFailsafes(PieceContext& c) {
    const float w = c.row.width;
    const float lowest = c.Lowest();
    c.Volume("Failsafe", "failsafe", {w / 2, lowest - 12.0f, 0.0f}, {w, 4.0f, 8.0f});
    // Where the row may end: a board rolled back off its first piece, or run
    // off its last, falls into these. They lie deeper than any neighbour's
    // ground near the join, its lower level and stairs included.
    constexpr float kReach = 60.0f;  // along x from the join
    constexpr float kTop = 25.0f;    // below the lowest surface
    constexpr float kDepth = 40.0f;  // a fast board falls through it, never past it
    const float y = lowest - kTop - kDepth / 2;
    c.Volume("FailsafeBehind", "failsafe", {-kReach / 2, y, 0.0f}, {kReach, kDepth, 8.0f});
    c.Volume("FailsafeAhead", "failsafe", {w + kReach / 2, y, 0.0f}, {kReach, kDepth, 8.0f});
}

void AddEndWall(PieceContext& c, float height) {
    c.Box(c.Name("EndWall"), "wall", {0.15f, height / 2, 0.0f}, {0.3f, height, 8.0f});
    meshkit::MeshBuilder b;
    b.Box({-2.0f, -1.0f, -6.0f}, {0.3f, height, 8.0f}, meshkit::Paint::Tiled(2.0f));
    c.looks.Append("Brick", b.Take(), Place({0.0f, 0.0f, 0.0f}));
}

}  // namespace zandrel::content::detail
