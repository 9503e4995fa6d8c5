#pragma once

#include "economy/DShop.h"
#include "engine/Component.h"
#include "progression/rewards/RewardKinds.h"

namespace zandrel {

class CGame;

// The shop catalogue.
class CShopManager : public engine::Component {
public:
    CGame* game = nullptr;
    DShop data;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // The rare or common shipment for those pack types; the epic one for any other.
    const CConsumableItem& GetCratePackItem(RewardKinds::eCrateType type) const;
};

}  // namespace zandrel
