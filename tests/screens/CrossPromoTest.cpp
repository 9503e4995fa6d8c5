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
#include "engine/ui/UiImage.h"
#include "screens/CMenuMain.h"
#include "screens/VantorCrossPromo.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::VantorCrossPromo;
using zandrel::testing::GameWorld;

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
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        g.game().SaveManager->Save->FirstBasic = false;
        ASSERT_NE(VantorCrossPromo::Instance(), nullptr);
        promo().fullscreenPromo = &g->CreateObject("FullscreenPromo");
        promo().moreGamesScreen = &g->CreateObject("MoreGames");
        promo().fullscreenPromo->SetActive(false);
        promo().moreGamesScreen->SetActive(false);
    }
    VantorCrossPromo& promo() { return *VantorCrossPromo::Instance(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    // An opening of the main menu, as the front end makes it.
    bool OpenMainMenu() {
        promo().fullscreenPromo->SetActive(false);
        menus().SetState(CMenuManager::MENU_FRONTEND);
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_MAIN);
        return promo().FullscreenShowing();
    }
    int Interstitials() {
        return g.Service<engine::LocalAnalytics>().Count("crosspromo_interstitial_available");
    }

    GameWorld g;
};

TEST_F(CrossPromo, AFeaturedGameShowsOnceAtTheFirstOpeningWithItsPictures) {
    promo().SetGlobalPromoGame(Featured("Kite Runner", false));
    EXPECT_FALSE(OpenMainMenu()) << "pictures not there yet";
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

TEST_F(CrossPromo, TheGameNeverFeaturesItself) {
    promo().gameId = "zandrel2";
    promo().SetGlobalPromoGame(Featured("Zandrel 2"));
    EXPECT_FALSE(OpenMainMenu());
}

TEST_F(CrossPromo, ADisabledPackageShowsNothingAndTheButtonsStillWork) {
    promo().SetDisablePlugin(true);
    promo().SetGlobalPromoGame(Featured("Kite Runner"));
    EXPECT_FALSE(OpenMainMenu());
    menus().menuMain->btnMoreGames(true);
    EXPECT_FALSE(promo().MoreGamesShowing());
    EXPECT_TRUE(g.game().SaveManager->Save->MoreGamesClicked);
    EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("more_games_open"), 1);
    promo().SetDisablePlugin(false);
    menus().menuMain->btnMoreGames(true);
    EXPECT_TRUE(promo().MoreGamesShowing());
    EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("crosspromo_moregames_shown"), 1);
}

TEST_F(CrossPromo, AClickOpensOnlyAnHttpsAddressTheSettingsFileLists) {
    auto& browser = g.Service<engine::DesktopBrowser>();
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
        const std::size_t before = browser.opened().size();
        engine::LogCapture log;
        promo().OnClickedGame(game);
        EXPECT_EQ(browser.opened().size() - before, c.opened ? 1u : 0u) << c.url;
        if (!c.opened) {
            EXPECT_TRUE(log.Contains("nothing opened")) << c.url;
        }
    }
    const auto* click = g.Service<engine::LocalAnalytics>().Last("crosspromo_moregames_clicked");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->params.value("game_id", ""), "com.example.kite");
}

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
    g.test().Frames(1);
    auto* image = tinted->GetComponent<engine::UiImage>();
    EXPECT_EQ(image->color, promo().logoColor);
    const engine::Vector4 red{1.0f, 0.0f, 0.0f, 1.0f};
    promo().SetColorConfiguration(red, red, red * 0.5f, red);
    EXPECT_EQ(image->color, red * 0.5f);
    g->Destroy(*tinted);
    g.test().Frames(1);
    promo().SetColorConfiguration(red, red, red, red);  // no handler left behind
}

}  // namespace
