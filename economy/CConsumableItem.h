#pragma once

#include <array>
#include <string>

#include "economy/CShopManager.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

// One row of the shop catalogue: a shipment (a crate pack) sold for gems.
class CConsumableItem {
public:
    CConsumableItem(CShopManager::eConsumableItemType type, std::string id,
                    CRewardManager::eCrateType cratePackType, int cost, int amount, int numEpic,
                    float chanceOfEpic, float chanceOfRare, float chanceOfCommon,
                    std::string displayName);

    CShopManager::eConsumableItemType Type;
    std::string Id;
    int Cost = 0;    // gems
    int Amount = 0;  // crates in the pack
    CRewardManager::eCrateType CratePackType;
    int NumEpic = 0;  // epic crates guaranteed; the rest are drawn by the chances
    std::array<float, 3> CrateChances{};  // % epic, rare, common per drawn crate
    std::string DisplayName;
    std::string Description;
    std::string DisplayCost;  // Cost in plain digits
    std::string DisplayType;
};

}  // namespace zandrel
