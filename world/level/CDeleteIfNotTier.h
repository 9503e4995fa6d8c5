#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

class CGame;

// Keeps its level object only in the tiers it lists: the endless piece tier,
// or a career spot's goal tier (TIER_01 standing for the first). It decides
// once, when the object is created; a practice run keeps everything.
class CDeleteIfNotTier : public engine::Component {
public:
    std::vector<CEndlessManager::ePieceTier> Tier{CEndlessManager::TIER_01};

    void Awake() override;
    // The object stays in that tier: an empty list, or any entry naming it.
    bool Keeps(int currentTier) const;

private:
    static std::optional<int> currentTier(CGame& game);
};

}  // namespace zandrel
