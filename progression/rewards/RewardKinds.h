#pragma once

namespace zandrel {

// The reward and crate kinds, shared by the reward records and the manager
// (which names them as CRewardManager::eRewardType and eCrateType).
struct RewardKinds {
    // One reward's kind; also the best crate picked up in a run.
    enum eRewardType : int {
        REWARD_NONE = -1,
        REWARD_COIN = 0,
        REWARD_COINLARGE = 1,
        REWARD_DRINK = 2,
        REWARD_COMMONCRATE = 3,
        REWARD_RARECRATE = 4,
        REWARD_EPICCRATE = 5,
        REWARD_SPECIAL = 6,
        REWARD_DRINKLARGE = 7,
        REWARD_GEMPORTION = 8,
        REWARD_COINPALLETPORTION = 9,
        REWARD_DRINKPALLETPORTION = 10
    };
    // What a crate screen opens; also the inventory's crate stocks. TOTAL: no crate.
    enum eCrateType : int {
        CRATEPACK_EPIC = 0,
        CRATEPACK_RARE = 1,
        CRATEPACK_COMMON = 2,
        CRATE_EPIC = 3,
        CRATE_RARE = 4,
        CRATE_COMMON = 5,
        TOTAL = 6
    };
};

}  // namespace zandrel
