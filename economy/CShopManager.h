#pragma once

#include <memory>

#include "engine/Component.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

class CGame;
class CConsumableItem;
class DShop;

// The shop catalogue's owner.
class CShopManager : public engine::Component {
public:
    enum eConsumableItemType : int { SHOP_CRATEPACK = 5 };

    CShopManager();
    ~CShopManager() override;

    CGame* game = nullptr;
    std::unique_ptr<DShop> data;

    // Builds the catalogue and names its rows.
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // The localised names of the rows (the settings' language change calls it too).
    void UpdateInventoryNamesAndDescriptions();
    // The rare or common shipment for their types; the epic one for any other.
    const CConsumableItem& GetCratePackItem(CRewardManager::eCrateType type) const;
};

}  // namespace zandrel
