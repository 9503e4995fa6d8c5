// The whole road a player takes through these pages, by taps on the game's
// own templates: an endless run bails, the end sheet's Next ends it through
// the advert page (a new player's tip) and the reveal to the main menu,
// whose settings button opens the settings (German, quality 0); a new
// launch on the same data folder has both.
#include <gtest/gtest.h>

#include <string>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Localization.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuManager;
using zandrel::testing::GameWorld;

TEST(PagesRoad, ARunEndsThroughTheAdvertPageAndTheSettingsOutliveTheLaunch) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    CMenuManager& menus = *game.MenuManager;
    game.SaveManager->Save->FirstBasic = false;
    game.SetGameMode(CGame::MODE_ENDLESS);
    g.AddFloor("Floor", 0.0f, 0.0f, {400.0f, 1.0f, 20.0f});
    game.BeginRunNow(nullptr);
    g.test().RunFor(1.0, 0.02);
    game.SetLastAdTime(-1000.0);  // long after any advert: the tip shows
    game.Bail(CGame::BAIL_SIDEWAYS, {0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(g.RunUntil([&] { return g->Find("BailNext") != nullptr; }, 30.0))
        << "the end sheet";

    ASSERT_TRUE(g.Press("BailNext"));
    ASSERT_EQ(menus.menuAd->AdType(), zandrel::CMenuAd::OUR_TIP);
    ASSERT_TRUE(g.Press("Tips/Close"));
    // The reveal's cards, then its route on.
    ASSERT_TRUE(g.RunPressing("UnlockButton",
                              [&] { return menus.MenuState() == CMenuManager::MENU_FRONTEND; }));
    // An endless run ends in the shop; its back leads to the main menu.
    ASSERT_EQ(menus.menuFrontEnd->FrontEndState(), zandrel::CMenuFrontEnd::FRONTEND_SHOP);
    ASSERT_TRUE(g.Press("Bar/Back"));
    ASSERT_EQ(menus.menuFrontEnd->FrontEndState(), zandrel::CMenuFrontEnd::FRONTEND_MAIN);
    EXPECT_EQ(g.trace().Matching("CInventoryManager::OnEndRun").size(), 1u);
    ASSERT_TRUE(g.Press("Bar/Settings"));
    ASSERT_EQ(menus.menuSettings->SettingsState(), zandrel::CMenuSettings::SETTINGS_OPEN);
    ASSERT_TRUE(g.Press("Toggle_german"));
    ASSERT_TRUE(g.Press("Quality0"));
    g.test().Frames(1);  // the quality's save is written after its frame
    ASSERT_TRUE(g.Press("Bar/Back"));
    EXPECT_EQ(menus.menuFrontEnd->FrontEndState(), zandrel::CMenuFrontEnd::FRONTEND_MAIN);

    GameWorld::Setup again;
    again.world.dataDir = g->dataDir();
    GameWorld next(again);
    ASSERT_TRUE(next.Boot());
    EXPECT_EQ(next->localization().CurrentLanguage(), "German");
    EXPECT_EQ(next.game().SaveManager->Save->Quality, 0);
    const zandrel::CMenuSettings& settings = *next.game().MenuManager->menuSettings;
    for (const auto& toggle : settings.LanguageToggles)
        EXPECT_EQ(toggle->isOn(), toggle->gameObject().name() == "Toggle_german");
    EXPECT_EQ(settings.QualityButtons[0]->color,
              next.game().MenuManager->menuShop->buttonSelectedColor);
}

}  // namespace
