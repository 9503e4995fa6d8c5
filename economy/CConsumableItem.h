#pragma once

#include <array>
#include <string>
#include <utility>

#include "progression/rewards/RewardKinds.h"

namespace zandrel {

// One row of the shop catalogue. The least form: a crate pack (a shipment).
class CConsumableItem {
public:
    CConsumableItem(std::string id, RewardKinds::eCrateType cratePackType, int cost, int amount,
                    int numEpic, float chanceEpic, float chanceRare, float chanceCommon,
                    std::string displayName)
        : Id(std::move(id)),
          Cost(cost),
          Amount(amount),
          CratePackType(cratePackType),
          NumEpic(numEpic),
          CrateChances{chanceEpic, chanceRare, chanceCommon},
          DisplayName(std::move(displayName)) {}

    std::string Id;
    int Cost = 0;    // gems
    int Amount = 0;  // crates in the pack
    RewardKinds::eCrateType CratePackType;
    int NumEpic = 0;  // epic crates the pack always holds
    // % chances of epic, rare and common for each of the other crates.
    std::array<float, 3> CrateChances;
    std::string DisplayName;
};

}  // namespace zandrel
