/*
 * Reads the text table of endless pieces into rows that have been checked, and keeps a list of
 * messages for the rows it had to drop. ParsePieceTable takes the text line by line, cuts it into
 * columns, reads the head words, then the features, then the ride line. The order matters: the
 * width is read early because feature positions and ride steps are compared with it. Failures
 * below it come back as false, mostly with a reason in a string, and become one "source:line: ..."
 * message for the row. The kinds in kKinds decide how a feature's arguments are checked, so a new
 * kind needs an entry there before a table may use it.
 */
#include "tools/content/PieceTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace zandrel::content {

// The whole text has to be the number: "2.5" passes, "2.5m" and "" do not. On failure out may
// still have been written ("2.5m" leaves 2.5 in it, "inf" leaves infinity), so callers must not
// use it after false.
bool ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    // std::from_chars does not accept a leading plus, so it is taken off first. A lone "+" then
    // leaves an empty range, which from_chars refuses.
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Runs of whitespace count as one break, so no word is empty, and a blank text gives an empty
// vector.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Unlike Words, this keeps empty parts: n separators give n + 1 parts, so "a||b" split at '|' is
// "a", "", "b" and "" is one empty part. ParseFeature relies on this when it reads parts[0]
// without a size check.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

namespace {

// Compares the word with LayerWord for each value below Count, so the spelling lives in one place.
// This needs the enumerators to run from 0 without holes. On false, out is left alone.
bool ParseLayer(std::string_view word, meshkit::Layer& out) {
    for (int l = 0; l < static_cast<int>(meshkit::Layer::Count); ++l) {
        if (word == LayerWord(static_cast<meshkit::Layer>(l))) {
            out = static_cast<meshkit::Layer>(l);
            return true;
        }
    }
    return false;
}

// clang-format off
const std::vector<FeatureKind> kKinds = {
    // name         args  numeric  meaning
    {"stairs",      2, 2, 0b11,   "a flight of length L rising D (negative: down), ridden as a slope; down flights bail"},
    {"handrail",    0, 0, 0b0,    "a handrail along the flight starting at the same x"},
    {"planks",      0, 0, 0b0,    "a plank set over the flight at the same x that builds itself when the board comes"},
    {"bank",        2, 2, 0b11,   "a slope of length L rising D"},
    {"escalator",   2, 2, 0b11,   "an escalator of length L rising D, ridden as a slope"},
    {"drop",        1, 1, 0b1,    "the ground steps down by D (negative) at x"},
    {"wall",        1, 2, 0b11,   "the ground steps up H behind a wall face (reached by a jump); L of wall tiles"},
    {"gap",         1, 3, 0b101,  "no ground for L metres: a pit (a drop between roofs up top); NAME (_ for blanks), SCORE"},
    {"ibeam",       1, 1, 0b1,    "an I-beam bridging L metres of gap at the ground's height"},
    {"kicker",      0, 2, 0b11,   "a launch ramp H high (1), L long (3)"},
    {"transfer",    1, 1, 0b1,    "a volume over x offering a transfer to a landing at LX (a kicker's lip over a gap)"},
    {"uselimit",    0, 1, 0b1,    "a kicker H high that takes three uses and breaks"},
    {"rail",        1, 4, 0b1111, "a rail L long, H above the ground (0.6), in lane Z (-1), dropping D over its length"},
    {"ledge",       1, 2, 0b11,   "a concrete ledge L long, H high (0.5), behind the line, grindable"},
    {"manual",      1, 1, 0b1,    "a manual pad L long on the line"},
    {"hp",          1, 1, 0b1,    "a half pipe L long sunk into the ground, ridden through"},
    {"hazard",      1, 2, 0b01,   "L metres of something that bails the board (cones, wet paint, a live rail); KIND"},
    {"boost",       0, 1, 0b1,    "a boost pad launching the board at V m/s (24)"},
    {"vent",        0, 1, 0b1,    "a vent blowing the board up at V m/s (24)"},
    {"smash",       1, 1, 0b0,    "a breakable prop on the line: Donut, Grate, Camera, Barrel, Sign, Crate"},
    {"canopy",      1, 2, 0b11,   "a roof L long, H high (2.5), over the line, ridden on top"},
    {"car",         0, 0, 0b0,    "a parked car across the line to jump"},
    {"bus",         0, 0, 0b0,    "a parked bus across the line to jump"},
    {"train",       1, 1, 0b1,    "a stopped train L long in the track bed, its roof ridden"},
    {"crosswalk",   1, 1, 0b1,    "a road crossing L wide, a kerb down and up, traffic behind"},
    {"busstop",     0, 0, 0b0,    "a bus shelter behind the line"},
    {"scaffold",    1, 1, 0b1,    "scaffolding L long behind the line"},
    {"coins",       1, 2, 0b11,   "a line of coins L long, H above the ground (0.8)"},
    {"chopper",     0, 1, 0b1,    "a helicopter flying through H above the ground (12)"},
    {"clothesline", 1, 2, 0b11,   "a washing line L long, H high (2.6), over the line, grindable"},
    {"highwire",    1, 2, 0b11,   "a live wire L long, H high (3), over the line, grindable"},
    {"layerdown",   1, 1, 0b1,    "a hole L long through to the layer below"},
    {"layerup",     0, 1, 0b1,    "a boost at V m/s (36) up through an opening into the layer above"},
    {"shop",        0, 0, 0b0,    "the skateshop's building behind the line from x"},
};
// clang-format on

bool ParseFeature(const std::string& token, float width, Feature& f, std::string& problem) {
    // Takes "kind@x:arg:arg" apart. For example "gap@10:4:_:50" becomes kind "gap", x 10 and the
    // arguments "4", "_" and "50"; gap's mask 0b101 then asks for numbers in the first and third
    // and leaves the name in the middle unchecked.
    const std::size_t at = token.find('@');
    if (at == std::string::npos) {
        problem = fmt::format("feature \"{}\" has no @x", token);
        return false;
    }
    f.kind = token.substr(0, at);
    const FeatureKind* kind = FindFeatureKind(f.kind);
    if (!kind) {
        problem = fmt::format("unknown feature kind \"{}\"", f.kind);
        return false;
    }
    std::vector<std::string> parts = Split(std::string_view(token).substr(at + 1), ':');
    // Both ends are allowed: on a piece 40 wide, x may be 0 or 40. Only the start is compared with
    // the width here, not how far the feature reaches.
    if (!ParseNumber(parts[0], f.x) || f.x < 0.0f || f.x > width) {
        problem =
            fmt::format("feature \"{}\": x \"{}\" is not within 0 to {}", token, parts[0], width);
        return false;
    }
    // A trailing colon adds an empty argument: "kicker@5:" has one, not none, and fails the number
    // check below. To use a default, the colon has to be left out too.
    f.args.assign(parts.begin() + 1, parts.end());
    if (f.args.size() < kind->minArgs || f.args.size() > kind->maxArgs) {
        problem = fmt::format("feature \"{}\": {} takes {} to {} arguments", token, f.kind,
                              kind->minArgs, kind->maxArgs);
        return false;
    }
    for (std::size_t i = 0; i < f.args.size(); ++i) {
        float v = 0.0f;
        // The shift binds tighter than the &, so this tests bit i of the mask. The value itself is
        // dropped; the argument stays text and Feature::Number reads it again when asked.
        if ((kind->numeric >> i & 1u) && !ParseNumber(f.args[i], v)) {
            problem = fmt::format("feature \"{}\": argument {} is not a number", token, i + 1);
            return false;
        }
    }
    return true;
}

// "-" leaves the row's defaults of no layer exits and height 0. "up:6" gives layerExits 1 and
// layerHeight 6, "down:6" gives -1 and also 6: the direction is kept in the sign of layerExits, so
// a height of zero or below is refused.
bool ParseExits(std::string_view word, PieceRow& row) {
    if (word == "-") return true;
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view side = word.substr(0, colon);
    if (side != "up" && side != "down") return false;
    if (!ParseNumber(word.substr(colon + 1), row.layerHeight) || row.layerHeight <= 0.0f)
        return false;
    row.layerExits = side == "up" ? 1 : -1;
    return true;
}

}  // namespace

float Feature::Number(std::size_t i, float fallback) const {
    float v = fallback;
    // Returns fallback itself rather than v, because a failed ParseNumber may have overwritten v.
    if (i < args.size() && !ParseNumber(args[i], v)) return fallback;
    return v;
}

// An argument that is present but empty counts as left out, so "gap@10:4::50" gives the fallback
// for argument 1.
std::string Feature::Word(std::size_t i, const std::string& fallback) const {
    return i < args.size() && !args[i].empty() ? args[i] : fallback;
}

// The pointer goes into rows, so it holds only until rows is changed or the table goes away. Names
// must match exactly, case included; an unknown name gives null.
const PieceRow* PieceTable::Find(std::string_view name) const {
    for (const PieceRow& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

const std::vector<FeatureKind>& FeatureKinds() {
    return kKinds;
}

// The result points into the constant kKinds and stays valid while the program runs. Null means
// the kind is unknown.
const FeatureKind* FindFeatureKind(std::string_view name) {
    for (const FeatureKind& k : kKinds) {
        if (name == k.name) return &k;
    }
    return nullptr;
}

// ParseLayer matches against these words, so changing one changes what the table must say. Count
// is not a layer and gives "?".
std::string_view LayerWord(meshkit::Layer layer) {
    switch (layer) {
        case meshkit::Layer::Streets:
            return "STREETS";
        case meshkit::Layer::Subways:
            return "SUBWAYS";
        case meshkit::Layer::Rooftops:
            return "ROOFTOPS";
        case meshkit::Layer::Count:
            break;
    }
    return "?";
}

PieceTable ParsePieceTable(std::string_view text, const std::string& source) {
    PieceTable table;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so messages and sourceLine match the
        // line seen in an editor.
        ++number;
        // The comment goes before the split, so a '|' inside it does not add a column. It also
        // means '#' cannot be part of a row.
        if (const std::size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        if (Words(raw).empty()) continue;
        auto problem = [&](const std::string& what) {
            table.problems.push_back(fmt::format("{}:{}: {}", source, number, what));
        };
        const std::vector<std::string> columns = Split(raw, '|');
        // Both bars are required even when there are no features and no ride line: "NAME LAYER
        // WIDTH RISE EXITS | |" splits into three columns, while leaving out the last bar gives
        // two and drops the row.
        if (columns.size() != 3) {
            problem("a row is NAME LAYER WIDTH RISE EXITS | FEATURES | LINE");
            continue;
        }
        const std::vector<std::string> head = Words(columns[0]);
        PieceRow row;
        row.sourceLine = number;
        if (head.size() != 5) {
            problem("a row starts with NAME LAYER WIDTH RISE EXITS");
            continue;
        }
        row.name = head[0];
        if (!ParseLayer(head[1], row.layer)) {
            problem(fmt::format("{}: unknown layer \"{}\"", row.name, head[1]));
            continue;
        }
        if (!ParseNumber(head[2], row.width) || row.width <= 0.0f) {
            problem(
                fmt::format("{}: the width \"{}\" is not a positive number", row.name, head[2]));
            continue;
        }
        if (!ParseNumber(head[3], row.rise)) {
            problem(fmt::format("{}: the rise \"{}\" is not a number", row.name, head[3]));
            continue;
        }
        if (!ParseExits(head[4], row)) {
            problem(
                fmt::format("{}: the exits \"{}\" are not -, up:H or down:H", row.name, head[4]));
            continue;
        }
        // Only rows already accepted are compared. The first good row keeps the name, and a row
        // dropped earlier for a problem does not block a later one.
        if (table.Find(row.name)) {
            problem(fmt::format("{}: a second row of this name", row.name));
            continue;
        }
        // The loops below cannot continue the outer one, so ok carries the failure down to the
        // end. Later steps test it, which keeps the report to one problem per row.
        bool ok = true;
        float lastX = 0.0f;
        for (const std::string& token : Words(columns[1])) {
            Feature f;
            std::string what;
            if (!ParseFeature(token, row.width, f, what)) {
                problem(fmt::format("{}: {}", row.name, what));
                ok = false;
                break;
            }
            // Equal positions are allowed, which a handrail or planks need to share the x of their
            // stairs. With stairs at 10, a second feature at 10 passes and one at 9.5 drops the
            // row.
            if (f.x < lastX) {
                problem(
                    fmt::format("{}: feature \"{}\" comes before x {}", row.name, token, lastX));
                ok = false;
                break;
            }
            lastX = f.x;
            row.features.push_back(std::move(f));
        }
        std::string what;
        row.line = columns[2];
        // isspace needs a value in unsigned char range; a plain char may be negative for non-ASCII
        // bytes. Trimming the end also removes the '\r' of a CRLF file, as this is the last
        // column.
        while (!row.line.empty() && std::isspace(static_cast<unsigned char>(row.line.front())))
            row.line.erase(0, 1);
        while (!row.line.empty() && std::isspace(static_cast<unsigned char>(row.line.back())))
            row.line.pop_back();
        if (ok) {
            auto ride = tools::RideLine::Parse(row.line, what);
            if (!ride) {
                problem(fmt::format("{}: line: {}", row.name, what));
                ok = false;
            } else {
                row.ride = std::move(*ride);
            }
        }
        for (const tools::RideLine::Step& s : row.ride.steps) {
            // Steps can be checked only once the ride is parsed. Clearing ok at the first bad step
            // stops later ones from adding more messages for the same row.
            if (ok && (s.from < 0.0f || s.to > row.width)) {
                problem(fmt::format("{}: line step {} lies outside the piece", row.name, s.text));
                ok = false;
            }
        }
        // Rows enter the table here and nowhere else, so those in it have passed each check above.
        if (ok) table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace zandrel::content
