#pragma once

#include <optional>
#include <string>

#include "progression/rewards/CCrateUnlock.h"
#include "progression/rewards/RewardKinds.h"

namespace zandrel {

// One reward of a crate, a crate pack or a daily-challenge day.
class CReward {
public:
    RewardKinds::eRewardType Type = RewardKinds::REWARD_COIN;
    // Amount, count or collection-bar level, by Type.
    int Value = 0;
    std::string SpecialText;
    std::string SpecialTitle;
    // "Level N" for upgrades; a full pallet's payout in digits.
    std::string SpecialLevel;
    bool Acquired = false;
    // What a special pays: its own, so another crate filled before this card
    // is opened cannot change it.
    std::optional<CCrateUnlock> Unlock;
};

}  // namespace zandrel
