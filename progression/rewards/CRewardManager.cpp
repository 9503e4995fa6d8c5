#include "progression/rewards/CRewardManager.h"

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CConsumableItem.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerksManager.h"
#include "economy/CShopManager.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "progression/goals/CGoalManager.h"
#include "world/endless/CEndlessManager.h"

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

namespace zandrel {

// The least fill until the crate tables land: a pack holds its guaranteed
// epic crates and commons for the rest; a crate holds coins.
void CRewardManager::SetCrateRewards(int numRewards, eCrateType crateType) {
    engine::TraceCall(*this, "CRewardManager::SetCrateRewards({}, {})", numRewards,
                      static_cast<int>(crateType));
    CrateRewards.assign(static_cast<std::size_t>(std::clamp(numRewards, 0, 3)), CReward{});
    crateUnlock.reset();
    if (crateType <= CRATEPACK_COMMON && CrateRewards.size() == 3 && game && game->ShopManager) {
        const auto& pack = game->ShopManager->GetCratePackItem(crateType);
        CrateRewards[0].Type = RewardKinds::REWARD_EPICCRATE;
        CrateRewards[0].Value = pack.NumEpic;
        CrateRewards[1].Type = RewardKinds::REWARD_RARECRATE;
        CrateRewards[2].Type = RewardKinds::REWARD_COMMONCRATE;
        CrateRewards[2].Value = std::max(0, pack.Amount - pack.NumEpic);
        return;
    }
    for (CReward& reward : CrateRewards)
        reward.Value = 100;
}

bool CRewardManager::OpenCrateReward(int index) {
    // A card already paid (or one that is not there) pays nothing again.
    if (index >= 0 && index < static_cast<int>(CrateRewards.size()) &&
        !CrateRewards[static_cast<std::size_t>(index)].Acquired)
        openReward(CrateRewards[static_cast<std::size_t>(index)]);
    return std::all_of(CrateRewards.begin(), CrateRewards.end(),
                       [](const CReward& r) { return r.Acquired; });
}

void CRewardManager::openReward(CReward& reward) {
    engine::TraceCall(*this, "CRewardManager::openReward({}, {})", static_cast<int>(reward.Type),
                      reward.Value);
    reward.Acquired = true;
    CInventoryManager* inventory = game ? game->InventoryManager.get() : nullptr;
    if (!inventory) return;
    switch (reward.Type) {
        case RewardKinds::REWARD_COIN:
        case RewardKinds::REWARD_COINLARGE:
            return inventory->AddCoins(reward.Value);
        case RewardKinds::REWARD_DRINK:
        case RewardKinds::REWARD_DRINKLARGE:
            return inventory->AddDrinks(reward.Value);
        case RewardKinds::REWARD_COMMONCRATE:
            return inventory->AddCratesOrPacks(CRATE_COMMON, reward.Value);
        case RewardKinds::REWARD_RARECRATE:
            return inventory->AddCratesOrPacks(CRATE_RARE, reward.Value);
        case RewardKinds::REWARD_EPICCRATE:
            return inventory->AddCratesOrPacks(CRATE_EPIC, reward.Value);
        default:
            return;
    }
}

CRewardManager::eRewardType CRewardManager::GetNextDailyChallengeCrateReward() {
    return RewardKinds::REWARD_NONE;
}

}  // namespace zandrel
