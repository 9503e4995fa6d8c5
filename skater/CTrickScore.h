#pragma once

#include "skater/CSkaterActionManager.h"

namespace zandrel {

// One repetition slot of the scorer: a trick done recently and how often it
// was repeated since. Each repeat lowers its value a step; every heal delay
// without a repeat gives one step back, and the last step frees the slot.
class CTrickScore {
public:
    static constexpr int kMaxHealthIndex = 4;

    explicit CTrickScore(float _healDelay) : healDelay(_healDelay) {}

    CSkaterActionManager::eSkaterAction SkaterActionEnum = CSkaterActionManager::ACTION_NONE;
    int HealthIndex = 0;
    // Game time of the next heal step.
    float HealTime = 0.0f;

    bool Free() const { return SkaterActionEnum == CSkaterActionManager::ACTION_NONE; }
    void Reset(float now);
    void Degrade(float now);
    // One step back; true when the slot is at full value again.
    bool Heal(float now);

private:
    float healDelay;
};

}  // namespace zandrel
