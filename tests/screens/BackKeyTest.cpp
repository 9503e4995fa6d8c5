// The back key (Escape) on the pages, as the skater's pause action hands it
// to the menus: the first of its rules that holds goes back, and where none
// holds (the main menu without its message panel) nothing happens; in a run
// it pauses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::testing::GameWorld;
using F = CMenuFrontEnd;

// One booted game is walked through a table of pages. Each row opens its page from where the last
// row ended, sends the back key through the skater's pause handler and then reads the menu states
// to see where it led. The rows share that one session, so their order matters: the credits row
// leaves the settings open, and the row after it opens nothing and backs out of them. A failed
// press or a game that leaves the menu ends the walk, because later rows would start from the
// wrong page.
TEST(BackKey, EachPageGoesBackByTheFirstRuleThatHoldsAndTheMainMenuStays) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    CMenuManager& menus = *game.MenuManager;
    zandrel::CMenuMain& main = *menus.menuMain;
    // A save of this build on the main menu, a crate owned, an advert just seen.
    game.SaveManager->Save->BuildVersion = main.BuildVersion->text();
    game.InventoryManager->AddCratesOrPacks(zandrel::CRewardManager::CRATE_COMMON, 1);
    // The menus go off and through loading so that the front end is entered again with the save,
    // the crate and the advert time already in place.
    menus.SetState(CMenuManager::MENU_OFF);
    menus.SetState(CMenuManager::MENU_LOADING);
    // Set before the front end opens, so that its entry finds an advert shown just now.
    game.SetLastAdTime(g->clock().preciseTime());
    menus.SetState(CMenuManager::MENU_FRONTEND);
    ASSERT_EQ(main.MainMenuState(), zandrel::CMenuMain::MAINMENU_OPEN);
    // Finds a main menu button by its handler name and clicks it. A failed ASSERT in here only
    // leaves the lambda, so the row loop has to ask HasFatalFailure itself.
    auto press = [&](const char* handler) {
        const auto it = main.buttons.find(handler);
        ASSERT_TRUE(it != main.buttons.end() && it->second) << handler;
        ASSERT_TRUE(it->second->GetComponent<engine::UiButton>()->Click()) << handler;
    };
    auto frontEnd = [&] { return menus.menuFrontEnd->FrontEndState(); };
    auto backKey = [&] { game.skater->OnPauseButtonDown(); };
    struct Row {
        const char* page;
        std::function<void()> open;
        std::function<bool()> wentBack;
    };
    // clang-format off
    const Row rows[] = {
        {"the main menu: no rule holds",
         [] {},
         [&] { return frontEnd() == F::FRONTEND_MAIN && menus.MenuState() == CMenuManager::MENU_FRONTEND; }},
        {"the message panel closes",
         [&] { press("btnOpenMotd"); },
         [&] { return !zandrel::CMenuPage::Shown(main.MotdPanel) && frontEnd() == F::FRONTEND_MAIN; }},
        {"the controls help closes over the main menu",
         [&] { press("btnControls"); },
         [&] { return menus.menuControls->ControlsState() != zandrel::CMenuControls::CONTROLS_OPEN &&
                      frontEnd() == F::FRONTEND_MAIN; }},
        {"the records go back",
         [&] { press("btnRecords"); },
         [&] { return frontEnd() == F::FRONTEND_MAIN; }},
        {"the shop goes back",
         [&] { press("btnShop"); },
         [&] { return frontEnd() == F::FRONTEND_MAIN; }},
        {"the daily challenge goes back",
         [&] { press("btnDaily"); },
         [&] { return frontEnd() == F::FRONTEND_MAIN; }},
        {"the crates go back",
         [&] { press("btnCrates"); },
         [&] { return frontEnd() == F::FRONTEND_MAIN; }},
        {"the settings' credits close first",
         [&] {
             // Called directly, since press looks only among the main menu's own buttons.
             menus.menuHeader->btnSettings();
             menus.menuSettings->btnCredits();
         },
         [&] { return !zandrel::CMenuPage::Shown(menus.menuSettings->SponsorsCreditsPanel) &&
                      frontEnd() == F::FRONTEND_SETTINGS; }},
        {"then the settings go back",
         [] {},
         [&] { return frontEnd() == F::FRONTEND_MAIN; }},
        {"spot selection goes back",
         [&] { press("btnCareer"); },
         [&] { return menus.MenuState() == CMenuManager::MENU_FRONTEND; }},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        row.open();
        if (HasFatalFailure()) return;
        // Gives the page time to open before the key arrives; the second wait lets the way back
        // finish before it is judged.
        g.test().RunFor(0.2);
        backKey();
        g.test().RunFor(0.2);
        EXPECT_TRUE(row.wentBack());
        // The same handler pauses a run, so the game state must still be the menu's after each
        // key.
        ASSERT_EQ(game.GameState(), CGame::GAME_MENU);
    }
}

}  // namespace
