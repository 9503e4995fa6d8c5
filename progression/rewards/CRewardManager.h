#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/CCrateUnlock.h"
#include "progression/rewards/CReward.h"
#include "progression/rewards/DRewards.h"
#include "world/level/CTriggerPickup.h"

namespace zandrel {

class CGame;

// Pickups, crates and crate packs, daily challenges and return rewards,
// achievements and leaderboards.
class CRewardManager : public engine::Component {
public:
    using eRewardType = RewardKinds::eRewardType;
    using enum RewardKinds::eRewardType;
    using eCrateType = RewardKinds::eCrateType;
    using enum RewardKinds::eCrateType;
    enum eSocialLeaderboard : int { COMBO = 0, GOALS = 1, DAILYCHALLENGES = 2, CRATES = 3 };
    // Endless goal tokens that buy one epic crate.
    static constexpr int TokensToNextEpicCrate = 5;

    CGame* game = nullptr;
    DRewards Rewards;
    // The records of the crate being opened.
    std::vector<CReward> CrateRewards;

    // Builds the reward tables (which pass the advert tuning to the game root).
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Moves the return-reward dates forward from today and schedules their notifications.
    void UpdateReturnRewards();
    // Writes the achievement counts to the save and refreshes the records screen.
    void UpdateAchievements();
    void ResetGotAllLettersThisRun();
    void ResetCratesPickedUp();
    // Posts the amount to that platform leaderboard.
    void ReportSocialLeaderboard(eSocialLeaderboard leaderboard, int amount);
    // Refreshes the header's progression percentage.
    void UpdateGlobalProgression();

    // One more of that achievement counter.
    void IncrementAchievement(CAchievement::eType achievementType);
    int AchievementCount(CAchievement::eType achievementType) const;
    // A gap was cleared: the GAPS counter and this run's count of that gap.
    void GotGap(const std::string& gapName);
    const std::map<std::string, int>& GapsThisRun() const { return gapsThisRun; }

    // --- what the skater and its colliders report ---
    void OnBeginBalance();
    void OnUpdateBalance();
    void GotPickup(CTriggerPickup::ePickupType type);

    // --- special pickups and epic-crate tokens ---
    // The letters collected towards today's S.K.A.T.E. (0 to 5).
    int LetterIndex = 0;
    // What an endless piece entered for the first time shows at one of its
    // spots; COIN shows nothing. The letters come first, one per piece.
    CTriggerPickup::ePickupType GetNextSpecialPickupType();
    // -1 adds one token, any other value sets the count; the token text follows.
    void UpdateTokensToNextEpicCrate(int numTokens);
    int hudTokensToNextCrate = 0;
    std::string TokensToNExtEpicCrateString;

    // --- what the perks and the inventory read and change for a run ---
    bool GotDrinkThisRun = false;
    int NumDrinksSpawned = 0;           // drinks placed in the career level
    float chanceOfDrinkThisRun = 0.0f;  // %
    float crateCoinMultiplierThisRun = 1.0f;
    int MaxCratePickupsThisRun = 0;
    float chanceOfCrateThisRun = 0.0f;  // %
    // The drink perk: the run's drink pickup chance becomes `amount` percent.
    void BuffChanceOfDrink(float amount);
    // The crate perk: crate coin factor, crate pickups at most trunc(amount),
    // crate chance up by the perk table's step per bought level.
    void BuffMaxCratesAndCrateCoins(float amount, int upgradePurchaseIndex);
    // Goals completed over endless and career, in whole percent.
    int GetTotalGoalProgress() const;

    // --- crates ---
    // Fills CrateRewards: 1, 2 or 3 rewards for a common, rare or epic crate,
    // 3 crate counts for a pack.
    void SetCrateRewards(int numRewards, eCrateType crateType);
    // Pays that card; true once every card of the crate is paid.
    bool OpenCrateReward(int index);
    void openReward(CReward& reward);
    const std::optional<CCrateUnlock>& GetCurrentCrateUnlock() const { return crateUnlock; }
    bool GotAllLettersThisRun() const { return gotAllLettersThisRun; }
    eRewardType GetNextDailyChallengeCrateReward();

private:
    std::optional<CCrateUnlock> crateUnlock;
    bool gotAllLettersThisRun = false;
    std::array<int, CAchievement::NUM_ACHIEVEMENTS> achievementCounts{};
    std::map<std::string, int> gapsThisRun;
};

}  // namespace zandrel
