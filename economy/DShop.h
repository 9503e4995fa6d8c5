#pragma once

#include <vector>

#include "economy/CConsumableItem.h"

namespace engine {
class Localization;
}

namespace zandrel {

// The shop catalogue: the three shipments (epic, rare, common) and the price
// of a random outfit.
class DShop {
public:
    std::vector<CConsumableItem> CratePackItems;
    int OutfitRandomizeCost = 5;  // coins

    DShop();
    // The shipments' names in the current language; at start-up and on a language change.
    void UpdateInventoryNamesAndDescriptions(engine::Localization& localization);

private:
    void loadInventory();
};

}  // namespace zandrel
