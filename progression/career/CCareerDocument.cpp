/*
 * Turns the parsed XML tree of the career document into plain settings, cities, spots and goals,
 * without touching the save. Read takes the settings first, because numCities limits the city
 * loop, then sends each spot element through readSpot, which passes cameras and unlocks to their
 * own readers and has each goal built by the caller's makeGoal. The helpers at the top parse
 * strictly and leave a field as it was when they fail. One fault list is handed down by reference,
 * so reading carries on after a problem and the lines come out in reading order.
 */
#include "progression/career/CCareerDocument.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace zandrel {

namespace {

using Faults = CCareerDocument::Faults;

// The offset tells two elements of the same name apart. A null node gives an empty name, which
// happens when settings or timeLimits is absent.
std::string Where(const pugi::xml_node& element) {
    return std::string("<") + element.name() + "> at offset " +
           std::to_string(element.offset_debug());
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Narrows the view without copying, so the result lives only as long as the text passed in. Text
// of nothing but white space becomes empty, which both number parsers refuse.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// from_chars reads the same in every locale, unlike strtof.
std::optional<float> ParseDecimal(std::string_view text) {
    text = Trim(text);
    // from_chars does not take a leading plus, so "+1.5" is cut to "1.5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success even when it stops early, so ptr must also have reached the end:
    // "12abc" stops after 12 and is refused.
    if (error != std::errc() || ptr != text.data() + text.size() || text.empty()) return {};
    // from_chars accepts "inf" and "nan" as floats; they must not get into times or positions.
    if (!std::isfinite(value)) return {};
    return value;
}

// "2.5" stops at the point and is refused rather than cut to 2, and a number too large for int
// fails with a range error.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || ptr != text.data() + text.size() || text.empty()) return {};
    return value;
}

// Writes the field only after a full parse, so the value the caller put there beforehand is the
// default. The field's type picks the parser at compile time: float goes to ParseDecimal, anything
// else to ParseInt.
template <class T>
void ReadNumber(const pugi::xml_node& element, const char* name, T& field, Faults& faults) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        faults.push_back(Where(element) + ": no " + name);
        return;
    }
    const auto value = [&] {
        if constexpr (std::is_same_v<T, float>) {
            return ParseDecimal(attribute.value());
        } else {
            return ParseInt(attribute.value());
        }
    }();
    if (!value) {
        faults.push_back(Where(element) + ": " + name + " \"" + attribute.value() +
                         "\" is not a number");
        return;
    }
    field = *value;
}

// A missing attribute adds a fault and still yields an empty string; one that is present but empty
// adds none.
std::string Text(const pugi::xml_node& element, const char* name, Faults& faults) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) faults.push_back(Where(element) + ": no " + name);
    return attribute.value();
}

// "x,y,z" into `out`; false (and `out` unchanged) unless every part is a number.
template <std::size_t N>
bool ParseList(std::string_view text, std::array<float, N>& out) {
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        // Every part but the last must end at a comma, and the last takes all that is left. For
        // three parts, "1,2,3,4" leaves "3,4" for the last one, which ParseDecimal refuses, so
        // extra parts fail as well as missing ones.
        const std::size_t comma = i + 1 < N ? text.find(',') : std::string_view::npos;
        if (i + 1 < N && comma == std::string_view::npos) return false;
        const auto value = ParseDecimal(text.substr(0, comma));
        if (!value) return false;
        values[i] = *value;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    out = values;
    return true;
}

// children() also yields comments and text nodes; skipping them keeps them from being read as
// entries or taking an index.
bool IsElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

}  // namespace

int CCareerDocument::TierIndexOf(const std::string& id) {
    if (id.find("_T1_") != std::string::npos) return 0;
    if (id.find("_T2_") != std::string::npos) return 1;
    if (id.find("_T3_") != std::string::npos) return 2;
    // An id without a mark gets the same result as a "_T1_" id.
    return 0;
}

CCareerDocument CCareerDocument::Read(const pugi::xml_node& root, const GoalMaker& makeGoal,
                                      Faults& faults) {
    CCareerDocument doc;
    const pugi::xml_node career = root.child("career");
    if (!career) {
        faults.emplace_back("the career document has no <career>");
        return doc;
    }
    const pugi::xml_node settings = career.child("settings");
    // Reading goes on with the null node: ReadNumber finds no attribute on it, so each of the five
    // settings keeps its default and adds its own fault line.
    if (!settings) faults.emplace_back("the career document has no <settings>");
    ReadNumber(settings, "numCities", doc.settings.numCities, faults);
    ReadNumber(settings, "drinkRestoreTime", doc.settings.drinkRestoreTime, faults);
    ReadNumber(settings, "streetsCrateReward", doc.settings.streetsCrateReward, faults);
    ReadNumber(settings, "subwaysCrateReward", doc.settings.subwaysCrateReward, faults);
    ReadNumber(settings, "rooftopsCrateReward", doc.settings.rooftopsCrateReward, faults);
    for (const pugi::xml_node& cityElement : career.child("cities").children()) {
        if (!IsElement(cityElement)) continue;
        // Tested before the city is built, so cities past the limit add no faults. With numCities
        // 2 the third city element ends the loop; 0 or less keeps none.
        if (static_cast<int>(doc.cities.size()) >= doc.settings.numCities) break;
        City city;
        city.DisplayName = Text(cityElement, "displayName", faults);
        int index = 0;
        for (const pugi::xml_node& spotElement : cityElement.child("spots").children()) {
            if (!IsElement(spotElement)) continue;
            Spot spot;
            if (!readSpot(spotElement, index, makeGoal, spot, faults)) continue;
            city.spots.push_back(std::move(spot));
            // Only a kept spot moves the index, so Index equals the position in city.spots. Two
            // real spots with a place holder between them get 0 and 1.
            ++index;
        }
        doc.cities.push_back(std::move(city));
    }
    return doc;
}

bool CCareerDocument::readSpot(const pugi::xml_node& element, int index, const GoalMaker& makeGoal,
                               Spot& out, Faults& faults) {
    const std::string name = Text(element, "displayName", faults);
    // Turned away before anything else is read, so the missing costs or goals of a place holder
    // add no faults.
    if (Lower(name).find("place holder") != std::string::npos) return false;
    CSpot& spot = out.spot;
    spot.Index = index;
    spot.DisplayName = name;
    spot.LevelName = Text(element, "levelName", faults);
    ReadNumber(element, "unlock_cost", spot.UnlockCost, faults);
    ReadNumber(element, "purchase_cost", spot.PurchaseCost, faults);
    ReadNumber(element, "goalSkip_cost", spot.GoalSkipCost, faults);
    // The presence of the attribute decides; its value is not read.
    spot.LevelType = element.attribute("isSessionLevel") ? CSpot::SESSION : CSpot::FINISHLINE;

    const pugi::xml_node limits = element.child("timeLimits");
    for (const char* tier : {"time01", "time02", "time03"}) {
        // Three limits are pushed whatever the document holds, so the position in TimeLimit stays
        // the tier; an absent or unreadable one counts as 60 seconds.
        float seconds = 60.0f;
        ReadNumber(limits, tier, seconds, faults);
        out.goals.TimeLimit.push_back(seconds);
    }
    if (const pugi::xml_node cameras = element.child("cameras")) readCameras(cameras, spot, faults);
    int i = 0;
    for (const pugi::xml_node& goalElement : element.child("goals").children()) {
        if (!IsElement(goalElement)) continue;
        // Without a goal maker each goal element still yields a default goal, which keeps the
        // count and the indices, and the check is skipped because nothing was read to judge.
        CGoal goal = makeGoal ? makeGoal(goalElement) : CGoal{};
        goal.Index = i++;
        if (makeGoal) checkGoal(goalElement, goal, spot.LevelType, faults);
        out.goals.Goals.push_back(std::move(goal));
    }
    if (const pugi::xml_node unlocks = element.child("unlocks")) readUnlocks(unlocks, spot, faults);
    return true;
}

// A goal no run at this spot could ever count is a fault of the document.
void CCareerDocument::checkGoal(const pugi::xml_node& element, const CGoal& goal,
                                CSpot::eLevelType levelType, Faults& faults) {
    using K = CGoalKeywords;
    if (goal.GoalType != K::GOAL_NONE && !K::IsCareerGoalType(goal.GoalType))
        faults.push_back(Where(element) + ": " + K::GoalMemberName(goal.GoalType) +
                         " is not counted in a career run");
    if (K::IsSpecialTrickType(goal.TrickType) && K::Lower(goal.TrickName) == "any")
        faults.push_back(Where(element) + ": no trick ever counts for " +
                         K::TrickMemberName(goal.TrickType));
    // Reaching the finish can be the goal itself or an extra condition on another goal. The tests
    // here are independent, so one goal can add more than one line.
    const bool needsFinish = goal.GoalType == K::GOAL_FINISH || goal.AndFinish;
    if (needsFinish && levelType == CSpot::SESSION)
        faults.push_back(Where(element) + ": a session spot has no finish line to reach");
}

void CCareerDocument::readCameras(const pugi::xml_node& cameras, CSpot& spot, Faults& faults) {
    for (const pugi::xml_node& shot : cameras.children()) {
        if (!IsElement(shot)) continue;
        // 0 lies outside the valid range, so an absent or unreadable tier also fails the test
        // below and the shot is dropped, with one fault from ReadNumber and one from here.
        int tier = 0;
        ReadNumber(shot, "tier", tier, faults);
        if (tier < 1 || tier > 3) {
            faults.push_back(Where(shot) + ": a shot's tier must be 1, 2 or 3; skipped");
            continue;
        }
        CCareerCamera camera;
        ReadNumber(shot, "transitionTime", camera.TransitionTime, faults);
        ReadNumber(shot, "delayTime", camera.DelayTime, faults);
        camera.Text = shot.attribute("text").value();
        std::array<float, 3> p{};
        // A bad position or rotation, unlike a bad tier, does not drop the shot: it keeps the
        // camera's default for that value.
        if (ParseList(shot.attribute("position").value(), p)) {
            camera.Position = {p[0], p[1], p[2]};
        } else {
            faults.push_back(Where(shot) + ": position is not three numbers x,y,z");
        }
        std::array<float, 4> r{};
        if (ParseList(shot.attribute("rotation").value(), r)) {
            // glm takes w first.
            camera.Rotation = engine::Quaternion(r[3], r[0], r[1], r[2]);
        } else {
            faults.push_back(Where(shot) + ": rotation is not four numbers x,y,z,w");
        }
        // The match is exact, case included. An absent or unknown easing keeps the smoothstep
        // default and adds no fault.
        const std::string easing = shot.attribute("easing").value();
        if (easing == "easeIn") camera.Function = ICameraDirector::F_EASEIN;
        if (easing == "easeOut") camera.Function = ICameraDirector::F_EASEOUT;
        if (easing == "linear") camera.Function = ICameraDirector::F_LINEAR;
        // Tiers 1 to 3 go to slots 0 to 2, and the shots of a tier keep their document order.
        spot.TierCameras[static_cast<std::size_t>(tier - 1)].push_back(std::move(camera));
    }
}

void CCareerDocument::readUnlocks(const pugi::xml_node& unlocks, CSpot& spot, Faults& faults) {
    // The cost is an attribute of the parent element, so it is read once and shared by each piece
    // below it.
    int cost = 0;
    ReadNumber(unlocks, "purchase_cost", cost, faults);
    for (const pugi::xml_node& piece : unlocks.children()) {
        if (!IsElement(piece)) continue;
        CUnlock unlock(CUnlock::UNLOCK_ENDLESSPIECE, piece.attribute("text").value());
        unlock.Id = Text(piece, "id", faults);
        unlock.Cost = cost;
        unlock.TierIndex = TierIndexOf(unlock.Id);
        spot.Unlocks.push_back(std::move(unlock));
    }
}

}  // namespace zandrel
