#pragma once

#include <string>
#include <vector>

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

    CMenuPage page;
    // The perks' pictures by perk type, which the HUD's used-perk icons show.
    std::vector<std::string> PerksSprites;
    engine::Ref<CMenuFrontEnd> menuFrontEnd;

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
