#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/Component.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/DRewards.h"
#include "world/level/CTriggerPickup.h"

namespace zandrel {

class CGame;

// Pickups, crates and crate packs, daily challenges and return rewards,
// achievements and leaderboards.
class CRewardManager : public engine::Component {
public:
    enum eSocialLeaderboard { COMBO = 0, GOALS = 1, DAILYCHALLENGES = 2, CRATES = 3 };

    CGame* game = nullptr;
    DRewards Rewards;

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

private:
    std::array<int, CAchievement::NUM_ACHIEVEMENTS> achievementCounts{};
    std::map<std::string, int> gapsThisRun;
};

}  // namespace zandrel
