#include "economy/DShop.h"

#include <array>

#include "engine/Localization.h"

namespace zandrel {

namespace {

// The shipments' localised names, in row order.
constexpr std::array<const char*, 3> kShipmentTerms = {
    "ScriptMisc/Epic Shipment", "ScriptMisc/Rare Shipment", "ScriptMisc/Common Shipment"};

}  // namespace

DShop::DShop() {
    loadInventory();
}

void DShop::loadInventory() {
    using S = CShopManager;
    using R = CRewardManager;
    CratePackItems.clear();
    // clang-format off
    //                          type               id                   pack type           gems crates epic  % epic rare common  name
    CratePackItems.emplace_back(S::SHOP_CRATEPACK, "crate_pack_epic",   R::CRATEPACK_EPIC,   120, 65,    20,  30.0f, 30.0f, 40.0f, "Epic Shipment");
    CratePackItems.emplace_back(S::SHOP_CRATEPACK, "crate_pack_rare",   R::CRATEPACK_RARE,    80, 25,    10,  20.0f, 30.0f, 50.0f, "Rare Shipment");
    CratePackItems.emplace_back(S::SHOP_CRATEPACK, "crate_pack_common", R::CRATEPACK_COMMON,  20,  6,     2,  10.0f, 30.0f, 60.0f, "Common Shipment");
    // clang-format on
}

void DShop::UpdateInventoryNamesAndDescriptions(engine::Localization& localization) {
    for (std::size_t i = 0; i < CratePackItems.size() && i < kShipmentTerms.size(); ++i)
        CratePackItems[i].DisplayName = localization.GetTranslation(kShipmentTerms[i]);
}

}  // namespace zandrel
