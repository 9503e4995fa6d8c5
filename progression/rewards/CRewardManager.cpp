#include "progression/rewards/CRewardManager.h"

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CPerksManager.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuRecords.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

void CRewardManager::Initialize(CGame& g) {
    game = &g;
    Rewards.loadAdSettings(g);
    Rewards.UpdateAchievementNames(g.world().localization());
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
}

void CRewardManager::ResetGotAllLettersThisRun() {
    engine::TraceCall(*this, "CRewardManager::ResetGotAllLettersThisRun");
}

void CRewardManager::ResetCratesPickedUp() {
    engine::TraceCall(*this, "CRewardManager::ResetCratesPickedUp");
}

void CRewardManager::ReportSocialLeaderboard(eSocialLeaderboard leaderboard, int amount) {
    engine::TraceCall(*this, "CRewardManager::ReportSocialLeaderboard({}, {})",
                      static_cast<int>(leaderboard), amount);
}

void CRewardManager::LoadSocialLeaderboard(engine::LeaderboardStart start,
                                           engine::LeaderboardTimeSpan timeSpan,
                                           eSocialLeaderboard leaderboard, int rowCount,
                                           const Labels& names, const Labels& scores,
                                           const Markers& indicators) {
    for (const auto& marker : indicators) {
        if (marker) marker->SetActive(false);
    }
    for (const auto& name : names) {
        if (name) name->SetText("---");
    }
    for (const auto& score : scores) {
        if (score) score->SetText("0");
    }
    CMenuManager* menus = game ? game->MenuManager.get() : nullptr;
    CMenuRecords* records =
        menus && menus->menuFrontEnd ? menus->menuFrontEnd->menuRecords.get() : nullptr;
    if (records) {
        if (records->SocialLeaderboardPlayerNameText)
            records->SocialLeaderboardPlayerNameText->SetText("(-) Me:");
        if (records->SocialLeaderboardPlayerScoreText)
            records->SocialLeaderboardPlayerScoreText->SetText("0");
    }
    engine::TraceCall(*this, "CRewardManager::LoadSocialLeaderboard({}, {}, {}, {})",
                      static_cast<int>(start), static_cast<int>(timeSpan),
                      static_cast<int>(leaderboard), rowCount);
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
    if (achievementType < 0 || achievementType >= CAchievement::NUM_ACHIEVEMENTS) return;
    ++achievementCounts[achievementType];
}

int CRewardManager::AchievementCount(CAchievement::eType achievementType) const {
    if (achievementType < 0 || achievementType >= CAchievement::NUM_ACHIEVEMENTS) return 0;
    return achievementCounts[achievementType];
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
