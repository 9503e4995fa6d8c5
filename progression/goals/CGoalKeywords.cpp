#include "progression/goals/CGoalKeywords.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace zandrel {

const std::array<CGoalKeywords::GoalRow, CGoalKeywords::kGoalTypes>& CGoalKeywords::GoalRows() {
    // clang-format off
    static const std::array<GoalRow, kGoalTypes> rows = {{
        {GOAL_NONE,             "none",             "GOAL_NONE"},
        {GOAL_TRICK,            "trick",            "GOAL_TRICK"},
        {GOAL_GAP,              "gap",              "GOAL_GAP"},
        {GOAL_BAIL,             "bail",             "GOAL_BAIL"},
        {GOAL_USEDRINK,         "usedrink",         "GOAL_USEDRINK"},
        {GOAL_FINDCOINS,        "findcoins",        "GOAL_FINDCOINS"},
        {GOAL_BUYGOAL,          "buygoal",          "GOAL_BUYGOAL"},
        {GOAL_USEPERK,          "useperk",          "GOAL_USEPERK"},
        {GOAL_DODAILYCHALLENGE, "dodailychallenge", "GOAL_DODAILYCHALLENGE"},
        {GOAL_FINISH,           "finish",           "GOAL_FINISH"},
        {GOAL_SCORE,            "score",            "GOAL_SCORE"},
        {GOAL_COMBO,            "combo",            "GOAL_COMBO"},
        {GOAL_JUMP,             "jump",             "GOAL_JUMP"},
        {GOAL_FINDCAREERPICKUP, "findcareerpickup", "GOAL_FINDCAREERPICKUP"},
    }};
    // clang-format on
    return rows;
}

const std::array<CGoalKeywords::TrickRow, CGoalKeywords::kTrickTypes>& CGoalKeywords::TrickRows() {
    // clang-format off
    static const std::array<TrickRow, kTrickTypes> rows = {{
        {TRICK_NONE,                "none",                "TRICK_NONE",                ""},
        {TRICK_FLIPTRICK,           "fliptrick",           "TRICK_FLIPTRICK",           "Fliptrick"},
        {TRICK_GRIND,               "grind",               "TRICK_GRIND",               "Grind"},
        {TRICK_SLIDE,               "slide",               "TRICK_SLIDE",               "Slide"},
        {TRICK_GRINDORSLIDE,        "grindorslide",        "TRICK_GRINDORSLIDE",        "Grind or Slide"},
        {TRICK_MANUAL,              "manual",              "TRICK_MANUAL",              "Manual"},
        {TRICK_GRAB,                "grab",                "TRICK_GRAB",                "Grab"},
        {TRICK_SPIN,                "spin",                "TRICK_SPIN",                "Spin"},
        {TRICK_FLIP,                "flip",                "TRICK_FLIP",                "Flip"},
        {TRICK_ROLL,                "roll",                "TRICK_ROLL",                "Roll"},
        {TRICK_SPECIAL,             "special",             "TRICK_SPECIAL",             "Special Trick"},
        {TRICK_SPECIALFLIP,         "specialflip",         "TRICK_SPECIALFLIP",         "Special Fliptrick"},
        {TRICK_SPECIALGRINDORSLIDE, "specialgrindorslide", "TRICK_SPECIALGRINDORSLIDE", "Special Grind or Slide"},
        {TRICK_SPECIALMANUAL,       "specialmanual",       "TRICK_SPECIALMANUAL",       "Special Manual"},
        {TRICK_SPECIALGRAB,         "specialgrab",         "TRICK_SPECIALGRAB",         "Special Grab"},
    }};
    // clang-format on
    return rows;
}

std::string CGoalKeywords::Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool CGoalKeywords::SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool CGoalKeywords::FindGoalType(std::string_view text, eGoalType& type) {
    const std::string word = Lower(text);
    for (const GoalRow& row : GoalRows()) {
        if (word != row.keyword) continue;
        type = row.type;
        return true;
    }
    return false;
}

bool CGoalKeywords::FindTrickType(std::string_view text, eTrickType& type) {
    const std::string word = Lower(text);
    for (const TrickRow& row : TrickRows()) {
        if (word != row.keyword) continue;
        type = row.type;
        return true;
    }
    return false;
}

CGoalKeywords::eGoalType CGoalKeywords::convertGoalTypeStringToEnum(std::string_view text) {
    eGoalType type = GOAL_NONE;
    if (!FindGoalType(text, type))
        engine::Log::Error("Incorrect type in Goals.xml: " + Lower(text));
    return type;
}

CGoalKeywords::eTrickType CGoalKeywords::convertTrickTypeStringToEnum(std::string_view text) {
    eTrickType type = TRICK_NONE;
    if (!FindTrickType(text, type))
        engine::Log::Error("Incorrect trick_type in Goals.xml: " + Lower(text));
    return type;
}

std::string CGoalKeywords::GoalMemberName(eGoalType type) {
    if (type < 0 || type >= kGoalTypes) return std::to_string(static_cast<int>(type));
    return GoalRows()[type].member;
}

std::string CGoalKeywords::TrickMemberName(eTrickType type) {
    if (type < 0 || type >= kTrickTypes) return std::to_string(static_cast<int>(type));
    return TrickRows()[type].member;
}

std::string CGoalKeywords::convertTrickTypeEnumToString(eTrickType type) {
    if (type <= TRICK_NONE || type >= kTrickTypes) return {};
    return TrickRows()[type].typeName;
}

bool CGoalKeywords::IsSpecialGoalType(eGoalType type) {
    return type == GOAL_USEDRINK || type == GOAL_BUYGOAL || type == GOAL_USEPERK;
}

bool CGoalKeywords::IsSpecialTrickType(eTrickType type) {
    return type >= TRICK_SPECIAL && type <= TRICK_SPECIALGRAB;
}

bool CGoalKeywords::IsCareerGoalType(eGoalType type) {
    return type > GOAL_NONE && type < kGoalTypes && type != GOAL_DODAILYCHALLENGE;
}

}  // namespace zandrel
