#pragma once

#include "engine/EnumNames.h"

namespace zandrel {

// RewardKinds::eCrateType
// clang-format off
#define ZANDREL_CRATE_TYPES(X) \
    X(CRATEPACK_EPIC,   0) \
    X(CRATEPACK_RARE,   1) \
    X(CRATEPACK_COMMON, 2) \
    X(CRATE_EPIC,       3) \
    X(CRATE_RARE,       4) \
    X(CRATE_COMMON,     5) \
    X(TOTAL,            6)
// clang-format on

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
    enum eCrateType : int { ZANDREL_CRATE_TYPES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static constexpr std::string_view NameOf(eCrateType value) {
        constexpr engine::EnumName kNames[] = {ZANDREL_CRATE_TYPES(ZANDREL_ENUM_NAME)};
        return engine::NameIn(kNames, value);
    }
};

}  // namespace zandrel
