/*
 * Fills the daily challenge table and the three crate tables, and hands the advert tuning to the
 * game root. Both constructors build the same tables; only the one given a game also passes the
 * advert settings on. The single-value tuning comes from the class's member initialisers, so it is
 * set before either constructor body runs.
 */
#include "progression/rewards/DRewards.h"

#include "engine/Localization.h"
#include "engine/World.h"

namespace zandrel {

DRewards::DRewards() {
    loadDailyChallengeRewardTypes();
    loadCrateTypeRewardTypes();
}

DRewards::DRewards(CGame& game) {
    loadAdSettings(game);
    loadDailyChallengeRewardTypes();
    loadCrateTypeRewardTypes();
}

// The game's world must already exist, because the contact link is read from its settings.
void DRewards::loadAdSettings(CGame& game) const {
    game.SetAdSettings(adSettings, game.world().settings().GetString("sponsor.contactUsLink"));
}

// Row order is the streak day, so Chance stays 0; the range 2 to 2 fixes the amount at two crates.
void DRewards::loadDailyChallengeRewardTypes() {
    using K = RewardKinds;
    // clang-format off
    DailyChallengeRewardTypes = {
        {K::REWARD_COMMONCRATE, 0, 2, 2},
        {K::REWARD_COMMONCRATE, 0, 2, 2},
        {K::REWARD_RARECRATE,   0, 2, 2},
        {K::REWARD_RARECRATE,   0, 2, 2},
        {K::REWARD_EPICCRATE,   0, 2, 2},
    };
    // clang-format on
}

// Each crate table's weights total 100, here 35.5 + 35 + 9 + 9 + 6 + 5 + 0.25 + 0.25, so raising
// one row means lowering another to keep them percentages.
void DRewards::loadCrateTypeRewardTypes() {
    using K = RewardKinds;
    // clang-format off
    CommonCrateRewardTypes = {
        {K::REWARD_SPECIAL,            35.5f,    0,    0},
        {K::REWARD_COIN,               35.0f,   80,  180},
        {K::REWARD_COINPALLETPORTION,   9.0f,    1,    1},
        {K::REWARD_DRINKPALLETPORTION,  9.0f,    1,    1},
        {K::REWARD_GEMPORTION,          6.0f,    1,    1},
        {K::REWARD_DRINK,               5.0f,    1,    1},
        {K::REWARD_COINLARGE,           0.25f, 800, 1000},
        {K::REWARD_DRINKLARGE,          0.25f,   2,    4},
    };
    RareCrateRewardTypes = {
        {K::REWARD_COIN,               38.0f, 220, 320},
        {K::REWARD_SPECIAL,            20.0f,   0,   0},
        {K::REWARD_COINPALLETPORTION,  12.0f,   1,   1},
        {K::REWARD_DRINKPALLETPORTION, 12.0f,   1,   1},
        {K::REWARD_GEMPORTION,         12.0f,   1,   1},
        {K::REWARD_DRINK,               6.0f,   1,   1},
    };
    // No special row here, unlike the other two crates; 50.5 + 3 × 14 + 7 + 2 × 0.25 makes 100.
    EpicCrateRewardTypes = {
        {K::REWARD_COIN,               50.5f,   350,  450},
        {K::REWARD_GEMPORTION,         14.0f,     1,    1},
        {K::REWARD_COINPALLETPORTION,  14.0f,     1,    1},
        {K::REWARD_DRINKPALLETPORTION, 14.0f,     1,    1},
        {K::REWARD_DRINK,               7.0f,     1,    1},
        {K::REWARD_COINLARGE,           0.25f, 1600, 2000},
        {K::REWARD_DRINKLARGE,          0.25f,    6,    8},
    };
    // clang-format on
}

}  // namespace zandrel
