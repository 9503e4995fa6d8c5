#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/career/CSpotGoals.h"
#include "progression/goals/CGoal.h"
#include "progression/goals/CGoalKeywords.h"
#include "progression/goals/CGoalType.h"
#include "progression/goals/CGoalTypePool.h"
#include "world/level/CTriggerGap.h"

namespace pugi {
class xml_node;
}

namespace zandrel {

class CGame;
class CTriggerPickup;
class CSkaterAction;

// Owns every goal: the endless pools and the three endless goals, the career
// goals of every spot, and the run's working copies that the skater's and the
// world's events count on.
class CGoalManager : public engine::Component {
public:
    using eGoalType = CGoalKeywords::eGoalType;
    using eTrickType = CGoalKeywords::eTrickType;
    using enum CGoalKeywords::eGoalType;
    using enum CGoalKeywords::eTrickType;

    // --- tuning ---
    float testRunSeconds = 1000.0f;    // s of a career test run
    float practiceRunSeconds = 60.0f;  // s of a career practice run
    int findCoinsStep = 5;             // coins a find-coins goal is rounded up to
    int amountStep = 100;              // points an amount is rounded up to

    std::vector<CGoalTypePool> EndlessGoalTypePools;
    std::vector<CGoal> EndlessGoals;
    std::vector<CCityGoals> CareerGoals;
    CGame* game = nullptr;
    std::vector<CGoal> activeGoals;
    // The end of the open gap passage; none between passages.
    engine::Ref<CTriggerGap> gap;
    int goalsCompletedThisRun = 0;
    std::vector<int> GoalIndexesCompletedThisRun;
    int goalsCompletedThisEntireRun = 0;
    int endlessGoalTier = 0;
    std::vector<CGoalType> newGoalTypes;

    int GoalsCompletedThisRun() const { return goalsCompletedThisRun; }
    int EndlessGoalTier() const { return endlessGoalTier; }

    // --- model and documents ---
    void Initialize(CGame& game);
    void loadEndlessGoalTypes();
    CGoalType loadEndlessGoalType(const pugi::xml_node& element);
    // One goal of a career spot's "goals" element; the career loader sets its Index.
    CGoal MakeCareerGoal(const pugi::xml_node& element);
    static eGoalType convertGoalTypeStringToEnum(const std::string& text);
    static eTrickType convertTrickTypeStringToEnum(const std::string& text);
    void printEndlessGoalTypes() const;
    int GetNumCareerGoals() const;

    // --- selection and run set-up ---
    void PostInitialize();
    // Draws new endless goals for the player's endless progression.
    void SetEndlessGoals();
    void getEndlessGoalTypesForPlayerLevel();
    CGoal makeEndlessGoal(const CGoalType& type);
    // Sets up the goals of a run that starts or continues, and the career timer.
    void OnBeginRun();
    void copyActiveGoals(const std::vector<CGoal>& sourceGoals);
    void OnEndRun();
    void saveUpdatedGoals();
    int GetRegenCost() const;
    int GetPurchaseCost() const;
    bool TryBuyGoal(int goalIndex, int cost);
    void forceCompleteGoal(CGoal& goal, int activeGoalIndex);
    void Dev100EndlessGoal(int goalIndex);
    void Dev99EndlessGoal(int goalIndex);
    void OnTransition() {}
    void OnEnd() {}

    // --- tracking: what the skater, the scorer, the colliders and the pickups report ---
    // A scored trick (spins through the stages they reach).
    void OnTrick(const CSkaterAction& skaterAction);
    void OnTurnaround();
    void OnApex(float apex);
    void OnEnterAir();
    void OnEndJump(float distance);
    // A combo was banked with `lastCombo` points; the run stands at `currentScore`.
    void OnEndCombo(int lastCombo, int currentScore);
    void OnBeginBalance();
    void OnUpdateBalance();
    void OnBeginGrab();
    void OnUpdateGrab();
    // The board left one end of a gap: a passage opens at one end and is
    // cleared, scoring the gap, at the other.
    void OnEnterGap(CTriggerGap& gap);
    void OnFinish();
    void OnBail();
    void OnCollectCoin();
    void OnCollectCareerPickup(CTriggerPickup& pickup);
    void OnBuyGoal();
    void OnUseDrink();
    void OnCompleteDailyChallenge();
    void OnUsePerk();

    // --- descriptions ---
    void SetGoalDescription(CGoal& goal, bool isCareer) const;
    // After a language change.
    void UpdateGoalDescriptions();
    static std::string GetGoalDescription(const CGoal& goal);
    static bool isBalanceDistanceGoal(const CGoal& goal);
    std::string getRandomTrickNameForType(eTrickType trickType) const;
    static std::string convertTrickTypeEnumToString(eTrickType trickType);
    std::string getGoalTypeNamefromType(eGoalType goalType) const;
    static int round(int i, int nearest);
    static int roundUp(int toRound, int toRoundTo);
    static int roundDown(int toRound, int toRoundTo);
    static float interpolate(float x, float x1, float x2, float y1, float y2);

private:
    void onGotObjective(CGoal& goal, bool isGapTrick, int activeGoalIndex);
    void onCompletedGoal(CGoal& goal, int activeGoalIndex, bool wasForced);
    bool evaluateTrick(const CGoal& goal, const CSkaterAction& skaterAction) const;
    bool skaterMatchingRequiredGapState(CTriggerGap::eRequiredState state) const;
    void onGotGap();
    bool isMatchingBalanceGoal(const CGoal& goal) const;
    // Counts one objective on every open active goal of `type`.
    void countOpenGoals(eGoalType type);
    // The mode's goal list of this run: endless goals, a spot's tier, or none.
    std::vector<CGoal>* runGoals();
    CSpotGoals* currentSpotGoals();
    int currentGoalTier();
    void setCareerTimer();
    void dropRepeatingCandidates(const std::vector<CGoal>& source, bool menuEntry);
    bool drawReplacement(std::vector<CGoal>& source, int slot);
    bool menuEntry() const;
    bool inCareer() const;
    int endlessProgression() const;
    std::string term(const char* key) const;
    void refreshGoalLabel(const CGoal& goal, int index) const;
    void restartProgress(CGoal& goal);

    std::vector<CGoal> practiceGoals_;
};

}  // namespace zandrel
