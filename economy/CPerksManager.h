#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Perks with levels and run slots.
class CPerksManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Perk upgrade levels bought, and those there are to buy.
    int TotalUpgradesPurchased() const { return totalUpgradesPurchased; }
    int TotalUpgradesPurchasable() const { return totalUpgradesPurchasable; }
    int totalUpgradesPurchased = 0;
    int totalUpgradesPurchasable = 0;
};

}  // namespace zandrel
