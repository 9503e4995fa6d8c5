#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The skateshop screen: outfits, tricks, perks, consumables and info tabs. Until its screen is
// built it is a page of the pattern with nothing on it, so the menus route through it.
class CMenuShop : public engine::Component {
public:
    enum eShopState : int {
        SHOP_OPENING = 0,
        SHOP_OPEN = 1,
        SHOP_CLOSING = 2,
        SHOP_CLOSED = 3,
        SHOP_OFF = 4
    };

    enum eShopCategory : int {
        CAT_CONSUMABLES = 0,
        CAT_PERKS = 1,
        CAT_OUTFITS = 2,
        CAT_TRICKS = 3,
        CAT_INFO = 4
    };

    CMenuPage page;
    engine::Ref<CMenuFrontEnd> menuFrontEnd;
    // The tab of the next opening; other pages write it before the shop opens.
    eShopCategory ShopCategory = CAT_CONSUMABLES;
    // What is unlocked and bought, per tab; the main menu's badge reads them.
    int totalPerkUpgradesUnlocked = 0;
    int totalPerkUpgradesPurchased = 0;
    int totalOutfitsUnlocked = 0;
    int totalOutfitsPurchased = 0;
    int totalTricksUnlocked = 0;
    int totalTricksPurchased = 0;

    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop,
                    CMenuFrontEnd* menuFrontEnd);
    void SetState(eShopState state);
    eShopState ShopState() const { return shopState; }
    eShopState ShopStatePrevious() const { return shopStatePrevious; }
    void PostInitialize();
    // The back button and key: back where the page came from.
    void BackFrontEnd();
    // A shipment was bought in the popup: the shop plays its arrival.
    void PurchasedCratepack(CRewardManager::eCrateType type);

private:
    eShopState shopState = SHOP_OFF;
    eShopState shopStatePrevious = SHOP_OFF;
};

}  // namespace zandrel
