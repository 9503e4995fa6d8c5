#pragma once

#include "engine/Component.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

// Removes its level object when it is created in an endless run whose piece
// tier is above Tier; in other modes it stays.
class CDeleteIfTierGreaterThan : public engine::Component {
public:
    CEndlessManager::ePieceTier Tier = CEndlessManager::TIER_01;

    void Awake() override;
};

}  // namespace zandrel
