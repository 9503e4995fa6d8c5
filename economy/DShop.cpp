#include "economy/DShop.h"

namespace zandrel {

DShop::DShop() {
    loadInventory();
}

void DShop::loadInventory() {
    using K = RewardKinds;
    // clang-format off
    CratePackItems = {
        {"crate_pack_epic",   K::CRATEPACK_EPIC,   120, 65, 20, 30, 30, 40, "Epic Shipment"},
        {"crate_pack_rare",   K::CRATEPACK_RARE,    80, 25, 10, 20, 30, 50, "Rare Shipment"},
        {"crate_pack_common", K::CRATEPACK_COMMON,  20,  6,  2, 10, 30, 60, "Common Shipment"},
    };
    // clang-format on
}

}  // namespace zandrel
