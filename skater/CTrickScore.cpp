/*
 * Steps a slot's health index between 0 and 4, moving HealTime on each time except when healing
 * reaches 0, where it stays unchanged.
 */
#include "skater/CTrickScore.h"

#include <algorithm>

namespace zandrel {

void CTrickScore::Reset(float now) {
    HealthIndex = 0;
    HealTime = now + healDelay;
}

void CTrickScore::Degrade(float now) {
    HealthIndex = std::min(kMaxHealthIndex, HealthIndex + 1);
    HealTime = now + healDelay;
}

bool CTrickScore::Heal(float now) {
    HealthIndex = std::max(0, HealthIndex - 1);
    if (HealthIndex == 0) return true;
    HealTime = now + healDelay;
    return false;
}

}  // namespace zandrel
