#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/CRewardType.h"

namespace engine {
class Localization;
}

namespace zandrel {

// The reward tuning: run pickup chances, coin pickup values, the daily
// challenge's delays and days, the chances behind a crate's special, the
// collection bars, the save-up rule and the three crate tables.
class DRewards {
public:
    // The tables alone.
    DRewards();
    // The tables, then the advert tuning handed to the game root.
    explicit DRewards(CGame& game);

    float ChanceOfDrinkPickup() const { return chanceOfDrinkPickup; }
    int MaxCratePickups() const { return maxCratePickups; }
    float ChanceOfCratePickup() const { return chanceOfCratePickup; }
    float ChanceOfRareCrate() const { return chanceOfRareCrate; }
    float ChanceOfEpicCrate() const { return chanceOfEpicCrate; }
    float CrateCoinMultiplier() const { return crateCoinMultiplier; }
    float CoinPickupBaseValue() const { return coinPickupBaseValue; }
    float EpicCoinPickupBaseValue() const { return epicCoinPickupBaseValue; }
    int DailyChallengeUnlockDelay() const { return dailyChallengeUnlockDelay; }
    int DailyChallengeExpireDelay() const { return dailyChallengeExpireDelay; }
    float ChanceOfRareSpecialFromCommonCrate() const { return chanceOfRareSpecialFromCommonCrate; }
    float ChanceOfEpicSpecialFromCommonCrate() const { return chanceOfEpicSpecialFromCommonCrate; }
    float ChanceOfEpicSpecialFromRareCrate() const { return chanceOfEpicSpecialFromRareCrate; }
    float ChanceOfSpecialClothing() const { return chanceOfSpecialClothing; }
    float ChanceOfSpecialTricks() const { return chanceOfSpecialTricks; }
    float ChanceOfSpecialTrickUpgrades() const { return chanceOfSpecialTrickUpgrades; }
    float ChanceOfSpecialPerkUpgrades() const { return chanceOfSpecialPerkUpgrades; }

    int GemPortionMax = 5;            // portions that fill the gem bar (one gem)
    int CoinPalletPortionMax = 20;    // portions that fill the coin pallet
    int CoinPalletRewardLow = 2000;   // coins of a full pallet, from
    int CoinPalletRewardHigh = 3000;  // to below
    int DrinkPalletPortionMax = 30;   // portions that fill the drink pallet
    int DrinkPalletRewardLow = 20;    // drinks of a full pallet, from
    int DrinkPalletRewardHigh = 30;   // to below
    int SaveUpsMinLevel = 5;          // % global progression from which save-ups happen
    float SaveUpsChance = 0.25f;      // fraction, against a plain uniform value
    int SaveUpsMax = 4;               // save-ups a player ever gets

    std::vector<CRewardType> DailyChallengeRewardTypes;  // one per streak day
    std::vector<CRewardType> CommonCrateRewardTypes;
    std::vector<CRewardType> RareCrateRewardTypes;
    std::vector<CRewardType> EpicCrateRewardTypes;

    // The advert tuning. The game root keeps what its rules read; the cash-in
    // count, the run's minimum time and our interstitial's skip time stay here
    // for the end-of-run advert slot and the sponsor popups.
    CGame::AdSettings adSettings{
        .tipThreshold = 5,                             // earned epic crates
        .chanceAdThreshold = 15,                       // earned epic crates
        .chanceOfAdBeforeChanceOfAdThreshold = 30.0f,  // %
        .minimumTimeSinceAd = 40,                      // s
        .sponsorAdRewardTime = 30,                     // s
    };
    int numCashInsSwapOurAd = 2;         // cash-ins from which the end slot shows our popup
    int minimumTimeForAd = 15;           // s of run below which the end slot shows our popup
    int sponsorAdInterstitialTime = 10;  // s before our interstitial can be skipped

    // Hands the advert tuning to the game root.
    void loadAdSettings(CGame& game) const;

    // The 32 achievement counters, by CAchievement::eType.
    std::vector<CAchievement> Achievements = loadAchievements();
    static std::vector<CAchievement> loadAchievements();
    // Every counter's name in the current language (at start-up and after a language change).
    void UpdateAchievementNames(engine::Localization& localization);

private:
    void loadDailyChallengeRewardTypes();
    void loadCrateTypeRewardTypes();

    float chanceOfDrinkPickup = 17.0f;      // % per special spot, at a run's start
    int maxCratePickups = 1;                // crates a run offers, at its start
    float chanceOfCratePickup = 17.0f;      // % per special spot, at a run's start
    float chanceOfRareCrate = 30.0f;        // % roll below which a crate is rare
    float chanceOfEpicCrate = 10.0f;        // % roll below which a crate is epic
    float crateCoinMultiplier = 1.0f;       // coins in crates found in a run, at its start
    float coinPickupBaseValue = 4.0f;       // coins of a coin pickup
    float epicCoinPickupBaseValue = 40.0f;  // coins of a large coin pickup
    int dailyChallengeUnlockDelay = 4;      // h from a taken daily reward to the next day
    int dailyChallengeExpireDelay = 28;     // h from a taken daily reward to the streak's end
    float chanceOfRareSpecialFromCommonCrate = 20.0f;  // %
    float chanceOfEpicSpecialFromCommonCrate = 0.0f;   // %
    float chanceOfEpicSpecialFromRareCrate = 16.0f;    // %
    float chanceOfSpecialClothing = 25.0f;             // % weight among epic specials
    float chanceOfSpecialTricks = 0.0f;                // % weight
    float chanceOfSpecialTrickUpgrades = 63.0f;        // % weight
    float chanceOfSpecialPerkUpgrades = 12.0f;         // % weight
};

}  // namespace zandrel
