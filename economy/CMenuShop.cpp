/*
 * Runs the shop page as a small state machine: SetState records the state and drives the page
 * helper through opening, showing, closing and hiding. Opening and closing are passing states that
 * call SetState again, so one call carries through to the open or closed state. BackFrontEnd picks
 * the screen to go to next and then starts the closing.
 */
#include "economy/CMenuShop.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuPause.h"

namespace zandrel {

void CMenuShop::Initialize(CGame& g, CMenuManager& /*menuManager*/, CMenuHeader* menuHeader,
                           CMenuFooter* /*menuFooter*/, engine::SceneObject* backdrop,
                           CMenuFrontEnd* menuFrontEnd) {
    // Bound first, because SHOP_OFF below already calls on the page to hide.
    page.Bind(g, gameObject(), menuHeader, backdrop);
    this->menuFrontEnd = menuFrontEnd;
    SetState(SHOP_OFF);
}

void CMenuShop::SetState(eShopState state) {
    // Once a call with SHOP_OPENING returns, the nested call has left this at SHOP_OPENING and
    // shopState at SHOP_OPEN.
    shopStatePrevious = shopState;
    shopState = state;
    engine::TraceCall(*this, "CMenuShop::SetState({})", static_cast<int>(state));
    switch (state) {
        case SHOP_OPENING:
            page.Open(page.Term("Skateshop"), false, true);
            SetState(SHOP_OPEN);
            break;
        case SHOP_OPEN:
            page.Show();
            break;
        case SHOP_CLOSING:
            page.CloseBars();
            SetState(SHOP_CLOSED);
            break;
        case SHOP_CLOSED:
            page.HandOver();
            break;
        case SHOP_OFF:
            page.Hide();
            break;
    }
}

void CMenuShop::BackFrontEnd() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // At the end of a career run the shop was the first front-end screen: back to spot selection.
    const bool afterCareerRun =
        page.game && page.game->GameMode() == CGame::MODE_CAREER && menuFrontEnd &&
        menuFrontEnd->FrontEndStatePrevious() == CMenuFrontEnd::FRONTEND_OFF;
    if (afterCareerRun) {
        page.nextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
        page.nextMenuState = CMenuManager::MENU_ENTRY;
        if (CMenuManager* menus = page.manager()) menus->NextEntryState = CMenuEntry::ENTRY_SPOT;
    } else {
        page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    }
    // Goes last: closing reaches HandOver within this very call, so the next states have to be set
    // by now.
    SetState(SHOP_CLOSING);
}

void CMenuShop::PostInitialize() {}

void CMenuShop::InitConsumables() {
    engine::TraceCall(*this, "CMenuShop::InitConsumables");
}

void CMenuShop::PurchasedCratepack(CRewardManager::eCrateType type) {
    engine::TraceCall(*this, "CMenuShop::PurchasedCratepack({})", static_cast<int>(type));
}

}  // namespace zandrel
