/*
 * Reads the career level table and builds each row into a level template. ParseLevelTable cuts off
 * the fourth column, hands the first three to the piece table's parser and joins the two again by
 * line number. BuildLevel runs the endless piece's building steps on the row, then adds career
 * pickups and pedestrian groups and turns the root's piece component into a CLevel. Checkpoint
 * records and pedestrian groups both take their positions from LevelCheckpointXs, so group k
 * belongs to checkpoint k.
 */
#include "tools/content/LevelBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "tools/content/ContentNames.h"
#include "tools/content/PieceContext.h"

namespace zandrel::content {

namespace {

using engine::Vector3;

// Also the x of the first checkpoint, which every level has.
constexpr float kSpawnX = 2.0f;       // m from the start: where the run begins
constexpr float kFinishInset = 3.0f;  // m before the end: the finish line

// Splits a token at its first '@' and the rest at ':', so "stoken@40:2" gives the kind "stoken"
// and the numbers 40 and 2. On failure it returns false with the reason in `what` and leaves the
// row as it was.
bool ParseLevelToken(const std::string& token, float width, LevelRow& row, std::string& what) {
    if (token == "session") {
        row.session = true;
        return true;
    }
    const std::size_t at = token.find('@');
    if (at == std::string::npos) {
        what = fmt::format("\"{}\" is not session or kind@X", token);
        return false;
    }
    const std::string kind = token.substr(0, at);
    const std::vector<std::string> parts = Split(std::string_view(token).substr(at + 1), ':');
    std::vector<float> n;
    for (const std::string& p : parts) {
        float v = 0.0f;
        if (!ParseNumber(p, v)) {
            what = fmt::format("\"{}\": \"{}\" is not a number", token, p);
            return false;
        }
        n.push_back(v);
    }
    // Both ends are excluded: on a level 100 m wide, 0 and 100 are refused. Only the first number
    // is a position; the second of a stoken is a height and is not checked here.
    if (n[0] <= 0.0f || n[0] >= width) {
        what = fmt::format("\"{}\" lies outside the level", token);
        return false;
    }
    // How many numbers each kind takes. A new kind needs an entry here, a line below that stores
    // it and a mention in the message.
    const std::map<std::string, std::size_t> arity = {
        {"cp", 1}, {"stoken", 2}, {"ramps", 1}, {"rail", 1}, {"ledge", 1}};
    const auto it = arity.find(kind);
    if (it == arity.end() || it->second != n.size()) {
        what = fmt::format("\"{}\": one of cp@X, stoken@X:H, ramps@X, rail@X, ledge@X, session",
                           token);
        return false;
    }
    if (kind == "cp") row.checkpoints.push_back(n[0]);
    if (kind == "stoken") row.stokens.emplace_back(n[0], n[1]);
    if (kind == "ramps") row.ramps.push_back(n[0]);
    if (kind == "rail") row.rails.push_back(n[0]);
    if (kind == "ledge") row.ledges.push_back(n[0]);
    return true;
}

// Gives the first component of that type, or null. The pointer leads into the object's own list,
// so adding components may invalidate it.
TComponent* FindComponent(TObject& o, const std::string& type) {
    for (TComponent& k : o.components) {
        if (k.type == type) return &k;
    }
    return nullptr;
}

// Where the line leaves for the other layer: past the layer feature and its
// opening or hole; none on a level that keeps to its layer.
std::optional<float> LayerChangeX(const LevelRow& row) {
    for (const Feature& f : row.piece.features) {
        if (f.kind == "layerup") return f.x + 16.0f;
        if (f.kind == "layerdown") return f.x + f.Number(0, 12.0f);
    }
    return std::nullopt;
}

// The ground under x on the line: the other layer's level past the change.
std::optional<float> LineGroundAt(detail::PieceContext& c, const LevelRow& row, float x) {
    // GroundAt knows only the spans of the piece's own layer, so past the change the height comes
    // from the row: with a layer height of 12 and exits of -1 it is -12. Holes are not looked at
    // there.
    const auto change = LayerChangeX(row);
    if (change && x >= *change)
        return row.piece.layerHeight * static_cast<float>(row.piece.layerExits);
    return c.GroundAt(x);
}

// Writes one record per checkpoint in course order. One over a hole is reported as a problem and
// still gets its record, at height 0, so the records stay in step with the pedestrian groups.
void CheckpointRecords(detail::PieceContext& c, TComponent& level, const LevelRow& row) {
    const std::vector<float> xs = LevelCheckpointXs(row);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const float x = xs[i];
        const auto y = LineGroundAt(c, row, x);
        if (!y) c.Problem(fmt::format("checkpoint at {} stands over a hole", Num(x)));
        TComponent& r = level.Record("CheckpointsData");
        r.Set("ObjectName", kCareerCheckpoint);
        r.Set("Path", Quoted(kCheckpointFolder));
        r.Set("Position", Vec(x, y.value_or(0.0f), 0.0f));
        // Goes by position in the list, not by kind: in a session, which has no finish, the last
        // segment checkpoint is the RIGHT one, or the spawn if there is no other.
        r.Set("CheckpointLocation", i + 1 == xs.size() ? "RIGHT" : "LEFT");
        r.Set("CheckpointTerrainSound", TerrainSoundOf(c.layer));
        r.Set("CheckpointAmbienceSound", AmbienceSoundOf(c.layer));
    }
}

// In place of the piece's markers, one group per checkpoint segment: group k
// stands between checkpoints k and k + 1 (the last runs to the end).
void PedestrianGroups(detail::PieceContext& c, const LevelRow& row) {
    TObject& peds = c.Peds();
    peds.children.clear();
    const std::vector<float> xs = LevelCheckpointXs(row);
    const bool birds = c.layer == meshkit::Layer::Rooftops;
    // How far off the line the people or birds stand; the line itself, with checkpoints and
    // pickups, is at z 0.
    const float z = c.layer == meshkit::Layer::Subways ? 1.4f : birds ? 4.0f : 2.5f;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        TObject& group = peds.Child(fmt::format("Segment{}", k));
        const float x0 = xs[k];
        const float x1 = k + 1 < xs.size() ? xs[k + 1] : row.piece.width;
        // Standing people (or birds on the roofs) along the segment.
        int n = 0;
        // One every 9 m from 6 m past the checkpoint, at most four. Between checkpoints at 2 and
        // 40 they stand at 8, 17, 26 and 35. A spot over a hole is skipped without counting
        // towards the four.
        for (float x = x0 + 6.0f; x < x1 - 2.0f && n < 4; x += 9.0f) {
            const auto y = LineGroundAt(c, row, x);
            if (!y) continue;
            TObject& p = group.Child(fmt::format("Ped{}", n++));
            p.At({x, *y + (birds ? 0.6f : 0.0f), z}).Turned({0.0f, 180.0f, 0.0f});
            p.Add("CPedestrianNode").Set("PedestrianType", birds ? 1 : 0);
        }
        const auto ya = LineGroundAt(c, row, x0 + 4.0f);
        const auto yb = LineGroundAt(c, row, std::min(x1 - 1.0f, x0 + 12.0f));
        // A segment under 14 m, or with either end of the walk over a hole, has no walker. The
        // others get one going between 4 m and 12 m past the checkpoint.
        if (!ya || !yb || x1 - x0 < 14.0f) continue;
        const std::string walk = fmt::format("Walk{}", k);
        TObject& w = group.Child(walk);
        // The waypoints name the two children made below by their path, as in
        // "@peds/Segment0/Walk0/A", so group, walk and child names must change together with this
        // text.
        w.Add("CPedestrianPath")
            .Set("Waypoints", fmt::format("[@peds/{0}/{1}/A @peds/{0}/{1}/B]", group.name, walk))
            .Set("PedestrianType", birds ? 1 : 0);
        w.Child("A").At({x0 + 4.0f, *ya, z + 0.3f});
        w.Child("B").At({std::min(x1 - 1.0f, x0 + 12.0f), *yb, z + 0.3f});
    }
}

// Goes into the root's own container. The height is measured from the ground under x; over a hole
// the problem is reported and the pickup is placed as if the ground were at 0.
void CareerPickups(detail::PieceContext& c, const LevelRow& row) {
    for (const auto& [x, h] : row.stokens) {
        const auto y = c.GroundAt(x);
        if (!y) c.Problem(fmt::format("career pickup at {} floats over a hole", Num(x)));
        c.Place(*c.container, kItemFolder, "CareerPickup", "ITEMS",
                {x, y.value_or(0.0f) + h, 0.0f});
    }
}

// The training props: a container of each kind, hidden until the training HUD shows it.
void TrainingProps(detail::PieceContext& c, TComponent& level, const LevelRow& row) {
    // Makes the container object under the root and points the level's field at it by name. It is
    // called only for props the row has, so a level without them gets neither the object nor the
    // field.
    auto props = [&](const char* name, const char* field) -> TComponent& {
        TObject& o = c.root.Child(name);
        TComponent& k = o.Add("CContainer");
        o.Child("static").Child("props");
        o.Child("random").Child("props");
        level.Set(field, fmt::format("@{}", name));
        return k;
    };
    auto place = [&](TComponent& k, const std::vector<float>& xs, const char* prop) {
        for (const float x : xs) {
            const auto y = c.GroundAt(x);
            if (!y) c.Problem(fmt::format("{} at {} stands over a hole", prop, Num(x)));
            c.Place(k, kPropFolder, prop, "PROPS", {x, y.value_or(0.0f), 0.0f});
        }
    };
    if (!row.ramps.empty())
        place(props("TrainingRamps", "trainingRamps"), row.ramps, "TransferRamp");
    // Rails and ledges share one container, and so one field on the level; ramps have their own.
    if (!row.rails.empty() || !row.ledges.empty()) {
        TComponent& k = props("TrainingRails", "trainingRails");
        place(k, row.rails, "GrindRail");
        place(k, row.ledges, "GrindLedge");
    }
}

}  // namespace

// A level 100 m wide with cp@70 and cp@40 gives 2, 40, 70 and 97; as a session it gives 2, 40 and
// 70.
std::vector<float> LevelCheckpointXs(const LevelRow& row) {
    std::vector<float> xs = {kSpawnX};
    for (const float x : row.checkpoints)
        xs.push_back(x);
    if (!row.session) xs.push_back(row.piece.width - kFinishInset);
    // The table may list its checkpoints in any order, but the RIGHT mark on the last one and the
    // segments between neighbours need them sorted.
    std::sort(xs.begin(), xs.end());
    return xs;
}

LevelTable ParseLevelTable(std::string_view text, const std::string& source) {
    LevelTable table;
    std::istringstream lines{std::string(text)};
    std::string pieces;
    // Level columns by source line, the key that joins them to the parsed piece rows again.
    std::map<int, std::string> levelColumns;
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        if (const std::size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::size_t bar = std::string::npos;
        // Finds the third bar, or npos if there are fewer. In "a | b | c | d" the bars are at 2, 6
        // and 10, so the level column is " d" and the piece row keeps "a | b | c ".
        for (int i = 0, from = 0; i < 3; ++i) {
            bar = raw.find('|', from);
            if (bar == std::string::npos) break;
            from = static_cast<int>(bar) + 1;
        }
        if (bar != std::string::npos) {
            levelColumns[number] = raw.substr(bar + 1);
            raw.erase(bar);
        } else if (!Words(raw).empty()) {
            table.problems.push_back(
                fmt::format("{}:{}: a row is NAME LAYER WIDTH RISE EXITS | FEATURES | LINE | LEVEL",
                            source, number));
            // Emptied so that the piece parser does not report the same row again; blank and
            // comment lines come through without a problem.
            raw.clear();
        }
        // Every source line adds exactly one line, even an empty one. This keeps the piece
        // parser's line numbers equal to the table's, on which the lookup in levelColumns depends.
        pieces += raw + "\n";
    }
    PieceTable parsed = ParsePieceTable(pieces, source);
    for (std::string& p : parsed.problems)
        table.problems.push_back(std::move(p));
    for (PieceRow& piece : parsed.rows) {
        LevelRow row;
        bool ok = true;
        // Goes on after a bad token so that one run reports all of a row's mistakes; a single bad
        // token is enough to drop the row.
        for (const std::string& token : Words(levelColumns[piece.sourceLine])) {
            std::string what;
            if (ParseLevelToken(token, piece.width, row, what)) continue;
            table.problems.push_back(
                fmt::format("{}:{}: {}: {}", source, piece.sourceLine, piece.name, what));
            ok = false;
        }
        // Moved only after the loop, which still reads the piece's width and name.
        row.piece = std::move(piece);
        if (ok) table.rows.push_back(std::move(row));
    }
    return table;
}

// Pickups, pedestrians, checkpoints and training props all ask for the height of the ground, so
// the steps that lay it out come first. PedestrianGroups empties the "peds" group, so it has to
// follow whatever else puts markers there.
BuiltPiece BuildLevel(const LevelRow& row, MeshStore& meshes) {
    detail::PieceContext c(row.piece, meshes);
    detail::LayOutGround(c);
    detail::AddLayerLevel(c);
    detail::AddRideFeatures(c);
    detail::AddPieceFrame(c);
    detail::DressPiece(c);
    CareerPickups(c, row);
    PedestrianGroups(c, row);
    detail::WriteLooks(c);
    // The endless piece's component becomes the level's.
    TComponent* level = FindComponent(c.root, "CEndlessPiece");
    level->type = "CLevel";
    // Drops what was set for an endless piece, such as its layer and width, and its records. The
    // level's own fields and records must therefore be added after this.
    level->fields.clear();
    level->records.clear();
    level->Set("StartLayer", std::string(LayerWord(c.layer)));
    CheckpointRecords(c, *level, row);
    TrainingProps(c, *level, row);

    BuiltPiece out;
    const std::string header = fmt::format(
        "Generated by tools/generateContent from assets/Career/Levels.txt (row of line {}):\n"
        "edit the row, not this file. A {} career level {} m long{}.\n"
        "Line: {}",
        row.piece.sourceLine, LayerWord(row.piece.layer), Num(row.piece.width),
        row.session ? ", a session (no finish line)" : "",
        row.piece.line.empty() ? "(just roll)" : row.piece.line);
    out.text = Write(c.root, header);
    out.problems = std::move(c.problems);
    out.objects = c.root.ObjectCount();
    return out;
}

}  // namespace zandrel::content
