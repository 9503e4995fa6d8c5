/*
 * Checks the bars above and below the menus by putting the booted game into a situation and
 * reading which of their parts are switched on. The menu, its inner page, the game mode, the game
 * state and the endless layer are set first, since the header and footer read them when they are
 * set up or opened. Tables of cases cover the header's panels and location icon. Save values feed
 * its portion bars, and the call trace shows which page a press of the footer's button reaches.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CSaveManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "support/GameWorld.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::CEndlessManager;
using zandrel::CGame;
using zandrel::CMenuEntry;
using zandrel::CMenuFooter;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuHeader;
using zandrel::CMenuManager;
using zandrel::CMenuPause;
using zandrel::testing::GameWorld;

// Looks at the object's own flag, not its parents', so a panel counts as shown even while the
// canvas around it is off. An unset reference counts as hidden.
bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

class Bars : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        g.game().SaveManager->Save->FirstBasic = false;
    }
    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuHeader& header() { return *g.game().MenuManager->menuHeader; }
    CMenuFooter& footer() { return *g.game().MenuManager->menuFooter; }

    GameWorld g;
};

TEST_F(Bars, SetupShowsWhatTheSituationAsks) {
    // The first five columns are the situation and the showBack argument; the other five are the
    // panels expected. With showBack true, the records page gets the plain back button, while the
    // pause statistics get the one that returns to play.
    const struct {
        const char* where;
        CMenuManager::eMenuState menu;
        // Holds a value of one of three different enums; the menu column decides which one it is
        // cast to below.
        int switcher;
        CGame::eGameMode mode;
        bool showBack;
        bool back, backPlay, settings, score, endlessChecks;
    } cases[] = {
        {"main menu", CMenuManager::MENU_FRONTEND, CMenuFrontEnd::FRONTEND_MAIN,
         CGame::MODE_ENDLESS, false, false, false, true, false, false},
        {"records", CMenuManager::MENU_FRONTEND, CMenuFrontEnd::FRONTEND_RECORDS,
         CGame::MODE_ENDLESS, true, true, false, false, false, false},
        {"pause statistics", CMenuManager::MENU_PAUSE, CMenuPause::PAUSE_RUNSTATS,
         CGame::MODE_ENDLESS, true, false, true, false, true, true},
        {"pause settings", CMenuManager::MENU_PAUSE, CMenuPause::PAUSE_SETTINGS, CGame::MODE_CAREER,
         true, true, false, false, true, false},
        {"endless entry", CMenuManager::MENU_ENTRY, CMenuEntry::ENTRY_RUNSTATS, CGame::MODE_ENDLESS,
         false, false, false, false, false, true},
        {"career entry", CMenuManager::MENU_ENTRY, CMenuEntry::ENTRY_SPOT, CGame::MODE_CAREER, true,
         true, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The order matters: mode, then menu, then the menu's inner page, and Setup last. Opening
        // a menu may choose a page of its own, so the page wanted is set after it.
        game().SetGameMode(c.mode);
        menus().SetState(c.menu);
        if (c.menu == CMenuManager::MENU_FRONTEND)
            menus().menuFrontEnd->SetState(static_cast<CMenuFrontEnd::eFrontEndState>(c.switcher));
        if (c.menu == CMenuManager::MENU_PAUSE)
            menus().menuPause->SetState(static_cast<CMenuPause::ePauseState>(c.switcher));
        if (c.menu == CMenuManager::MENU_ENTRY)
            menus().menuEntry->SetState(static_cast<CMenuEntry::eEntryState>(c.switcher));
        header().Setup("Title", false, c.showBack);
        EXPECT_EQ(Shown(header().panelBack), c.back) << c.where;
        EXPECT_EQ(Shown(header().panelBackPlay), c.backPlay) << c.where;
        EXPECT_EQ(Shown(header().panelSettings), c.settings) << c.where;
        EXPECT_EQ(Shown(header().panelScore), c.score) << c.where;
        EXPECT_EQ(Shown(header().panelEndlessChecks), c.endlessChecks) << c.where;
        EXPECT_FALSE(Shown(header().panelPause)) << c.where;
        EXPECT_TRUE(Shown(header().imgGems)) << c.where;
        EXPECT_EQ(header().txtMenuTitle->text(), "Title");
    }
    // The settings button needs the menu game state, not only the main menu.
    menus().SetState(CMenuManager::MENU_FRONTEND);
    // The field is written directly, so the front end stays up and only the game state differs
    // from the main menu case above.
    game().gameState = CGame::GAME_LOAD;
    // The second argument now asks for the pause panel, which the cases above left out and found
    // hidden.
    header().Setup("", true, false);
    EXPECT_FALSE(Shown(header().panelSettings));
    EXPECT_TRUE(Shown(header().panelPause));
}

TEST_F(Bars, TheLocationIconShowsTheRunsLayer) {
    // The menu outranks the layer: the front end and the entry screens show the menu icon whatever
    // the layer is. In the HUD, pause and end menus the layer picks the icon, and clouds, space
    // and mines have none.
    const struct {
        CMenuManager::eMenuState menu;
        CEndlessManager::eLayer layer;
        const char* icon;  // none: no icon
    } cases[] = {
        {CMenuManager::MENU_FRONTEND, CEndlessManager::SUBWAYS, "menu"},
        {CMenuManager::MENU_ENTRY, CEndlessManager::STREETS, "menu"},
        {CMenuManager::MENU_HUD, CEndlessManager::STREETS, "streets"},
        {CMenuManager::MENU_PAUSE, CEndlessManager::SUBWAYS, "subways"},
        {CMenuManager::MENU_END, CEndlessManager::ROOFTOPS, "rooftops"},
        {CMenuManager::MENU_HUD, CEndlessManager::CLOUDS, nullptr},
        {CMenuManager::MENU_HUD, CEndlessManager::SPACE, nullptr},
        {CMenuManager::MENU_HUD, CEndlessManager::MINES, nullptr},
    };
    for (const auto& c : cases) {
        menus().SetState(c.menu);
        // Set after the menu change and right before UpdateLocation, so the layer read is the one
        // in the table.
        game().EndlessManager->CurrentLayer = c.layer;
        header().UpdateLocation();
        // No icon becomes an empty string, which equals none of the four names, so all four images
        // are then expected to be hidden.
        const std::string icon = c.icon ? c.icon : "";
        EXPECT_EQ(Shown(header().imgMenu), icon == "menu") << c.menu << " " << c.layer;
        EXPECT_EQ(Shown(header().imgStreets), icon == "streets") << c.layer;
        EXPECT_EQ(Shown(header().imgSubways), icon == "subways") << c.layer;
        EXPECT_EQ(Shown(header().imgRooftops), icon == "rooftops") << c.layer;
    }
}

TEST_F(Bars, ThePortionBarsFillByTheirMaxima) {
    zandrel::CSave& save = *game().SaveManager->Save;
    // The save is filled before the header opens because opening is what writes the bars. The
    // fills are portion over maximum: 5 / 20 = 0.25, 3 / 30 = 0.1 and 4 / 5 = 0.8.
    save.CoinPalletPortion = 5;
    save.DrinkPalletPortion = 3;
    save.GemPortion = 4;
    header().SetState(CMenuHeader::HEADER_OPENING);
    EXPECT_FLOAT_EQ(header().CoinPalletPortion->fillAmount, 5.0f / 20.0f);
    EXPECT_FLOAT_EQ(header().DrinkPalletPortion->fillAmount, 3.0f / 30.0f);
    EXPECT_FLOAT_EQ(header().GemPortion->fillAmount, 4.0f / 5.0f);
    // No frame runs in between: the opening state passes on to the on state within the same call,
    // and closing goes to off in the same way.
    EXPECT_EQ(header().HeaderState(), CMenuHeader::HEADER_ON);
    EXPECT_TRUE(header().gameObject().activeSelf());
    EXPECT_TRUE(menus().CanvasHeader->activeSelf());
    header().SetState(CMenuHeader::HEADER_CLOSING);
    EXPECT_EQ(header().HeaderState(), CMenuHeader::HEADER_OFF);
    EXPECT_FALSE(menus().CanvasHeader->activeSelf());
}

// The tints are compared with the header's own colour fields, so a new palette doesn't break the
// test. Off hides the panel, so no colour is checked for it.
TEST_F(Bars, TheCloudIndicatorTakesTheActivitysTint) {
    header().UpdateCloudActivity(CMenuHeader::SAVING);
    EXPECT_TRUE(Shown(header().panelCloudActivity));
    EXPECT_EQ(header().imgCloudActivity->color, header().cloudActivitySaving);
    header().UpdateCloudActivity(CMenuHeader::FAILED);
    EXPECT_EQ(header().imgCloudActivity->color, header().cloudActivityFailed);
    header().UpdateCloudActivity(CMenuHeader::OFF);
    EXPECT_FALSE(Shown(header().panelCloudActivity));
}

// One footer button serves several screens: the label and the page that gets the press both follow
// the current entry page, and a press outside the entry screens reaches no page.
TEST_F(Bars, TheFooterLabelsItsButtonByTheEntryScreen) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    menus().SetState(CMenuManager::MENU_ENTRY);
    footer().SetState(CMenuFooter::FOOTER_OPENING);
    EXPECT_EQ(footer().FooterState(), CMenuFooter::FOOTER_ON);
    EXPECT_TRUE(Shown(footer().okButtonOkText));
    EXPECT_FALSE(Shown(footer().okButtonGoText));
    g.trace().Clear();
    footer().btnOk();
    EXPECT_EQ(g.trace().Matching("CMenuRunStats::btnOk").size(), 1u);

    menus().menuEntry->SetState(CMenuEntry::ENTRY_UPSELL);
    // Counted since the trace was cleared before the first press, so this also shows that the
    // press on the run statistics didn't stop the music itself.
    EXPECT_EQ(g.trace().Matching("CMusicManager::Stop").size(), 1u)
        << "the upsell after the run statistics stops the music";
    EXPECT_TRUE(Shown(footer().okButtonGoText)) << "the upsell opens the footer";
    footer().btnOk();
    EXPECT_EQ(g.trace().Matching("CMenuEntryUpsell::btnOk").size(), 1u);

    menus().SetState(CMenuManager::MENU_END);
    // Cleared after the end menu has opened, so the menu calls made by opening it don't count
    // against the press.
    g.trace().Clear();
    footer().btnOk();
    EXPECT_TRUE(g.trace().Matching("CMenu").empty()) << "outside the entry screens: nothing";
    // Called directly, Setup takes the button away and brings it back even though the end menu is
    // still up.
    footer().Setup(false, false);
    EXPECT_FALSE(Shown(footer().okButton));
    footer().Setup(true, true);
    EXPECT_TRUE(Shown(footer().okButton));
}

}  // namespace
