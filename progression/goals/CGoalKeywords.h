#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zandrel {

// The goal and trick families with the keywords the goal documents use, the
// member names the listing prints and the type names goal texts show.
class CGoalKeywords {
public:
    enum eGoalType : int {
        GOAL_NONE = 0,
        GOAL_TRICK = 1,
        GOAL_GAP = 2,
        GOAL_BAIL = 3,
        GOAL_USEDRINK = 4,
        GOAL_FINDCOINS = 5,
        GOAL_BUYGOAL = 6,
        GOAL_USEPERK = 7,
        GOAL_DODAILYCHALLENGE = 8,
        GOAL_FINISH = 9,
        GOAL_SCORE = 10,
        GOAL_COMBO = 11,
        GOAL_JUMP = 12,
        GOAL_FINDCAREERPICKUP = 13
    };
    enum eTrickType : int {
        TRICK_NONE = 0,
        TRICK_FLIPTRICK = 1,
        TRICK_GRIND = 2,
        TRICK_SLIDE = 3,
        TRICK_GRINDORSLIDE = 4,
        TRICK_MANUAL = 5,
        TRICK_GRAB = 6,
        TRICK_SPIN = 7,
        TRICK_FLIP = 8,
        TRICK_ROLL = 9,
        TRICK_SPECIAL = 10,
        TRICK_SPECIALFLIP = 11,
        TRICK_SPECIALGRINDORSLIDE = 12,
        TRICK_SPECIALMANUAL = 13,
        TRICK_SPECIALGRAB = 14
    };
    static constexpr int kGoalTypes = 14;
    static constexpr int kTrickTypes = 15;

    struct GoalRow {
        eGoalType type;
        const char* keyword;
        const char* member;
    };
    struct TrickRow {
        eTrickType type;
        const char* keyword;
        const char* member;
        const char* typeName;
    };
    static const std::array<GoalRow, kGoalTypes>& GoalRows();
    static const std::array<TrickRow, kTrickTypes>& TrickRows();

    // The family of a keyword in any letter case; false when none has it.
    static bool FindGoalType(std::string_view text, eGoalType& type);
    static bool FindTrickType(std::string_view text, eTrickType& type);
    // GOAL_NONE or TRICK_NONE (with their log line) for a word no family has.
    static eGoalType convertGoalTypeStringToEnum(std::string_view text);
    static eTrickType convertTrickTypeStringToEnum(std::string_view text);
    static std::string GoalMemberName(eGoalType type);
    static std::string TrickMemberName(eTrickType type);
    // "Fliptrick" ... "Special Grab"; empty for TRICK_NONE and unknown values.
    static std::string convertTrickTypeEnumToString(eTrickType type);
    // The three goal types an endless set holds at most one of.
    static bool IsSpecialGoalType(eGoalType type);
    // The trick families no event ever completes.
    static bool IsSpecialTrickType(eTrickType type);
    // What a career run can count: every goal type but none and the daily
    // challenge, whose letters show in endless runs only.
    static bool IsCareerGoalType(eGoalType type);

    static std::string Lower(std::string_view text);
    // Equal in any letter case; the step's handlers compare without copying.
    static bool SameText(std::string_view a, std::string_view b);
};

}  // namespace zandrel
