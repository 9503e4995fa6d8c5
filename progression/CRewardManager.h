#pragma once

#include "engine/Component.h"
#include "progression/DRewards.h"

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
};

}  // namespace zandrel
