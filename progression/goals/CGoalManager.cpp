#include "progression/goals/CGoalManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/CXmlManager.h"
#include "core/ISoundPlayer.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalDocument.h"
#include "progression/goals/IGoalView.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

using K = CGoalKeywords;

void LogFaults(const CGoalDocument::Faults& faults) {
    for (const std::string& fault : faults)
        engine::Log::Error(fault);
}

// A uniformly random whole number between two bounds, both inclusive, each cut to an integer.
int DrawInclusive(engine::Random& random, const engine::Vector2& range) {
    const int low = static_cast<int>(range.x);
    const int high = static_cast<int>(range.y);
    if (high < low) return low;
    return random.Range(low, high + 1);
}

bool KeptContext(CGame::eContinueContext context) {
    return context == CGame::GETREWARDS || context == CGame::DRINK || context == CGame::AD;
}

const char* Flag(bool on) {
    return on ? "True" : "False";
}

}  // namespace

// ---------------------------------------------------------------------------
// Model and documents

void CGoalManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CGoalManager::Initialize");
    activeGoals.clear();
    EndlessGoals.clear();
    EndlessGoalTypePools.clear();
    loadEndlessGoalTypes();
    CareerGoals.clear();
    GoalIndexesCompletedThisRun.clear();
    newGoalTypes.clear();
}

// The endless document's root holds one element, "goals", so the data
// document reader takes it as plain XML: only a root with a single text
// child is the stored form.
void CGoalManager::loadEndlessGoalTypes() {
    EndlessGoalTypePools.clear();
    if (!game || !game->XmlManager) return;
    const CXmlManager::Reader reader = game->XmlManager->GetXmlReader(CXmlManager::Endless);
    if (reader) {
        CGoalDocument::Faults faults;
        EndlessGoalTypePools = CGoalDocument::ReadEndlessPools(*reader, faults);
        LogFaults(faults);
    }
    game->XmlManager->DisposeTempDoc();
}

CGoalType CGoalManager::loadEndlessGoalType(const pugi::xml_node& element) {
    CGoalDocument::Faults faults;
    CGoalType type = CGoalDocument::ReadTemplate(element, faults);
    LogFaults(faults);
    return type;
}

CGoal CGoalManager::MakeCareerGoal(const pugi::xml_node& element) {
    CGoalDocument::Faults faults;
    CGoal goal = CGoalDocument::ReadCareerGoal(element, faults);
    LogFaults(faults);
    const bool named = goal.GoalType == GOAL_TRICK || goal.GoalType == GOAL_GAP;
    if (named && goal.TrickType != TRICK_NONE && K::SameText(goal.TrickName, "random"))
        goal.TrickName = getRandomTrickNameForType(goal.TrickType);
    if (!element.attribute("description")) SetGoalDescription(goal, true);
    goal.Completed = false;
    return goal;
}

CGoalManager::eGoalType CGoalManager::convertGoalTypeStringToEnum(const std::string& text) {
    return K::convertGoalTypeStringToEnum(text);
}

CGoalManager::eTrickType CGoalManager::convertTrickTypeStringToEnum(const std::string& text) {
    return K::convertTrickTypeStringToEnum(text);
}

void CGoalManager::printEndlessGoalTypes() const {
    engine::Log::Info("DEBUG: PRINTING ENDLESS GOAL TYPE POOLS");
    int poolNumber = 0;
    for (const CGoalTypePool& pool : EndlessGoalTypePools) {
        ++poolNumber;
        engine::Log::Info(fmt::format("{}) POOL RANGE min: {} max: {}", poolNumber,
                                      pool.LevelRange.x, pool.LevelRange.y));
        int number = 0;
        for (const CGoalType& t : pool.GoalTypes) {
            ++number;
            engine::Log::Info(fmt::format(
                "{}-{}) trick: {}, type: {}, times: {}-{}, height: {}-{}, distance: {}-{}, "
                "time: {}-{}, one run: {}, one combo:{}, one jump:{}",
                poolNumber, number, t.TrickName, K::TrickMemberName(t.TrickType), t.TimesRange.x,
                t.TimesRange.y, t.HeightRange.x, t.HeightRange.y, t.DistanceRange.x,
                t.DistanceRange.y, t.TimeRange.x, t.TimeRange.y, Flag(t.InOneRun),
                Flag(t.InOneCombo), Flag(t.InOneJump)));
        }
    }
}

int CGoalManager::GetNumCareerGoals() const {
    int count = 0;
    for (const CCityGoals& city : CareerGoals) {
        for (const CSpotGoals& spot : city.SpotGoals)
            count += static_cast<int>(spot.Goals.size());
    }
    return count;
}

// ---------------------------------------------------------------------------
// Selection

void CGoalManager::PostInitialize() {
    SetEndlessGoals();
}

bool CGoalManager::menuEntry() const {
    const IGoalView* view = GoalViewOf(game);
    return view && view->InEntryMenu();
}

bool CGoalManager::inCareer() const {
    return game && game->GameMode() == CGame::MODE_CAREER;
}

int CGoalManager::endlessProgression() const {
    return game && game->EndlessManager ? game->EndlessManager->GetEndlessProgression() : 0;
}

void CGoalManager::getEndlessGoalTypesForPlayerLevel() {
    const float p = static_cast<float>(endlessProgression());
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    const bool usedDrink = save && save->CompletedUseDrink;
    const bool boughtGoal = save && save->CompletedBuyGoal;
    const bool usedPerk = save && save->CompletedUsePerk;
    const bool allLetters = game && game->RewardManager && game->RewardManager->LetterIndex > 4;
    newGoalTypes.clear();
    for (std::size_t i = 0; i < EndlessGoalTypePools.size(); ++i) {
        const CGoalTypePool& pool = EndlessGoalTypePools[i];
        if (!(pool.LevelRange.x <= p && p <= pool.LevelRange.y)) continue;
        endlessGoalTier = static_cast<int>(i);
        for (const CGoalType& type : pool.GoalTypes) {
            if (type.GoalType == GOAL_USEDRINK && usedDrink) continue;
            if (type.GoalType == GOAL_BUYGOAL && boughtGoal) continue;
            if (type.GoalType == GOAL_USEPERK && usedPerk) continue;
            if (type.GoalType == GOAL_DODAILYCHALLENGE && allLetters) continue;
            newGoalTypes.push_back(type);
        }
        return;
    }
}

void CGoalManager::SetEndlessGoals() {
    engine::TraceCall(*this, "CGoalManager::SetEndlessGoals");
    getEndlessGoalTypesForPlayerLevel();
    EndlessGoals.clear();
    if (!game) return;
    engine::Random& random = world().random();
    for (int slot = 0; slot < 3; ++slot) {
        while (!newGoalTypes.empty()) {
            const int pick = random.Range(0, static_cast<int>(newGoalTypes.size()));
            const CGoalType type = newGoalTypes[pick];
            newGoalTypes.erase(newGoalTypes.begin() + pick);
            const bool special = K::IsSpecialGoalType(type.GoalType);
            const bool holdsSpecial =
                std::any_of(EndlessGoals.begin(), EndlessGoals.end(),
                            [](const CGoal& g) { return K::IsSpecialGoalType(g.GoalType); });
            if (special && holdsSpecial) continue;
            CGoal goal = makeEndlessGoal(type);
            goal.Index = slot;
            EndlessGoals.push_back(std::move(goal));
            break;
        }
    }
}

CGoal CGoalManager::makeEndlessGoal(const CGoalType& type) {
    engine::Random& random = world().random();
    CGoal goal;
    goal.GoalType = type.GoalType;
    goal.TrickName = type.TrickName;
    goal.TrickType = type.TrickType;
    const bool named = goal.GoalType == GOAL_TRICK || goal.GoalType == GOAL_GAP;
    if (named && goal.TrickType != TRICK_NONE && K::SameText(goal.TrickName, "random"))
        goal.TrickName = getRandomTrickNameForType(goal.TrickType);
    goal.Times = DrawInclusive(random, type.TimesRange);
    // Both roundings go to the next step strictly above, so a round draw grows by a step.
    if (goal.GoalType == GOAL_FINDCOINS)
        goal.Times = goal.Times - goal.Times % findCoinsStep + findCoinsStep;
    goal.Amount = DrawInclusive(random, type.AmountRange);
    goal.Amount = goal.Amount - goal.Amount % amountStep + amountStep;
    if (goal.GoalType == GOAL_SCORE && !menuEntry() && game && game->ScoreManager) {
        const CScoreManager& score = *game->ScoreManager;
        goal.Amount = score.BaseScore() * score.Multiplier() + score.Score() + goal.Amount;
        goal.Amount = goal.Amount - goal.Amount % amountStep + amountStep;
    }
    if (type.HeightRange.x > 0.0f) goal.Height = DrawInclusive(random, type.HeightRange);
    if (type.DistanceRange.x > 0.0f) goal.Distance = DrawInclusive(random, type.DistanceRange);
    if (type.TimeRange.x > 0.0f) goal.Time = DrawInclusive(random, type.TimeRange);
    goal.InOneRun = type.InOneRun;
    goal.InOneCombo = type.InOneCombo;
    goal.InOneJump = type.InOneJump;
    goal.InOneBalance = type.InOneBalance;
    goal.InOneGrab = type.InOneGrab;
    goal.AndFinish = false;
    SetGoalDescription(goal, false);
    goal.Completed = false;
    return goal;
}

// ---------------------------------------------------------------------------
// Run set-up and run end

CSpotGoals* CGoalManager::currentSpotGoals() {
    CCareerManager* career = game ? game->CareerManager.get() : nullptr;
    if (!career) return nullptr;
    const int c = career->CurrentCityIndex;
    const int s = career->CurrentSpotIndex;
    if (c < 0 || c >= static_cast<int>(CareerGoals.size())) return nullptr;
    if (s < 0 || s >= static_cast<int>(CareerGoals[c].SpotGoals.size())) return nullptr;
    return &CareerGoals[c].SpotGoals[s];
}

int CGoalManager::currentGoalTier() {
    const CSpot* spot = game && game->CareerManager ? game->CareerManager->CurrentSpot() : nullptr;
    return spot ? spot->GoalTier : 0;
}

std::vector<CGoal>* CGoalManager::runGoals() {
    if (!game) return nullptr;
    if (game->GameMode() == CGame::MODE_ENDLESS) return &EndlessGoals;
    practiceGoals_.clear();
    const CCareerManager* career = game->CareerManager.get();
    if (!career || career->InPractice()) return &practiceGoals_;
    CSpotGoals* spot = currentSpotGoals();
    const int tier = currentGoalTier();
    if (!spot || tier < 0 || tier >= static_cast<int>(spot->GoalTiers.size())) {
        engine::Log::Errorf("Goals: no career goals for city {} spot {} tier {}",
                            career->CurrentCityIndex, career->CurrentSpotIndex, tier);
        return &practiceGoals_;
    }
    return &spot->GoalTiers[tier];
}

void CGoalManager::setCareerTimer() {
    const CCareerManager* career = game->CareerManager.get();
    if (career && career->IsTesting()) {
        game->SetTimeRemaining(testRunSeconds);
        return;
    }
    if (!career || career->InPractice()) {
        game->SetTimeRemaining(practiceRunSeconds);
        return;
    }
    const CSpotGoals* spot = currentSpotGoals();
    const int tier = currentGoalTier();
    if (spot && tier >= 0 && tier < static_cast<int>(spot->TimeLimit.size()))
        game->SetTimeRemaining(spot->TimeLimit[tier]);
}

void CGoalManager::OnBeginRun() {
    engine::TraceCall(*this, "CGoalManager::OnBeginRun");
    if (!game) return;
    const CGame::eContinueContext context = game->ContinueContext();
    const bool kept = KeptContext(context);
    goalsCompletedThisRun = 0;
    if (!kept) goalsCompletedThisEntireRun = 0;
    std::vector<CGoal>* source = runGoals();
    if (!source) return;
    const bool endless = game->GameMode() == CGame::MODE_ENDLESS;
    if (inCareer() && context != CGame::DRINK && context != CGame::AD) setCareerTimer();
    // A fresh run forgets any gap passage, with goals to count it or without.
    if (!kept) gap = nullptr;
    const bool entry = menuEntry();
    auto stale = [&](const CGoal& g) { return g.Completed || (g.GoalType == GOAL_SCORE && entry); };
    const bool anyStale = endless && std::any_of(source->begin(), source->end(), stale);
    if (anyStale) {
        getEndlessGoalTypesForPlayerLevel();
        dropRepeatingCandidates(*source, entry);
    }
    for (int slot = 0; slot < static_cast<int>(source->size()); ++slot) {
        if (anyStale && !newGoalTypes.empty() && stale((*source)[slot]))
            drawReplacement(*source, slot);
        CGoal& goal = (*source)[slot];
        const bool restarts = (goal.InOneRun && !kept) || goal.InOneCombo || goal.InOneJump;
        if (goal.Completed || !restarts) continue;
        if (goal.GoalType == GOAL_FINDCAREERPICKUP) {
            if (IGoalView* view = GoalViewOf(game)) view->ClearStokens();
        }
        restartProgress(goal);
    }
    copyActiveGoals(*source);
}

void CGoalManager::restartProgress(CGoal& goal) {
    goal.CurrentTimes = 0;
    goal.BalanceDistance = 0.0f;
    goal.IntBalanceDistance = 0;
    goal.GrabTime = 0.0f;
}

// Leaves out the candidates that would repeat a goal still open, so that a
// replacement never sets the same task twice.
void CGoalManager::dropRepeatingCandidates(const std::vector<CGoal>& source, bool entry) {
    for (const CGoal& goal : source) {
        if (goal.Completed) continue;
        for (int i = static_cast<int>(newGoalTypes.size()) - 1; i >= 0; --i) {
            const CGoalType& candidate = newGoalTypes[i];
            bool drop = false;
            if (goal.GoalType != GOAL_TRICK) {
                const bool keptScore =
                    candidate.GoalType == GOAL_SCORE && goal.GoalType == GOAL_SCORE && entry;
                drop = candidate.GoalType == goal.GoalType && !keptScore;
            } else if (candidate.GoalType == GOAL_TRICK && candidate.TrickType == goal.TrickType) {
                const bool sameDistance = (candidate.DistanceRange.x > 0.0f) == (goal.Distance > 0);
                const bool sameTime = (candidate.TimeRange.x > 0.0f) == (goal.Time >= 1);
                drop = sameDistance || sameTime;
            }
            if (drop) newGoalTypes.erase(newGoalTypes.begin() + i);
        }
    }
}

bool CGoalManager::drawReplacement(std::vector<CGoal>& source, int slot) {
    engine::Random& random = world().random();
    const bool rewards = game->ContinueContext() == CGame::GETREWARDS;
    while (!newGoalTypes.empty()) {
        const int pick = random.Range(0, static_cast<int>(newGoalTypes.size()));
        const CGoalType type = newGoalTypes[pick];
        newGoalTypes.erase(newGoalTypes.begin() + pick);
        if (type.GoalType == GOAL_USEPERK && rewards) continue;
        const bool holdsSpecial = std::any_of(source.begin(), source.end(), [](const CGoal& g) {
            return K::IsSpecialGoalType(g.GoalType);
        });
        if (K::IsSpecialGoalType(type.GoalType) && holdsSpecial) continue;
        source[slot] = makeEndlessGoal(type);
        source[slot].Index = slot;
        return true;
    }
    return false;
}

void CGoalManager::copyActiveGoals(const std::vector<CGoal>& sourceGoals) {
    activeGoals = sourceGoals;
}

void CGoalManager::OnEndRun() {
    engine::TraceCall(*this, "CGoalManager::OnEndRun");
    saveUpdatedGoals();
    if (game && game->RewardManager)
        game->RewardManager->ReportSocialLeaderboard(CRewardManager::GOALS,
                                                     goalsCompletedThisEntireRun);
}

void CGoalManager::saveUpdatedGoals() {
    GoalIndexesCompletedThisRun.clear();
    std::vector<CGoal>* target = runGoals();
    if (!target) return;
    CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // The two lists match unless something rebuilt one mid-run; never write past either.
    if (target->size() != activeGoals.size()) {
        engine::Log::Errorf("Goals: {} run goals to write back into {}; the shorter counts",
                            activeGoals.size(), target->size());
    }
    const std::size_t n = std::min(target->size(), activeGoals.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool wasCompleted = (*target)[i].Completed;
        (*target)[i] = activeGoals[i];
        if (wasCompleted || !(*target)[i].Completed) continue;
        if (inCareer()) GoalIndexesCompletedThisRun.push_back((*target)[i].Index);
        if (!save) continue;
        switch ((*target)[i].GoalType) {
            case GOAL_USEPERK:
                save->CompletedUsePerk = true;
                break;
            case GOAL_BUYGOAL:
                save->CompletedBuyGoal = true;
                break;
            case GOAL_USEDRINK:
                save->CompletedUseDrink = true;
                break;
            default:
                break;
        }
    }
    if (!inCareer() || goalsCompletedThisRun <= 0) return;
    if (save) {
        save->CareerChecks = engine::math::SaturatingAdd(save->CareerChecks, goalsCompletedThisRun);
        save->TotalCareerChecks =
            engine::math::SaturatingAdd(save->TotalCareerChecks, goalsCompletedThisRun);
    }
    if (game->CareerManager) {
        game->CareerManager->AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(
            CUnlock::UNLOCK_BEATCAREERGOALS, "+" + std::to_string(goalsCompletedThisRun) + "!"));
    }
}

// ---------------------------------------------------------------------------
// Prices and bought goals

int CGoalManager::GetRegenCost() const {
    if (!game || !game->EndlessManager) return 0;
    const float b = static_cast<float>(game->EndlessManager->BaseRegenGoalsCost());
    const float m = static_cast<float>(game->EndlessManager->MaxRegenGoalsCostMuliplier());
    const float p = static_cast<float>(endlessProgression());
    const int c = static_cast<int>(b + ((b * m - b) * p / 100.0f));
    return (c + 50) / 100 * 100;
}

int CGoalManager::GetPurchaseCost() const {
    if (!game) return 0;
    if (inCareer()) {
        const CSpot* spot = game->CareerManager ? game->CareerManager->CurrentSpot() : nullptr;
        return spot ? spot->GoalSkipCost : 0;
    }
    if (!game->EndlessManager) return 0;
    return game->EndlessManager->GetGoalCost(std::min(endlessProgression() / 10, 9));
}

bool CGoalManager::TryBuyGoal(int goalIndex, int cost) {
    engine::TraceCall(*this, "CGoalManager::TryBuyGoal({}, {})", goalIndex, cost);
    if (goalIndex < 0 || goalIndex >= static_cast<int>(activeGoals.size())) {
        engine::Log::Errorf("Goals: no active goal {} to buy", goalIndex);
        return false;
    }
    CGoal& goal = activeGoals[goalIndex];
    if (goal.Completed) {
        engine::TraceCall(*this, "CGoalManager: deny");
        if (ISoundPlayer* sound = SoundPlayerOf(game)) sound->PlayMenuSound(ISoundPlayer::BTN_DENY);
        return false;
    }
    if (!game || !game->InventoryManager || !game->InventoryManager->TryBuyWithDrinks(cost))
        return false;
    goal.Purchased = true;
    game->SetPurchasedGoal();
    if (inCareer() && game->CareerManager) {
        CSpot* spot = game->CareerManager->CurrentSpot();
        if (spot && spot->SaveSpot && goal.Index >= 0) {
            std::vector<bool>& bought = spot->SaveSpot->PurchasedGoals;
            // A short list grows with false entries rather than losing the bought goal.
            if (static_cast<int>(bought.size()) <= goal.Index) bought.resize(goal.Index + 1, false);
            bought[goal.Index] = true;
        }
    }
    forceCompleteGoal(goal, goalIndex);
    OnBuyGoal();
    engine::TraceCall(*this, "CGoalManager: bought goal {}", goalIndex);
    if (ISoundPlayer* sound = SoundPlayerOf(game))
        sound->PlayMenuSound(ISoundPlayer::BUY_WITHDRINKS);
    if (IGoalView* view = GoalViewOf(game)) view->PlayBuyGoalFx(goalIndex);
    return true;
}

void CGoalManager::forceCompleteGoal(CGoal& goal, int activeGoalIndex) {
    if (goal.Completed) {
        engine::Log::Info(goal.Description + " ALREADY COMPLETE");
        return;
    }
    goal.CurrentTimes = goal.Times;
    onCompletedGoal(goal, activeGoalIndex, true);
    if (IGoalView* view = GoalViewOf(game)) view->UpdateGoalItems();
}

void CGoalManager::Dev100EndlessGoal(int goalIndex) {
    if (goalIndex < 0 || goalIndex >= static_cast<int>(activeGoals.size())) return;
    if (!activeGoals[goalIndex].Completed) forceCompleteGoal(activeGoals[goalIndex], goalIndex);
}

void CGoalManager::Dev99EndlessGoal(int goalIndex) {
    if (goalIndex < 0 || goalIndex >= static_cast<int>(activeGoals.size())) return;
    CGoal& goal = activeGoals[goalIndex];
    if (goal.Completed) return;
    goal.CurrentTimes = goal.Times - 1;
    if (IGoalView* view = GoalViewOf(game)) view->UpdateGoalItems();
}

}  // namespace zandrel
