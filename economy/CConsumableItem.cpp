/*
 * Fills one catalogue row from the values handed in.
 */
#include "economy/CConsumableItem.h"

#include <utility>

namespace zandrel {

// The three chances are stored in the order epic, rare, common. A cost of 250 also yields the text
// "250"; Description and DisplayType start empty.
CConsumableItem::CConsumableItem(CShopManager::eConsumableItemType type, std::string id,
                                 CRewardManager::eCrateType cratePackType, int cost, int amount,
                                 int numEpic, float chanceOfEpic, float chanceOfRare,
                                 float chanceOfCommon, std::string displayName)
    : Type(type),
      Id(std::move(id)),
      Cost(cost),
      Amount(amount),
      CratePackType(cratePackType),
      NumEpic(numEpic),
      CrateChances{chanceOfEpic, chanceOfRare, chanceOfCommon},
      DisplayName(std::move(displayName)),
      DisplayCost(std::to_string(cost)) {}

}  // namespace zandrel
