/*
 * Turns text into ride steps, or gives up at the first bad word with an error. RideLine::Parse
 * splits the text at white space and hands each word to Word, which cuts it at "@" and ":", finds
 * the kind in kKinds, and gets the direction from Slot and the metres from Place. Parse then
 * checks each step against the one before. Empty text gives a line without steps, which is no
 * error.
 */
#include "tools/ride/RideLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/Fields.h"

namespace zandrel::tools {

namespace {

struct KindName {
    std::string_view name;
    RideLine::Kind kind;
    bool range;  // takes X1-X2 rather than X
};

// A new kind needs a row here and its name in Word's error text; one without a direction also has
// to join the kinds Word tests for that.
constexpr std::array<KindName, 7> kKinds = {{
    {"ollie", RideLine::Kind::Ollie, false},
    {"trick", RideLine::Kind::Trick, false},
    {"grind", RideLine::Kind::Grind, true},
    {"manual", RideLine::Kind::Manual, true},
    {"grab", RideLine::Kind::Grab, true},
    {"transfer", RideLine::Kind::Transfer, true},
    {"charge", RideLine::Kind::Charge, true},
}};

// The comparison turns away a NaN as well as a negative number.
bool Distance(std::string_view text, float& out) {
    return engine::fieldparse::Float(text, out) && out >= 0.0f;
}

// "X" or "X1-X2" after the "@".
bool Place(std::string_view text, bool range, RideLine::Step& step) {
    if (!range) {
        if (!Distance(text, step.from)) return false;
        step.to = step.from;
        return true;
    }
    // The first "-" can split the range because distances are never negative: "12-15.5" gives 12
    // and 15.5. An empty range such as "5-5" is refused.
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return false;
    return Distance(text.substr(0, dash), step.from) && Distance(text.substr(dash + 1), step.to) &&
           step.from < step.to;
}

// One word: "ollie@X", "trick:DIR@X", "grind:DIR@X1-X2" ...; the error says what is wrong.
std::optional<RideLine::Step> Word(std::string_view word, std::string& error) {
    RideLine::Step step;
    step.text = std::string(word);
    const auto at = word.find('@');
    if (at == std::string_view::npos) {
        error = fmt::format("\"{}\" has no \"@\"", word);
        return std::nullopt;
    }
    // "trick:NE@12" gives the head "trick", the direction "NE" and so slot 1, and 12 for both
    // `from` and `to`.
    std::string_view head = word.substr(0, at);
    std::string_view direction;
    if (const auto colon = head.find(':'); colon != std::string_view::npos) {
        direction = head.substr(colon + 1);
        head = head.substr(0, colon);
    }
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(),
                                   [&](const KindName& k) { return k.name == head; });
    if (kind == kKinds.end()) {
        error = fmt::format(
            "\"{}\": no step \"{}\" (ollie, trick, grind, manual, grab, transfer, charge)", word,
            head);
        return std::nullopt;
    }
    step.kind = kind->kind;
    if (step.kind == RideLine::Kind::Ollie || step.kind == RideLine::Kind::Transfer ||
        step.kind == RideLine::Kind::Charge) {
        if (!direction.empty()) {
            error = fmt::format("\"{}\": {} takes no direction", word, head);
            return std::nullopt;
        }
    } else {
        // A missing direction is an empty name, which matches no slot, so "trick@5" is refused
        // here too.
        step.slot = RideLine::Slot(direction);
        if (step.slot < 0) {
            error = fmt::format("\"{}\": want a direction N NE E SE S SW W NW after \":\"", word);
            return std::nullopt;
        }
    }
    if (!Place(word.substr(at + 1), kind->range, step)) {
        error = fmt::format("\"{}\": {} after \"@\"", word,
                            kind->range ? "want X1-X2 in metres, X1 below X2" : "want X in metres");
        return std::nullopt;
    }
    return step;
}

}  // namespace

int RideLine::Slot(std::string_view name) {
    // The place in the table is the slot, "N" 0 and "SE" 3. Case counts, so "ne" gives -1.
    const auto it = std::find(kSlotNames.begin(), kSlotNames.end(), name);
    return it == kSlotNames.end() ? -1 : static_cast<int>(it - kSlotNames.begin());
}

std::optional<RideLine> RideLine::Parse(std::string_view text, std::string& error) {
    RideLine line;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        auto step = Word(word, error);
        if (!step) return std::nullopt;
        // A step may start right where the last one ended: after "grind:N@10-20", "ollie@20"
        // passes and "ollie@19" does not. Looking at the last step is enough, because no step ends
        // before it starts.
        if (!line.steps.empty() && step->from < line.steps.back().to) {
            error = fmt::format("\"{}\" starts before \"{}\" ends: steps go in order along x",
                                step->text, line.steps.back().text);
            return std::nullopt;
        }
        line.steps.push_back(std::move(*step));
    }
    return line;
}

}  // namespace zandrel::tools
