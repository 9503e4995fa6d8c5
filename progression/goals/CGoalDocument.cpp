#include "progression/goals/CGoalDocument.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace zandrel {

namespace {

using Faults = CGoalDocument::Faults;
using K = CGoalKeywords;

std::string Where(const pugi::xml_node& element) {
    return std::string("<") + element.name() + "> at offset " +
           std::to_string(element.offset_debug());
}

std::optional<float> ParseDecimal(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(const char* text) {
    if (!text) return std::nullopt;
    const char* last = text + std::strlen(text);
    int value = 0;
    const auto [ptr, error] = std::from_chars(text, last, value);
    if (error != std::errc() || ptr != last || ptr == text) return std::nullopt;
    return value;
}

void ReadRange(const pugi::xml_node& element, const std::string& name, engine::Vector2& range,
               Faults& faults) {
    const pugi::xml_attribute low = element.attribute((name + "_min").c_str());
    const pugi::xml_attribute high = element.attribute((name + "_max").c_str());
    if (!low || !high) return;
    const auto x = ParseDecimal(low.value());
    const auto y = ParseDecimal(high.value());
    if (!x || !y) {
        faults.push_back(Where(element) + ": " + name + "_min/_max is not a pair of numbers");
        return;
    }
    range = {*x, *y};
}

void ReadInt(const pugi::xml_node& element, const char* name, int& field, Faults& faults) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return;
    if (const auto value = ParseInt(attribute.value())) {
        field = *value;
        return;
    }
    faults.push_back(Where(element) + ": " + name + " \"" + attribute.value() +
                     "\" is not a whole number");
}

K::eGoalType ReadGoalType(const pugi::xml_node& element, Faults& faults) {
    const pugi::xml_attribute attribute = element.attribute("type");
    if (!attribute) {
        faults.push_back(Where(element) + ": a goal without a type");
        return K::GOAL_NONE;
    }
    K::eGoalType type = K::GOAL_NONE;
    if (!K::FindGoalType(attribute.value(), type))
        faults.push_back("Incorrect type in Goals.xml: " + K::Lower(attribute.value()));
    return type;
}

K::eTrickType ReadTrickType(const pugi::xml_node& element, Faults& faults) {
    const pugi::xml_attribute attribute = element.attribute("trick_type");
    if (!attribute) return K::TRICK_NONE;
    K::eTrickType type = K::TRICK_NONE;
    if (!K::FindTrickType(attribute.value(), type))
        faults.push_back("Incorrect trick_type in Goals.xml: " + K::Lower(attribute.value()));
    return type;
}

}  // namespace

bool CGoalDocument::ReadFlag(const pugi::xml_node& element, const char* name) {
    return K::Lower(element.attribute(name).value()) == "true";
}

std::vector<CGoalTypePool> CGoalDocument::ReadEndlessPools(const pugi::xml_document& doc,
                                                           Faults& faults) {
    std::vector<CGoalTypePool> pools;
    const pugi::xml_node goals = doc.child("endless").child("goals");
    if (!goals) {
        faults.emplace_back("the endless document has no <endless><goals>");
        return pools;
    }
    for (const pugi::xml_node& pool : goals.children()) {
        if (pool.type() == pugi::node_element) pools.push_back(ReadPool(pool, faults));
    }
    return pools;
}

CGoalTypePool CGoalDocument::ReadPool(const pugi::xml_node& element, Faults& faults) {
    CGoalTypePool pool;
    const auto low = ParseDecimal(element.attribute("min").value());
    const auto high = ParseDecimal(element.attribute("max").value());
    if (low && high) {
        pool.LevelRange = {*low, *high};
    } else {
        // Kept, but no progression falls in it.
        pool.LevelRange = {-1.0f, -2.0f};
        faults.push_back(Where(element) + ": a pool needs numbers min and max");
    }
    for (const pugi::xml_node& goal : element.children()) {
        if (goal.type() == pugi::node_element) pool.GoalTypes.push_back(ReadTemplate(goal, faults));
    }
    return pool;
}

CGoalType CGoalDocument::ReadTemplate(const pugi::xml_node& element, Faults& faults) {
    CGoalType type;
    type.GoalType = ReadGoalType(element, faults);
    type.TrickName = element.attribute("trick").value();
    type.TrickType = ReadTrickType(element, faults);
    ReadRange(element, "times", type.TimesRange, faults);
    ReadRange(element, "amount", type.AmountRange, faults);
    ReadRange(element, "height", type.HeightRange, faults);
    ReadRange(element, "distance", type.DistanceRange, faults);
    ReadRange(element, "time", type.TimeRange, faults);
    type.InOneRun = ReadFlag(element, "one_run");
    type.InOneCombo = ReadFlag(element, "one_combo");
    type.InOneJump = ReadFlag(element, "one_jump");
    type.InOneBalance = ReadFlag(element, "one_balance");
    type.InOneGrab = ReadFlag(element, "one_grab");
    return type;
}

CGoal CGoalDocument::ReadCareerGoal(const pugi::xml_node& element, Faults& faults) {
    CGoal goal;
    goal.GoalType = ReadGoalType(element, faults);
    goal.TrickName = element.attribute("trick").value();
    goal.TrickType = ReadTrickType(element, faults);
    goal.Times = 1;
    ReadInt(element, "times", goal.Times, faults);
    ReadInt(element, "amount", goal.Amount, faults);
    ReadInt(element, "height", goal.Height, faults);
    ReadInt(element, "distance", goal.Distance, faults);
    ReadInt(element, "time", goal.Time, faults);
    goal.InOneRun = true;
    goal.InOneCombo = ReadFlag(element, "one_combo");
    goal.InOneJump = ReadFlag(element, "one_jump");
    goal.InOneBalance = ReadFlag(element, "one_balance");
    goal.InOneGrab = ReadFlag(element, "one_grab");
    goal.AndFinish = ReadFlag(element, "and_finish");
    goal.Description = element.attribute("description").value();
    return goal;
}

}  // namespace zandrel
