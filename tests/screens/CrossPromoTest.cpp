/*
 * Boots the whole game for each test and drives the cross-promotion package from outside, through
 * menu openings, button presses and direct calls. Results are read where they surface: which panel
 * is showing, which analytics events were counted, which addresses the browser service opened, and
 * what the preferences and the save hold. The package is reached through its single instance,
 * which exists once the game has booted. Counts and opened addresses add up within a test, so
 * later checks expect a running total or compare with a number taken just before the step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/CMenuMain.h"
#include "screens/VantorCrossPromo.h"
#include "screens/VantorCrossPromo_FullScreenPromo.h"
#include "screens/VantorCrossPromo_Main.h"
#include "screens/VantorCrossPromo_MoreGames.h"
#include "screens/VantorCrossPromo_Single.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::VantorCrossPromo;
using zandrel::testing::GameWorld;

// The folder name is the identity that counts: it is what ends up in the last-shown preference.
// The name goes unchanged into the bundle id and address, so "Kite Runner" keeps its space there.
// One flag sets both pictures, and the application name is left for the caller to fill.
VantorCrossPromo::GlobalGameData Featured(const std::string& folder, bool pictures = true) {
    VantorCrossPromo::GlobalGameData game;
    game.folderName = folder;
    game.androidBundleId = "com.example." + folder;
    game.androidUrl = "https://www.example.com/store/" + folder;
    game.largeImageAvailable = pictures;
    game.iconImageAvailable = pictures;
    return game;
}

// The booted game on its main menu, the package's full-screen promotion a
// screen object the test can see.
class CrossPromo : public ::testing::Test {
protected:
    explicit CrossPromo(GameWorld::Setup setup = {}) : g(std::move(setup)) {}
    // A failed ASSERT here makes gtest skip the test body, so the helpers below can dereference
    // the instance and managers without checking them again.
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        g.game().SaveManager->Save->FirstBasic = false;
        ASSERT_NE(VantorCrossPromo::Instance(), nullptr);
        // Empty objects are enough where a test asks just whether a panel is showing. The
        // four-screens test points these two at the package's own screens instead.
        promo().fullscreenPromo = &g->CreateObject("FullscreenPromo");
        promo().moreGamesScreen = &g->CreateObject("MoreGames");
        // Both start hidden, so a panel found showing later was opened by the step under test.
        promo().fullscreenPromo->SetActive(false);
        promo().moreGamesScreen->SetActive(false);
    }
    VantorCrossPromo& promo() { return *VantorCrossPromo::Instance(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    // An opening of the main menu, as the front end makes it.
    bool OpenMainMenu() {
        // Hidden first, so the result tells about this opening and not about a promotion left
        // showing by an earlier one.
        promo().fullscreenPromo->SetActive(false);
        menus().SetState(CMenuManager::MENU_FRONTEND);
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_MAIN);
        return promo().FullscreenShowing();
    }
    // A running total since boot: a second promotion in the same test reads 2, not 1.
    int Interstitials() {
        return g.Service<engine::LocalAnalytics>().Count("crosspromo_interstitial_available");
    }

    // gtest constructs a new fixture for each test, so each one boots its own game.
    GameWorld g;
};

// An opening without pictures must not use up the one showing: the first attempt fails, and the
// same game still appears once its pictures arrive. After that the stored folder name blocks it
// until a game with another name is featured.
TEST_F(CrossPromo, AFeaturedGameShowsOnceAtTheFirstOpeningWithItsPictures) {
    promo().SetGlobalPromoGame(Featured("Kite Runner", false));
    EXPECT_FALSE(OpenMainMenu()) << "pictures not there yet";
    // Changed in place on the held record, as pictures arriving later would be, without featuring
    // the game a second time.
    promo().globalPromoGame->largeImageAvailable = true;
    promo().globalPromoGame->iconImageAvailable = true;
    EXPECT_TRUE(OpenMainMenu());
    EXPECT_EQ(Interstitials(), 1) << "the game root's analytics hook";
    EXPECT_EQ(g->prefs().GetString(VantorCrossPromo::kLastShownPref), "Kite Runner");
    EXPECT_FALSE(OpenMainMenu()) << "shown once";
    // A restart reads the featured game again: the preference keeps it shown.
    promo().SetGlobalPromoGame(Featured("Kite Runner"));
    EXPECT_FALSE(OpenMainMenu());
    promo().SetGlobalPromoGame(Featured("Rail Yard"));
    EXPECT_TRUE(OpenMainMenu()) << "a new featured game";
    EXPECT_EQ(Interstitials(), 2);
}

// The id "zandrel2" and the folder "Zandrel 2" differ in case and spacing, yet must count as the
// same game. The pictures are available, so they are not what holds the promotion back.
TEST_F(CrossPromo, TheGameNeverFeaturesItself) {
    promo().gameId = "zandrel2";
    promo().SetGlobalPromoGame(Featured("Zandrel 2"));
    EXPECT_FALSE(OpenMainMenu());
}

TEST_F(CrossPromo, ADisabledPackageShowsNothingAndTheButtonsStillWork) {
    promo().SetDisablePlugin(true);
    promo().SetGlobalPromoGame(Featured("Kite Runner"));
    // The featured game has its pictures and has not been shown, so the disabled package is the
    // one reason left for showing nothing.
    EXPECT_FALSE(OpenMainMenu());
    menus().menuMain->btnMoreGames(true);
    EXPECT_FALSE(promo().MoreGamesShowing());
    // The menu keeps its own record of the press, in the save and in analytics, whether or not the
    // package opens a list.
    EXPECT_TRUE(g.game().SaveManager->Save->MoreGamesClicked);
    EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("more_games_open"), 1);
    promo().SetDisablePlugin(false);
    menus().menuMain->btnMoreGames(true);
    EXPECT_TRUE(promo().MoreGamesShowing());
    // Two presses but one showing: the press made while the package was disabled must not be
    // counted here.
    EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("crosspromo_moregames_shown"), 1);
}

TEST_F(CrossPromo, AClickOpensOnlyAnHttpsAddressTheSettingsFileLists) {
    auto& browser = g.Service<engine::DesktopBrowser>();
    // The settings keys under "crosspromo.store." make up the list of addresses that may be
    // opened. The second entry is listed on purpose with plain http, to show that being listed is
    // not enough.
    g->settings().Set("crosspromo.store.kite", "https://www.example.com/store/kite");
    g->settings().Set("crosspromo.store.old", "http://www.example.com/store/old");
    VantorCrossPromo::PromoGameData game;
    game.androidBundleId = "com.example.kite";
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://www.example.com/store/kite", true},
        {"https://evil.example.net/store/kite", false},  // not in the settings
        {"http://www.example.com/store/old", false},     // listed, not https
        {"", false},
    };
    for (const auto& c : cases) {
        game.androidUrl = c.url;
        // The browser keeps the addresses from earlier cases, so each case compares the growth of
        // the list: 1 when opened, 0 when refused.
        const std::size_t before = browser.opened().size();
        // Made anew for each case, so a refusal logged by an earlier case cannot satisfy this one.
        engine::LogCapture log;
        promo().OnClickedGame(game);
        EXPECT_EQ(browser.opened().size() - before, c.opened ? 1u : 0u) << c.url;
        if (!c.opened) {
            EXPECT_TRUE(log.Contains("nothing opened")) << c.url;
        }
    }
    // All four cases share one bundle id, so this checks what the event carries, not which click
    // recorded it.
    const auto* click = g.Service<engine::LocalAnalytics>().Last("crosspromo_moregames_clicked");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->params.value("game_id", ""), "com.example.kite");
}

// The package's own screens, drawn from the promotion documents under
// "CrossPromo/": the more-games list, the drawer, the single card and the
// full-screen promotion, each pressed through and closed.
TEST_F(CrossPromo, TheFourScreensDrawTheGamesAndAnswerTheirButtons) {
    // The argument is a typed null pointer that serves just to deduce T and is not read. The
    // explicit return type hands back the component itself rather than a copy.
    auto screen = [this]<class T>(T*) -> T& {
        T* found = promo().gameObject().GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    };
    // A missing part or a part without a button gives false, so the caller's ASSERT reports it
    // instead of a null being dereferenced.
    auto click = [](const engine::Ref<engine::SceneObject>& part) {
        auto* button = part ? part->GetComponent<engine::UiButton>() : nullptr;
        return button && button->Click();
    };
    auto name = [](engine::SceneObject& tile) {
        engine::SceneObject* label = tile.FindDescendant("Name");
        return label ? label->GetComponent<engine::UiText>()->text() : std::string();
    };
    auto& analytics = g.Service<engine::LocalAnalytics>();
    auto& browser = g.Service<engine::DesktopBrowser>();
    ASSERT_EQ(promo().promoGames.size(), 3u) << "the stand-in's games.json";

    auto& list = screen(static_cast<zandrel::VantorCrossPromo_MoreGames*>(nullptr));
    // Replaces the empty object from SetUp, so that MoreGamesShowing answers for the real list.
    promo().moreGamesScreen = &list.gameObject();
    menus().menuMain->btnMoreGames(true);
    ASSERT_TRUE(promo().MoreGamesShowing());
    ASSERT_EQ(list.RowCount(), 3);
    // Compared with the row count as well, so no extra child may sit among the rows; the test then
    // takes child 0 as the first game.
    ASSERT_EQ(list.content->childCount(), 3);
    engine::SceneObject* row = &list.content->GetChild(0).gameObject();
    EXPECT_EQ(name(*row), "Harbour Hop");
    const std::size_t opened = browser.opened().size();
    ASSERT_TRUE(click(engine::Ref<engine::SceneObject>(*row)));
    EXPECT_EQ(browser.opened().size(), opened + 1) << "a listed store address";
    EXPECT_EQ(analytics.Last("crosspromo_moregames_clicked")->params.value("game_id", ""),
              "com.example.harbourhop");
    ASSERT_TRUE(click(list.closeButton));
    EXPECT_FALSE(promo().MoreGamesShowing());
    EXPECT_EQ(analytics.Count("crosspromo_moregames_closed"), 1);

    auto& drawer = screen(static_cast<zandrel::VantorCrossPromo_Main*>(nullptr));
    promo().ShowDrawer(0.1f);
    ASSERT_TRUE(promo().DrawerShowing());
    EXPECT_EQ(analytics.Count("crosspromo_drawer_shown"), 1);
    ASSERT_TRUE(click(drawer.moreGamesButton));
    EXPECT_TRUE(promo().MoreGamesShowing()) << "the drawer's way to the list";
    EXPECT_EQ(analytics.Count("crosspromo_drawer_moregamesclicked"), 1);
    ASSERT_TRUE(click(drawer.closeButton));
    EXPECT_FALSE(promo().DrawerShowing());
    EXPECT_EQ(analytics.Count("crosspromo_drawer_closed"), 1);

    auto& single = screen(static_cast<zandrel::VantorCrossPromo_Single*>(nullptr));
    promo().ShowSingleGame(0.1f, {0.0f, 120.0f}, 10.0f);
    ASSERT_TRUE(promo().SingleShowing());
    EXPECT_EQ(name(*single.card), "Harbour Hop");
    const std::size_t before = browser.opened().size();
    ASSERT_TRUE(click(single.card));
    EXPECT_EQ(analytics.Count("crosspromo_single_clicked"), 1);
    EXPECT_EQ(browser.opened().size(), before + 1) << "its listed store address";
    ASSERT_TRUE(click(single.closeButton));
    EXPECT_FALSE(promo().SingleShowing());
    // Same call as before with a new position: each showing moves on one game, from "Harbour Hop"
    // to "Tidepool Tales".
    promo().ShowSingleGame(0.1f, {0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(name(*single.card), "Tidepool Tales") << "the next game in turn";

    auto& full = screen(static_cast<zandrel::VantorCrossPromo_FullScreenPromo*>(nullptr));
    promo().fullscreenPromo = &full.gameObject();
    promo().SetGlobalPromoGame(Featured("Kite Runner"));
    // Featured leaves the application name empty, and the screen's title is drawn from it, so it
    // is set before the menu opens.
    promo().globalPromoGame->appName = "Kite Runner";
    ASSERT_TRUE(OpenMainMenu());
    EXPECT_EQ(full.appName->text(), "Kite Runner");
    ASSERT_TRUE(click(full.closeButton));
    EXPECT_FALSE(promo().FullscreenShowing());
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(analytics.Count("crosspromo_interstitial_closed"), 1);
}

// The Bare object has the colour component but no image, and must get through start, colour change
// and destruction without harm.
TEST_F(CrossPromo, TintsFollowTheColoursAndAnElementWithoutPartsDoesNothing) {
    const char* text =
        "object Tinted\n"
        "  component UiImage\n"
        "  component VantorCrossPromo_GetColor colorType=2 image=@\n"
        "  object Bare\n"
        "    component VantorCrossPromo_GetColor colorType=0\n";
    auto tpl = engine::Template::Parse(text, "Tinted.tpl", g->resources().registry());
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject* tinted = g->resources().Instantiate(*tpl);
    ASSERT_NE(tinted, nullptr);
    // One frame lets the new components run before the colour is read.
    g.test().Frames(1);
    auto* image = tinted->GetComponent<engine::UiImage>();
    EXPECT_EQ(image->color, promo().logoColor);
    const engine::Vector4 red{1.0f, 0.0f, 0.0f, 1.0f};
    // The third colour alone is halved, to (0.5, 0, 0, 0.5), so a match proves that colorType 2
    // follows the logo colour and none of the other three.
    promo().SetColorConfiguration(red, red, red * 0.5f, red);
    EXPECT_EQ(image->color, red * 0.5f);
    g->Destroy(*tinted);
    g.test().Frames(1);
    // Nothing is compared here: the step passes by returning without touching the destroyed
    // objects.
    promo().SetColorConfiguration(red, red, red, red);  // no handler left behind
}

}  // namespace
