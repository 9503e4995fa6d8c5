#pragma once

#include <string>

#include "progression/rewards/CRewardManager.h"

namespace zandrel {

// One reward: of a crate, a daily challenge day or a return reward.
class CReward {
public:
    CRewardManager::eRewardType Type = CRewardManager::REWARD_NONE;
    int Value = 0;  // coins, drinks or crates
    std::string SpecialText;
    std::string SpecialTitle;
    std::string SpecialLevel;
    bool Acquired = false;
};

}  // namespace zandrel
