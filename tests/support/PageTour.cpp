/*
 * Walks a booted game through its pages by setting menu states and pressing the menus' own
 * handlers, then steps frames so each page can settle before the callback sees it. The helpers
 * FrontEnd, Shop, Entry and Run each switch and report whether the menus arrived; Visit turns that
 * answer into a callback or a problem. The order counts, since the pages share one game: the
 * crate, career and run steps change its state, and the pause, bail and end pages need the run
 * begun before them.
 */
#include "support/PageTour.h"

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateReveal.h"
#include "screens/CMenuEntryCareerCameras.h"
#include "screens/CMenuShop.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"

namespace zandrel::testing {

// Kept by hand beside Visit and Crates: a page added there needs its name here, at the same place
// in the order.
const std::vector<std::string>& PageTour::Pages() {
    // clang-format off
    static const std::vector<std::string> pages = {
        "main-menu", "daily-challenge", "settings", "records", "shop-consumables", "shop-perks",
        "shop-outfits", "shop-tricks", "shop-info", "crates", "reveal", "crate-opening",
        "spot-selection", "get-ready", "upsell", "loading", "intro", "hud", "pause", "bail",
        "run-statistics", "advert"};
    // clang-format on
    return pages;
}

void PageTour::Settle(double seconds) {
    // The cast drops a part frame; the default 0.6 s is 36 frames.
    g_.test().Frames(static_cast<int>(seconds * 60.0));
}

bool PageTour::FrontEnd(int state) {
    CMenuManager& menus = *g_.game().MenuManager;
    if (menus.MenuState() != CMenuManager::MENU_FRONTEND) {
        // From another menu the wanted page must be stored before SetState opens the front end;
        // inside the front end the page is switched directly.
        menus.NextFrontEndState = static_cast<CMenuFrontEnd::eFrontEndState>(state);
        menus.SetState(CMenuManager::MENU_FRONTEND);
    } else {
        menus.menuFrontEnd->SetState(static_cast<CMenuFrontEnd::eFrontEndState>(state));
    }
    Settle();
    return menus.menuFrontEnd->FrontEndState() == state;
}

bool PageTour::Shop(int tab) {
    if (!FrontEnd(CMenuFrontEnd::FRONTEND_SHOP)) return false;
    CMenuShop& shop = *g_.game().MenuManager->menuShop;
    switch (tab) {
        case CMenuShop::CAT_CONSUMABLES:
            shop.btnConsumables();
            break;
        case CMenuShop::CAT_PERKS:
            shop.btnPerks();
            break;
        case CMenuShop::CAT_OUTFITS:
            shop.btnOutfits();
            break;
        case CMenuShop::CAT_TRICKS:
            shop.btnTricks();
            break;
        default:
            shop.btnInfo();
            break;
    }
    Settle();
    // True says the shop page opened; the tab shown is not compared with the one asked for.
    return true;
}

bool PageTour::Crates(std::vector<std::string>& problems,
                      const std::function<void(const std::string&)>& at) {
    CGame& game = g_.game();
    CMenuCrate& crate = *game.MenuManager->menuCrate;
    // Added before the page opens, so there is a crate to reveal whatever the save holds.
    game.InventoryManager->AddCratesOrPacks(CRewardManager::CRATE_RARE, 1);
    if (!FrontEnd(CMenuFrontEnd::FRONTEND_CRATES)) {
        problems.push_back("crates: the crate pages did not open");
        return false;
    }
    CMenuCrateMain& main = *crate.menuCrateMain;
    // The reveal button is pressed only once the crate has reached OPEN.
    if (!g_.RunUntil([&] { return main.State() == CMenuCrateMain::OPEN; }, 10.0)) {
        problems.push_back("crates: the crate never stood ready to open");
        return false;
    }
    at("crates");
    main.btnReveal();
    // The two pictures come from one reveal, 1.5 s and 4.5 s after the press.
    Settle(1.5);
    at("reveal");
    Settle(3.0);
    at("crate-opening");
    crate.menuCrateReveal->btnTakeRewards();
    // Lets the reveal finish before the tour switches menus again.
    g_.RunUntil([&] { return crate.State() != CMenuCrate::REVEAL; }, 10.0);
    return true;
}

bool PageTour::Entry(int state, double seconds) {
    CMenuManager& menus = *g_.game().MenuManager;
    menus.NextEntryState = static_cast<CMenuEntry::eEntryState>(state);
    menus.SetState(CMenuManager::MENU_ENTRY);
    Settle(seconds);
    // Checks that the entry menu is still up, not which of its states shows.
    return menus.MenuState() == CMenuManager::MENU_ENTRY;
}

bool PageTour::Run() {
    CGame& game = g_.game();
    CMenuManager& menus = *game.MenuManager;
    game.SetGameMode(CGame::MODE_ENDLESS);
    // Looked up by name, so a further run reuses the floor. It reaches from x = -200 to 200 with
    // its top at 0.
    if (!g_->Find("TourFloor")) g_.AddFloor("TourFloor", 0.0f, 0.0f, {400.0f, 1.0f, 20.0f});
    game.BeginRunNow(nullptr);
    g_.test().RunFor(1.0, 0.02);
    return menus.MenuState() == CMenuManager::MENU_HUD;
}

void PageTour::Visit(const std::function<void(const std::string& page)>& at,
                     std::vector<std::string>& problems) {
    CGame& game = g_.game();
    CMenuManager& menus = *game.MenuManager;
    game.SaveManager->Save->FirstBasic = false;
    game.BypassEntryMenus = false;
    auto stop = [&](bool reached, const std::string& page) {
        if (reached)
            at(page);
        else
            problems.push_back(page + ": not reached");
    };
    // The helper runs as an argument, before stop is entered, so the page has settled when the
    // callback gets it.
    stop(FrontEnd(CMenuFrontEnd::FRONTEND_MAIN), "main-menu");
    stop(FrontEnd(CMenuFrontEnd::FRONTEND_DAILY), "daily-challenge");
    stop(FrontEnd(CMenuFrontEnd::FRONTEND_SETTINGS), "settings");
    stop(FrontEnd(CMenuFrontEnd::FRONTEND_RECORDS), "records");
    stop(Shop(CMenuShop::CAT_CONSUMABLES), "shop-consumables");
    stop(Shop(CMenuShop::CAT_PERKS), "shop-perks");
    stop(Shop(CMenuShop::CAT_OUTFITS), "shop-outfits");
    stop(Shop(CMenuShop::CAT_TRICKS), "shop-tricks");
    stop(Shop(CMenuShop::CAT_INFO), "shop-info");
    // The result is not needed: Crates calls the callback and records problems itself.
    Crates(problems, at);

    game.SetGameMode(CGame::MODE_CAREER);
    game.CareerManager->CurrentCityIndex = 0;
    game.CareerManager->CurrentSpotIndex = 0;
    stop(Entry(CMenuEntry::ENTRY_SPOT), "spot-selection");
    // The first streets spot: its Get Ready sheet, its perk offer, then its
    // loading page, which hands over to its first intro shot.
    game.CareerManager->CurrentCityIndex = 1;
    stop(Entry(CMenuEntry::ENTRY_RUNSTATS), "get-ready");
    stop(Entry(CMenuEntry::ENTRY_UPSELL, 1.6), "upsell");  // its three perks shown one by one
    stop(Entry(CMenuEntry::ENTRY_LOADING), "loading");
    CMenuEntryCareerCameras& intro = *menus.menuEntry->menuEntryCareerCameras;
    // Both states must hold in the same frame: the cameras open and a shot in its delay. The half
    // second after it lets the shot show.
    const bool shot = g_.RunUntil(
        [&] {
            return intro.CareerCamerasState() == CMenuEntryCareerCameras::CAREERCAMERAS_OPEN &&
                   intro.ShotState() == CMenuEntryCareerCameras::DELAYING;
        },
        20.0);
    Settle(0.5);
    stop(shot, "intro");

    const bool running = Run();
    stop(running, "hud");
    // The pages after this one all need a run, so the tour ends here without one.
    if (!running) return;
    menus.NextPauseState = CMenuPause::PAUSE_RUNSTATS;
    menus.SetState(CMenuManager::MENU_PAUSE);
    Settle();
    stop(menus.MenuState() == CMenuManager::MENU_PAUSE, "pause");
    // Back to the HUD first, so the bail happens in a running game and not under the pause menu.
    menus.SetState(CMenuManager::MENU_HUD);
    Settle();
    // Set before Bail, so the run ends with a score to show.
    game.ScoreManager->SetMultiplier(3);
    game.ScoreManager->SetBaseScore(4115);
    game.Bail(CGame::BAIL_SIDEWAYS, {0.0f, 1.0f, 0.0f});
    Settle(0.8);
    stop(true, "bail");
    const bool ended =
        g_.RunUntil([&] { return menus.MenuState() == CMenuManager::MENU_END; }, 30.0);
    Settle();
    stop(ended, "run-statistics");
    if (!ended) return;
    // Long after any advert, the end of a run shows the between-runs tip.
    game.SetLastAdTime(-1000.0);
    // The button belongs to the end page, hence the return above when the run never got there.
    g_.Press("BailNext");
    Settle();
    stop(g_->Find("Tips/Close") != nullptr, "advert");
}

}  // namespace zandrel::testing
