/*
 * Keeps the three call lists of a run as data and walks them with one loop. Each row pairs an
 * optional condition with a call that On builds from a manager field and a method. The conditions
 * look at the game's mode, its continue context and its repeated-start flag, and ask the career
 * manager about practice. Rows run one after another on the same game, so a later condition sees
 * what an earlier call changed.
 */
#include "core/DRunCalls.h"

#include "core/CGame.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerksManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

using Call = DRunCalls::Call;

// The manager's call, when the game has the manager.
template <class T>
std::function<void(CGame&)> On(engine::Ref<T> CGame::*field, void (T::*call)()) {
    // Captures only the two member pointers and reads the field at call time, so a manager bound
    // after the table was built is still reached.
    return [field, call](CGame& game) {
        if (T* manager = (game.*field).get()) (manager->*call)();
    };
}

bool InEndless(const CGame& game) {
    return game.GameMode() == CGame::MODE_ENDLESS;
}

bool InCareer(const CGame& game) {
    return game.GameMode() == CGame::MODE_CAREER;
}

// With no career manager this is false, so the conditions that negate it treat the run as no
// practice run.
bool InPractice(const CGame& game) {
    return game.CareerManager && game.CareerManager->InPractice();
}

// Neither a drink nor an advert nor the rewards carry the run on: it is over.
bool RunEnds(const CGame& game) {
    return game.ContinueContext() == CGame::NONE || game.ContinueContext() == CGame::RETRY;
}

// Not a get-ready sheet opened again: that one keeps the goals drawn the first time.
bool FirstRunStart(const CGame& game) {
    return !game.RunStartRepeated();
}

bool EndlessRunEnds(const CGame& game) {
    return InEndless(game) && RunEnds(game);
}

// A practice run keeps its level.
bool CareerRunEnds(const CGame& game) {
    // For a career level outside practice, RETRY passes and the level is unloaded, while
    // GETREWARDS fails and it stays.
    return InCareer(game) && !InPractice(game) && RunEnds(game);
}

// A continue that is a second chance (not the rewards) of a career level.
bool CareerRunContinues(const CGame& game) {
    // NONE and RETRY pass this test too; it is meaningful only in the continue list, its one user.
    return InCareer(game) && !InPractice(game) && game.ContinueContext() != CGame::GETREWARDS;
}

}  // namespace

DRunCalls::DRunCalls() {
    using G = CGame;
    // A null pointer, not a function that returns true: Run tests for it before calling.
    constexpr bool (*always)(const CGame&) = nullptr;
    // clang-format off
    beginRun_ = {
        {always,             On(&G::CareerManager,    &CCareerManager::OnBeginRun)},
        {always,             On(&G::EndlessManager,   &CEndlessManager::OnBeginRun)},
        {always,             On(&G::InventoryManager, &CInventoryManager::OnBeginRun)},
        {always,             On(&G::RewardManager,    &CRewardManager::OnBeginRun)},
        {always,             On(&G::PerksManager,     &CPerksManager::OnBeginRun)},
        {always,             On(&G::ScoreManager,     &CScoreManager::OnBeginRun)},
        {FirstRunStart,      On(&G::GoalManager,      &CGoalManager::OnBeginRun)},
        {always,             On(&G::skater,           &CSkater::OnBeginRun)},
        {always,             On(&G::InventoryManager, &CInventoryManager::updateDrinkHud)},
    };
    // OnEndRun comes before UnloadLevel for both modes, so a manager closes the run before it is
    // told to drop the level.
    endRun_ = {
        {always,             On(&G::ScoreManager,     &CScoreManager::OnEndRun)},
        {always,             On(&G::InventoryManager, &CInventoryManager::OnEndRun)},
        {always,             On(&G::RewardManager,    &CRewardManager::OnEndRun)},
        {always,             On(&G::GoalManager,      &CGoalManager::OnEndRun)},
        {InEndless,          On(&G::EndlessManager,   &CEndlessManager::OnEndRun)},
        {EndlessRunEnds,     On(&G::EndlessManager,   &CEndlessManager::UnloadLevel)},
        {InCareer,           On(&G::CareerManager,    &CCareerManager::OnEndRun)},
        {CareerRunEnds,      On(&G::CareerManager,    &CCareerManager::UnloadLevel)},
        {always,             On(&G::RewardManager,    &CRewardManager::UpdateAchievements)},
    };
    // The goal manager's OnBeginRun has no FirstRunStart condition here, unlike in the begin list.
    // An endless continue passes five of the seven rows: the first two and the last three.
    continue_ = {
        {InEndless,          On(&G::EndlessManager,   &CEndlessManager::ResetUnlocksUnlockedThisRun)},
        {InEndless,          On(&G::CasManager,       &CCasManager::RandomizePedestrians)},
        {CareerRunContinues, On(&G::CareerManager,    &CCareerManager::OnContinue)},
        {InCareer,           On(&G::CareerManager,    &CCareerManager::ResetUnlocksUnlockedThisRun)},
        {always,             On(&G::RewardManager,    &CRewardManager::ResetGotAllLettersThisRun)},
        {always,             On(&G::RewardManager,    &CRewardManager::ResetCratesPickedUp)},
        {always,             On(&G::GoalManager,      &CGoalManager::OnBeginRun)},
    };
    // clang-format on
}

void DRunCalls::Run(const std::vector<Call>& calls, CGame& game) {
    for (const Call& c : calls) {
        // The condition is checked just before its own call, not for the whole list up front.
        if (!c.when || c.when(game)) c.call(game);
    }
}

}  // namespace zandrel
