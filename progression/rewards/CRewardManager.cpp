#include "progression/rewards/CRewardManager.h"

#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CRewardManager::Initialize(CGame& g) {
    game = &g;
    Rewards.loadAdSettings(g);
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

void CRewardManager::GetAdRewardCrate(CUnlock::eUnlockType kind) {
    engine::TraceCall(*this, "CRewardManager::GetAdRewardCrate({})", static_cast<int>(kind));
}

}  // namespace zandrel
