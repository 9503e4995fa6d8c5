/*
 * Moves between the front end's pages, opening one at a time. Initialize makes the main menu and
 * the records page and keeps the five others it is given. SetState records the change, turns off
 * the pages that are not wanted and then opens the chosen one. Null pages are skipped throughout,
 * so a page that is absent leaves its state empty without stopping the switch.
 */
#include "ui/CMenuFrontEnd.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "screens/VantorCrossPromo.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace zandrel {

void CMenuFrontEnd::Initialize(CGame& g, CMenuManager& manager, CMenuHeader* header,
                               engine::SceneObject* backdropObject, CMenuSettings* settings,
                               CMenuShop* shop, CMenuDailyChallenge* daily, CMenuCrate* crate,
                               CMenuAd* ad) {
    game = &g;
    menuManager = &manager;
    menuHeader = header;
    backdrop = backdropObject;
    // These five pages are stored before SetState(FRONTEND_OFF) below, which has to reach them as
    // well as the two made here.
    menuSettings = settings;
    menuShop = shop;
    menuDailyChallenge = daily;
    menuCrate = crate;
    menuAd = ad;
    menuMain =
        CMenuManager::CreatePage<CMenuMain>(world(), pfbMainMenu, xFormMainMenu, "main menu");
    if (menuMain) menuMain->Initialize(g, *this, header, backdropObject);
    menuRecords =
        CMenuManager::CreatePage<CMenuRecords>(world(), pfbRecords, xFormRecords, "records");
    if (menuRecords) menuRecords->Initialize(g, *this, header, backdropObject);
    SetState(FRONTEND_OFF);
}

// FRONTEND_OFF matches no page, so it turns off all seven, the handed-in ones included. If another
// switcher opens one of those same objects, this call must come first, or it closes the page just
// opened. The page to keep is not touched here; SetState sends it its opening state next.
void CMenuFrontEnd::turnOffAllBut(eFrontEndState keep) {
    if (keep != FRONTEND_MAIN && menuMain) menuMain->SetState(CMenuMain::MAINMENU_OFF);
    if (keep != FRONTEND_DAILY && menuDailyChallenge)
        menuDailyChallenge->SetState(CMenuDailyChallenge::DAILYCHALLENGE_OFF);
    if (keep != FRONTEND_RECORDS && menuRecords) menuRecords->SetState(CMenuRecords::RECORDS_OFF);
    if (keep != FRONTEND_SETTINGS && menuSettings)
        menuSettings->SetState(CMenuSettings::SETTINGS_OFF);
    if (keep != FRONTEND_SHOP && menuShop) menuShop->SetState(CMenuShop::SHOP_OFF);
    if (keep != FRONTEND_CRATES && menuCrate) menuCrate->SetState(CMenuCrate::OFF);
    if (keep != FRONTEND_AD && menuAd) menuAd->SetState(CMenuAd::AD_OFF);
}

// The state fields are updated first, so FrontEndState() already gives the new state while pages
// close and open; CMenuHeader::Setup reads it to decide on the settings button.
void CMenuFrontEnd::SetState(eFrontEndState state) {
    frontEndStatePrevious = frontEndState;
    frontEndState = state;
    engine::TraceCall(*this, "CMenuFrontEnd::SetState({})", static_cast<int>(state));
    turnOffAllBut(state);
    switch (state) {
        case FRONTEND_MAIN:
            if (menuMain) menuMain->SetState(CMenuMain::MAINMENU_OPENING);
            // Asked for on each switch to the main menu, including a return from another page, and
            // even when menuMain is null.
            if (VantorCrossPromo* promo = VantorCrossPromo::Instance())
                promo->ShowFullscreenPromo();
            break;
        case FRONTEND_DAILY:
            if (menuDailyChallenge)
                menuDailyChallenge->SetState(CMenuDailyChallenge::DAILYCHALLENGE_OPENING);
            break;
        case FRONTEND_SHOP:
            if (menuShop) menuShop->SetState(CMenuShop::SHOP_OPENING);
            break;
        case FRONTEND_RECORDS:
            if (menuRecords) menuRecords->SetState(CMenuRecords::RECORDS_OPENING);
            break;
        case FRONTEND_SETTINGS:
            if (menuSettings) menuSettings->SetState(CMenuSettings::SETTINGS_OPENING);
            break;
        case FRONTEND_CRATES:
            // The crate page has no separate opening state here: it goes straight to MAIN.
            if (menuCrate) menuCrate->SetState(CMenuCrate::MAIN);
            break;
        case FRONTEND_AD:
            if (menuAd) menuAd->SetState(CMenuAd::AD_OPENING);
            break;
        case FRONTEND_OFF:
            break;
    }
}

}  // namespace zandrel
