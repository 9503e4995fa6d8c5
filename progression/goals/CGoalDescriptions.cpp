// Goal texts from the "Goals/" terms, and the random trick names.
#include <stdexcept>

#include "core/CGame.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"

namespace zandrel {

namespace {

using K = CGoalKeywords;
using A = CSkaterActionManager;

// The rows strictly between `before` and `after` of the trick table.
struct TrickRange {
    K::eTrickType type;
    A::eSkaterAction before;
    A::eSkaterAction after;
};

// clang-format off
constexpr TrickRange kTrickRanges[] = {
    {K::TRICK_FLIPTRICK,    static_cast<A::eSkaterAction>(63),  static_cast<A::eSkaterAction>(80)},
    {K::TRICK_GRIND,        static_cast<A::eSkaterAction>(32),  static_cast<A::eSkaterAction>(46)},
    {K::TRICK_SLIDE,        static_cast<A::eSkaterAction>(46),  static_cast<A::eSkaterAction>(63)},
    {K::TRICK_GRINDORSLIDE, static_cast<A::eSkaterAction>(32),  static_cast<A::eSkaterAction>(63)},
    {K::TRICK_MANUAL,       static_cast<A::eSkaterAction>(27),  static_cast<A::eSkaterAction>(32)},
    {K::TRICK_GRAB,         static_cast<A::eSkaterAction>(80),  static_cast<A::eSkaterAction>(89)},
    {K::TRICK_SPIN,         static_cast<A::eSkaterAction>(107), static_cast<A::eSkaterAction>(114)},
    {K::TRICK_FLIP,         static_cast<A::eSkaterAction>(113), static_cast<A::eSkaterAction>(116)},
    {K::TRICK_ROLL,         static_cast<A::eSkaterAction>(115), static_cast<A::eSkaterAction>(118)},
};
// clang-format on

// A term's text and the parts that follow it, joined by single spaces.
class Words {
public:
    Words& Add(const std::string& part) {
        if (part.empty()) return *this;
        if (!text_.empty()) text_ += ' ';
        text_ += part;
        return *this;
    }
    Words& Times(int times) {
        if (times >= 2) Add(std::to_string(times) + "x");
        return *this;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace

std::string CGoalManager::term(const char* key) const {
    const std::string full = std::string("Goals/") + key;
    if (!game) return key;
    return world().localization().GetTranslation(full);
}

void CGoalManager::SetGoalDescription(CGoal& goal, bool isCareer) const {
    goal.Description.clear();
    const bool any = K::SameText(goal.TrickName, "any");
    const std::string n = any ? K::convertTrickTypeEnumToString(goal.TrickType) : goal.TrickName;
    const std::string s = "s";
    Words w;
    switch (goal.GoalType) {
        case GOAL_TRICK:
            if (goal.Distance == 0 && goal.Time == 0) {
                w.Add(n).Times(goal.Times);
            } else if (goal.Distance >= 1) {
                w.Add(n).Add(std::to_string(goal.Distance)).Add(term("meters"));
                w.Add(term(goal.InOneBalance ? "at once" : "total")).Times(goal.Times);
            } else if (goal.Time >= 1) {
                w.Add(any ? term("Grab") : goal.TrickName).Add(term("goalsFor"));
                w.Add(std::to_string(goal.Time)).Add(term("seconds"));
                w.Add(term(goal.InOneGrab ? "in one grab" : "total")).Times(goal.Times);
            } else {
                w.Add(getGoalTypeNamefromType(GOAL_NONE)).Times(goal.Times);
            }
            break;
        case GOAL_GAP:
            if (goal.TrickType == TRICK_NONE) {
                w.Add(term("Gap")).Times(goal.Times);
            } else {
                w.Add(n).Add(term("over Gap")).Times(goal.Times);
            }
            break;
        case GOAL_BAIL:
            w.Add(term("Bail")).Times(goal.Times);
            break;
        case GOAL_USEDRINK:
            w.Add(term("Use Drink to Continue")).Times(goal.Times);
            break;
        case GOAL_FINDCOINS:
            w.Add(term("Collect")).Add(std::to_string(goal.Times)).Add(term("Coins"));
            break;
        case GOAL_BUYGOAL:
            w.Add(term("Buy")).Add(std::to_string(goal.Times));
            w.Add(term("Goal") + (goal.Times >= 2 ? s : std::string())).Add(term("with Drinks"));
            break;
        case GOAL_USEPERK:
            w.Add(term("Use Perk at Start")).Times(goal.Times);
            break;
        case GOAL_DODAILYCHALLENGE:
            w.Add(term("Complete")).Add(std::to_string(goal.Times));
            w.Add(term("Daily Challenge") + (goal.Times >= 2 ? s : std::string()));
            break;
        case GOAL_FINISH:
            w.Add(term("Get to the end!"));
            break;
        case GOAL_SCORE:
            w.Add(term("Score")).Add(engine::FormatCount(goal.Amount)).Add(term("Points"));
            w.Times(goal.Times);
            break;
        case GOAL_COMBO:
            w.Add(term("Get")).Add(engine::FormatCount(goal.Amount)).Add(term("point Combo"));
            w.Times(goal.Times);
            break;
        case GOAL_JUMP:
            if (goal.Height >= 1) {
                w.Add(term("Jump up")).Add(std::to_string(goal.Height)).Add(term("meters"));
            } else if (goal.Distance >= 1) {
                w.Add(term("Jump across")).Add(std::to_string(goal.Distance)).Add(term("meters"));
            } else {
                w.Add(getGoalTypeNamefromType(GOAL_NONE));
            }
            w.Times(goal.Times);
            break;
        case GOAL_FINDCAREERPICKUP:
            w.Add(term("Collect all 3 Stokens"));
            if (goal.AndFinish) w.Add(term("and reach the Finish Line"));
            break;
        default:
            w.Add(getGoalTypeNamefromType(goal.GoalType)).Times(goal.Times);
            break;
    }
    if (goal.InOneRun && !isCareer) {
        w.Add(term("this session"));
    } else if (goal.InOneCombo) {
        w.Add(term("in one combo"));
    } else if (goal.InOneJump) {
        w.Add(term("in one jump"));
    }
    goal.Description = w.Text();
}

void CGoalManager::UpdateGoalDescriptions() {
    for (CGoal& goal : EndlessGoals)
        SetGoalDescription(goal, false);
    for (CCityGoals& city : CareerGoals) {
        for (CSpotGoals& spot : city.SpotGoals) {
            for (CGoal& goal : spot.Goals)
                SetGoalDescription(goal, true);
            for (std::vector<CGoal>& tier : spot.GoalTiers) {
                for (CGoal& goal : tier)
                    SetGoalDescription(goal, true);
            }
        }
    }
    for (CGoal& goal : activeGoals)
        SetGoalDescription(goal, inCareer());
}

std::string CGoalManager::GetGoalDescription(const CGoal& goal) {
    if (!isBalanceDistanceGoal(goal)) return goal.Description;
    return goal.Description + " (" + std::to_string(goal.IntBalanceDistance) + ")";
}

bool CGoalManager::isBalanceDistanceGoal(const CGoal& goal) {
    if (goal.GoalType != GOAL_TRICK || goal.Distance <= 0 || !K::SameText(goal.TrickName, "any"))
        return false;
    return goal.TrickType == TRICK_GRIND || goal.TrickType == TRICK_SLIDE ||
           goal.TrickType == TRICK_GRINDORSLIDE || goal.TrickType == TRICK_MANUAL;
}

// Rows without a display name (a group's header, the manual landings) are
// no trick of their own: they are drawn again, so a goal always names a trick.
std::string CGoalManager::getRandomTrickNameForType(eTrickType trickType) const {
    if (K::IsSpecialTrickType(trickType)) return "none defined yet";
    const A* actions = game ? game->SkaterActionManager.get() : nullptr;
    for (const TrickRange& range : kTrickRanges) {
        if (range.type != trickType) continue;
        if (!actions) return {};
        std::vector<int> named;
        for (int row = range.before + 1; row < range.after; ++row) {
            if (actions->IsRow(row) &&
                !actions->GetAction(static_cast<A::eSkaterAction>(row)).DisplayName.empty())
                named.push_back(row);
        }
        if (named.empty()) return {};
        const int pick = named[world().random().Range(0, static_cast<int>(named.size()))];
        return actions->GetAction(static_cast<A::eSkaterAction>(pick)).DisplayName;
    }
    engine::Log::Error("Goal has trickType none");
    return {};
}

std::string CGoalManager::convertTrickTypeEnumToString(eTrickType trickType) {
    return K::convertTrickTypeEnumToString(trickType);
}

std::string CGoalManager::getGoalTypeNamefromType(eGoalType goalType) const {
    switch (goalType) {
        case GOAL_GAP:
            return term("Gap");
        case GOAL_BAIL:
            return term("Bail");
        case GOAL_USEDRINK:
            return term("Use Drink");
        case GOAL_FINDCOINS:
            return term("Find Coins");
        case GOAL_BUYGOAL:
            return term("Buy Goal");
        case GOAL_USEPERK:
            return term("Use Perk");
        case GOAL_DODAILYCHALLENGE:
            return term("Do Daily Challenge");
        case GOAL_FINISH:
            return "Reach the Finish Line!";
        default:
            engine::Log::Error("Goal has goalType none");
            return {};
    }
}

int CGoalManager::round(int i, int nearest) {
    if (nearest <= 0 || nearest % 10 != 0)
        throw std::out_of_range("nearest: Must round to a positive multiple of 10");
    return (i + nearest * 5 / 10) - (i + nearest * 5 / 10) % nearest;
}

int CGoalManager::roundUp(int toRound, int toRoundTo) {
    return toRound + toRoundTo - toRound % toRoundTo;
}

int CGoalManager::roundDown(int toRound, int toRoundTo) {
    return toRound - toRound % toRoundTo;
}

float CGoalManager::interpolate(float x, float x1, float x2, float y1, float y2) {
    return (x - x1) * (y2 - y1) / (x2 - x1) + y1;
}

}  // namespace zandrel
