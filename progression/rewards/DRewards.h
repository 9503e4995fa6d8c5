#pragma once

#include <array>

#include "core/CGame.h"
#include "progression/achievements/CAchievement.h"

namespace engine {
class Localization;
}

namespace zandrel {

// The reward tables: drink and crate chances, crate limits, daily rewards
// and the advert tuning.
class DRewards {
public:
    // The advert tuning.
    CGame::AdSettings adSettings{
        .tipThreshold = 5,                             // earned epic crates
        .chanceAdThreshold = 15,                       // earned epic crates
        .chanceOfAdBeforeChanceOfAdThreshold = 30.0f,  // %
        .minimumTimeSinceAd = 40,                      // s
        .sponsorAdRewardTime = 30,                     // s
    };

    float coinPickupBaseValue = 4.0f;       // coins per coin pickup, before the coin perk
    float epicCoinPickupBaseValue = 40.0f;  // coins per epic coin pickup, before the coin perk
    int GemPortionMax = 5;                  // portions that make one gem
    int CoinPalletPortionMax = 20;          // portions that make one coin pallet
    int DrinkPalletPortionMax = 30;         // portions that make one drink pallet

    // The achievement counters' names and steps, by CAchievement::eType.
    std::array<CAchievement, CAchievement::NUM_ACHIEVEMENTS> Achievements;

    // Hands the advert tuning to the game root.
    void loadAdSettings(CGame& game) const;
    // The achievements' names in the current language.
    void UpdateAchievementNames(engine::Localization& localization);
};

}  // namespace zandrel
