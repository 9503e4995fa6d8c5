#pragma once

#include <vector>

#include "economy/CConsumableItem.h"

namespace zandrel {

// The shop catalogue. The least form: the three shipments.
class DShop {
public:
    DShop();

    // Epic, rare, common.
    std::vector<CConsumableItem> CratePackItems;

private:
    void loadInventory();
};

}  // namespace zandrel
