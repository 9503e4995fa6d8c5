#include "progression/rewards/CRewardManager.h"

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CPerksManager.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "progression/achievements/DAchievements.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuRecords.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

void CRewardManager::Initialize(CGame& g) {
    game = &g;
    Rewards.loadAdSettings(g);
    for (int i = 0; i < static_cast<int>(Rewards.Achievements.size()); ++i)
        Rewards.Achievements[i].Init(*this, i);
    Rewards.UpdateAchievementNames(world().localization());
    const engine::Settings& settings = world().settings();
    for (std::size_t i = 0; i < socialAchievementsAndroid.size(); ++i)
        socialAchievementsAndroid[i] =
            settings.GetString("services.achievement." + std::to_string(i));
    for (std::size_t i = 0; i < socialLeaderboardsAndroid.size(); ++i)
        socialLeaderboardsAndroid[i] =
            settings.GetString("services.leaderboard." + std::to_string(i));
    engine::TraceCall(*this, "CRewardManager::Initialize");
}

void CRewardManager::PostInitialize() {}

void CRewardManager::OnBeginRun() {
    engine::TraceCall(*this, "CRewardManager::OnBeginRun");
    gapsThisRun.clear();
}

void CRewardManager::OnEndRun() {
    engine::TraceCall(*this, "CRewardManager::OnEndRun");
}

void CRewardManager::UpdateReturnRewards() {
    engine::TraceCall(*this, "CRewardManager::UpdateReturnRewards");
}

void CRewardManager::UpdateAchievements() {
    engine::TraceCall(*this, "CRewardManager::UpdateAchievements");
    for (CAchievement& achievement : Rewards.Achievements)
        achievement.Update();
}

void CRewardManager::SaveAchievementCount(int index, int count) {
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    const auto& rows = DAchievements::Rows();
    if (!save || index < 0 || index >= static_cast<int>(rows.size())) return;
    save->*rows[index].field = count;
}

int CRewardManager::GetSavedAchievementCount(int index) const {
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    const auto& rows = DAchievements::Rows();
    if (!save || index < 0 || index >= static_cast<int>(rows.size())) return 0;
    return save->*rows[index].field;
}

void CRewardManager::ResetGotAllLettersThisRun() {
    engine::TraceCall(*this, "CRewardManager::ResetGotAllLettersThisRun");
}

void CRewardManager::ResetCratesPickedUp() {
    engine::TraceCall(*this, "CRewardManager::ResetCratesPickedUp");
}

void CRewardManager::UpdateDailyChallenge() {
    engine::TraceCall(*this, "CRewardManager::UpdateDailyChallenge");
}

void CRewardManager::UpdateDailyChallengeProgressUI(const Labels& letters) const {
    const engine::Vector4 kTaken{1.0f, 0.85f, 0.2f, 1.0f};
    const engine::Vector4 kMissing{0.5f, 0.5f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i])
            letters[i]->color = LetterIndex >= static_cast<int>(i) + 1 ? kTaken : kMissing;
    }
}

void CRewardManager::UpdateGlobalProgression() {
    engine::TraceCall(*this, "CRewardManager::UpdateGlobalProgression");
}

void CRewardManager::IncrementAchievement(CAchievement::eType achievementType) {
    if (achievementType < 0 || achievementType >= static_cast<int>(Rewards.Achievements.size()))
        return;
    Rewards.Achievements[achievementType].Increment();
}

int CRewardManager::AchievementCount(CAchievement::eType achievementType) const {
    if (achievementType < 0 || achievementType >= static_cast<int>(Rewards.Achievements.size()))
        return 0;
    return Rewards.Achievements[achievementType].Count();
}

void CRewardManager::GotGap(const std::string& gapName) {
    IncrementAchievement(CAchievement::GAPS);
    ++gapsThisRun[gapName];
}

}  // namespace zandrel

namespace zandrel {

void CRewardManager::OnBeginBalance() {
    engine::TraceCall(*this, "CRewardManager::OnBeginBalance");
}
void CRewardManager::OnUpdateBalance() {
    engine::TraceCall(*this, "CRewardManager::OnUpdateBalance");
}
CTriggerPickup::ePickupType CRewardManager::GetNextSpecialPickupType() {
    constexpr int kLetters = 5;
    if (LetterIndex < kLetters)
        return static_cast<CTriggerPickup::ePickupType>(CTriggerPickup::LETTER_S + LetterIndex);
    return CTriggerPickup::COIN;
}

void CRewardManager::UpdateTokensToNextEpicCrate(int numTokens) {
    hudTokensToNextCrate = numTokens == -1 ? hudTokensToNextCrate + 1 : numTokens;
    TokensToNExtEpicCrateString =
        std::to_string(hudTokensToNextCrate) + "/" + std::to_string(TokensToNextEpicCrate);
    engine::TraceCall(*this, "CRewardManager::UpdateTokensToNextEpicCrate({})", numTokens);
}

void CRewardManager::GotPickup(CTriggerPickup::ePickupType type) {
    engine::TraceCall(*this, "CRewardManager::GotPickup({})", static_cast<int>(type));
}

}  // namespace zandrel

namespace zandrel {

CTriggerPickup::ePickupType CRewardManager::TryGetCareerSpecialPickup(
    CTriggerPickup::ePickupType pickupType) {
    engine::Random& random = world().random();
    if (pickupType == CTriggerPickup::DRINK)
        return random.Value() * 100.0f < chanceOfDrinkThisRun ? CTriggerPickup::DRINK
                                                              : CTriggerPickup::COIN;
    if (pickupType != CTriggerPickup::CRATE_COMMON) return CTriggerPickup::COIN;
    if (random.Value() * 100.0f >= chanceOfCrateThisRun) return CTriggerPickup::COIN;
    const float kind = random.Value() * 100.0f;
    if (kind < 10.0f) return CTriggerPickup::CRATE_EPIC;
    if (kind < 30.0f) return CTriggerPickup::CRATE_RARE;
    return CTriggerPickup::CRATE_COMMON;
}

void CRewardManager::BuffChanceOfDrink(float amount) {
    chanceOfDrinkThisRun = amount;
}

void CRewardManager::BuffMaxCratesAndCrateCoins(float amount, int upgradePurchaseIndex) {
    const int step = game && game->PerksManager && game->PerksManager->data
                         ? game->PerksManager->data->BuffCrateChanceIncrement()
                         : 0;
    crateCoinMultiplierThisRun = amount;
    MaxCratePickupsThisRun = static_cast<int>(amount);
    chanceOfCrateThisRun += static_cast<float>(step * (upgradePurchaseIndex + 1));
}

int CRewardManager::GetTotalGoalProgress() const {
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save) return 0;
    const int careerGoals = game->GoalManager ? game->GoalManager->GetNumCareerGoals() : 0;
    const int endlessGoals = game->EndlessManager ? game->EndlessManager->GetNumEndlessGoals() : 0;
    const int total = careerGoals + endlessGoals;
    if (total <= 0) return 0;
    const double done = save->TotalEndlessChecks + std::min(careerGoals, save->TotalCareerChecks);
    return static_cast<int>(done / total * 100.0);
}

}  // namespace zandrel
