#pragma once

#include "engine/Math.h"
#include "progression/rewards/RewardKinds.h"

namespace zandrel {

// One weighted row of a reward table.
class CRewardType {
public:
    CRewardType(RewardKinds::eRewardType type, float chance, float rangeLow, float rangeHigh)
        : Type(type), Chance(chance), ValueRange(rangeLow, rangeHigh) {}

    RewardKinds::eRewardType Type;
    float Chance;  // % weight
    // Amounts from x to y inclusive (both truncated first).
    engine::Vector2 ValueRange;
};

}  // namespace zandrel
