#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/GameServices.h"
#include "engine/services/Offerwall.h"
#include "engine/services/SocialSdk.h"
#include "progression/career/CCareerManager.h"
#include "screens/VantorCrossPromo.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CGame;
using zandrel::testing::GameWorld;

TEST(HideGame, RestoresTheTimeScaleFromBeforeTheFirstHide) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    auto& social = g.Service<engine::LocalSocialSdk>();
    // 0.2 is neither the 0 of a hidden game nor the fallback of 1, so the later checks can tell a
    // restored scale from both.
    g->clock().SetTimeScale(0.2f);
    social.ShowOverlay(false);
    EXPECT_EQ(g->clock().timeScale(), 0.0f);
    // Were the scale stored again on this second hide, the stored value would be 0 and the next
    // show would leave the clock stopped.
    social.ShowOverlay(false);  // hidden again before it came back
    social.ShowOverlay(true);
    EXPECT_FLOAT_EQ(g->clock().timeScale(), 0.2f);
    social.ShowOverlay(true);  // shown without a hide
    // The stored scale is used up by the first show. With nothing stored the game falls back to 1,
    // even though the clock ran at 0.2 a moment ago.
    EXPECT_FLOAT_EQ(g->clock().timeScale(), 1.0f);
}

TEST(Offerwall, ConnectsOnceAndReportsItsDismissal) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    auto& offerwall = g.Service<engine::LocalOfferwall>();
    auto& analytics = g.Service<engine::LocalAnalytics>();
    // Boot() has already connected once, so this is the second connection: one placement still,
    // but two starts of the ad mediation.
    offerwall.ReportConnected();
    EXPECT_EQ(offerwall.placements().size(), 1u) << "a second connection makes no second placement";
    EXPECT_EQ(g.Service<engine::LocalAdMediation>().initCalls(), 2)
        << "the ad mediation starts on each connection";

    // A dismissal counts only for the game's own placement name. Another name must neither send
    // the event nor ask for the balance.
    offerwall.DismissContent("some-other-placement");
    EXPECT_EQ(analytics.Count("offerwall_close"), 0);
    EXPECT_EQ(offerwall.balanceRequests(), 0);
    offerwall.DismissContent("offerwall");
    EXPECT_EQ(analytics.Count("offerwall_close"), 1);
    // An empty object is not the same as a JSON null here: the event goes out with a params object
    // that has no members.
    EXPECT_EQ(analytics.Last("offerwall_close")->params, nlohmann::ordered_json::object());
    EXPECT_EQ(offerwall.balanceRequests(), 1);
}

TEST(Offerwall, WithoutConnectionThereIsNoPlacementOrAdvertStart) {
    GameWorld g;
    // Set before Boot(), because the connection is attempted during start-up. The zero ad starts
    // below show that the mediation waits for a connection and not just for the boot.
    g.Service<engine::LocalOfferwall>().SetConnectSucceeds(false);
    ASSERT_TRUE(g.Boot());
    EXPECT_FALSE(g.game().offerwallPlacement);
    EXPECT_EQ(g.Service<engine::LocalAdMediation>().initCalls(), 0);
}

TEST(SocialSdk, AFailedInitialisationIsLoggedAndTheGameGoesOn) {
    engine::LogCapture logs;
    GameWorld g;
    g.Service<engine::LocalSocialSdk>().SetInitSucceeds(false);
    ASSERT_TRUE(g.Boot());
    EXPECT_TRUE(logs.Contains("Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(g.Service<engine::LocalSocialSdk>().activations(), 0);
}

TEST(SocialSdk, TheTutorialEventNamesTheTrainingSpot) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    auto& social = g.Service<engine::LocalSocialSdk>();
    // Spots 0 to 2 have names. An index outside them, above or below, must still send an event,
    // with the bare prefix "tutorial_" as its id.
    const std::pair<int, std::string> spots[] = {{0, "tutorial__basic"},
                                                 {1, "tutorial__intermediate"},
                                                 {2, "tutorial__advanced"},
                                                 {3, "tutorial_"},
                                                 {-1, "tutorial_"}};
    for (const auto& [spot, id] : spots) {
        g.game().CareerManager->CurrentSpotIndex = spot;
        g.game().FacebookEvent(CGame::TUTORIAL);
        // Taken after the call, so it is the event of this round and not of the one before.
        const auto& event = social.appEvents().back();
        EXPECT_EQ(event.name, "fb_mobile_tutorial_completion");
        EXPECT_FALSE(event.valueToSum);
        // ordered_json compares members in order, so the sequence of the three keys is checked
        // along with their values. The success flag is the text "1", not a number.
        EXPECT_EQ(event.params, (nlohmann::ordered_json{{"fb_content_id", id},
                                                        {"fb_description", "Completed " + id},
                                                        {"fb_success", "1"}}));
    }
    EXPECT_EQ(social.appEvents().size(), 5u);
    g.game().FacebookEvent(CGame::CAREERLEVEL);
    g.game().FacebookEvent(CGame::ENDLESSRUN);
    EXPECT_EQ(social.appEvents().size(), 5u) << "the other events send nothing";
}

TEST(SocialSdk, WhenNotInitialisedTheEventStartsItAndIsLost) {
    GameWorld g;
    auto& social = g.Service<engine::LocalSocialSdk>();
    social.SetInitSucceeds(false);
    ASSERT_TRUE(g.Boot());
    social.SetInitSucceeds(true);
    // The boot's failed start was the first init call and this event makes the second. The start
    // completes only in a later frame, and the event is not queued for it, so the list stays
    // empty.
    g.game().FacebookEvent(CGame::TUTORIAL);
    EXPECT_EQ(social.initCalls(), 2);
    EXPECT_TRUE(social.appEvents().empty());
    g.test().Frames(1);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.activations(), 1);
    g.game().FacebookEvent(CGame::TUTORIAL);
    EXPECT_EQ(social.appEvents().size(), 1u);
}

TEST(SignIn, OnlyASignInForTheCloudLoadReachesTheSaveManager) {
    engine::LogCapture logs;
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    auto& services = g.Service<engine::LocalGameServices>();
    // The argument says whether the sign-in is for the cloud load. With false the player is signed
    // in, but the save manager hears nothing.
    g.game().DoSocialLogin(false);
    g.test().Frames(1);
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_TRUE(g.trace().Matching("CSaveManager::LoginResponse").empty());
    EXPECT_TRUE(logs.Contains("DoSocialLogin(False)"));
    EXPECT_TRUE(logs.Contains("OnSocialLoginResponse(True)"));

    g.game().DoSocialLogin(true);
    g.test().Frames(1);
    services.SetSignInSucceeds(false);
    g.game().DoSocialLogin(true);
    g.test().Frames(1);
    // The exact list shows that the first request added no entry, and that a failed sign-in is
    // passed on as well as a successful one.
    EXPECT_EQ(g.trace().Matching("CSaveManager::LoginResponse"),
              (std::vector<std::string>{"CSaveManager::LoginResponse(true)",
                                        "CSaveManager::LoginResponse(false)"}));
    EXPECT_TRUE(logs.Contains("DoSocialLogin(True)"));
    EXPECT_TRUE(logs.Contains("OnSocialLoginResponse(False)"));

    // The routing follows the latest request, even for an answer still on its way.
    g.game().DoSocialLogin(true);
    // Two requests are open when the frame runs. The later false decides for both, so the count
    // stays at the two answers from before.
    g.game().DoSocialLogin(false);
    g.test().Frames(1);
    EXPECT_EQ(g.trace().Matching("CSaveManager::LoginResponse").size(), 2u);
}

TEST(CrossPromotion, EveryCallbackSendsItsEvent) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    auto* promo = g->Find("CrossPromo")->GetComponent<zandrel::VantorCrossPromo>();
    ASSERT_TRUE(promo);
    auto& analytics = g.Service<engine::LocalAnalytics>();
    struct Row {
        const char* event;
        std::function<void()> fire;
        nlohmann::ordered_json params;
    };
    // Just the two clicks on a game carry a game_id. The other callbacks drop what they are given,
    // such as "x" or the 3 of the drawer.
    const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    const std::vector<Row> rows = {
        {"crosspromo_interstitial_available",
         [&] { promo->crosspromo_interstitial_available("x"); }, none},
        {"crosspromo_interstitial_shown", [&] { promo->crosspromo_interstitial_shown("x"); }, none},
        {"crosspromo_interstitial_clicked", [&] { promo->crosspromo_interstitial_clicked("x"); },
         none},
        {"crosspromo_interstitial_closed", [&] { promo->crosspromo_interstitial_closed("x"); },
         none},
        {"crosspromo_single_requested", [&] { promo->crosspromo_single_requested(); }, none},
        {"crosspromo_single_shown", [&] { promo->crosspromo_single_shown("x"); }, none},
        {"crosspromo_single_clicked", [&] { promo->crosspromo_single_clicked("x"); }, none},
        {"crosspromo_single_closed", [&] { promo->crosspromo_single_closed(); }, none},
        {"crosspromo_drawer_requested", [&] { promo->crosspromo_drawer_requested(); }, none},
        {"crosspromo_drawer_shown", [&] { promo->crosspromo_drawer_shown(3); }, none},
        {"crosspromo_drawer_clicked",
         [&] { promo->crosspromo_drawer_clicked("game-7"); },
         {{"game_id", "game-7"}}},
        {"crosspromo_drawer_moregamesclicked", [&] { promo->crosspromo_drawer_moregamesclicked(); },
         none},
        {"crosspromo_drawer_closed", [&] { promo->crosspromo_drawer_closed(); }, none},
        {"crosspromo_moregames_requested", [&] { promo->crosspromo_moregames_requested(); }, none},
        {"crosspromo_moregames_shown", [&] { promo->crosspromo_moregames_shown(); }, none},
        {"crosspromo_moregames_clicked",
         [&] { promo->crosspromo_moregames_clicked("game-9"); },
         {{"game_id", "game-9"}}},
        {"crosspromo_moregames_closed", [&] { promo->crosspromo_moregames_closed(); }, none},
    };
    // Guards the table itself: a row lost in an edit would otherwise go unnoticed.
    ASSERT_EQ(rows.size(), 17u);
    for (const Row& row : rows) {
        const std::size_t before = analytics.events().size();
        row.fire();
        // Exactly one new event must exist before back() is read, or the checks below could look
        // at an earlier row's event.
        ASSERT_EQ(analytics.events().size(), before + 1) << row.event;
        EXPECT_EQ(analytics.events().back().kind, "sdk");
        EXPECT_EQ(analytics.events().back().name, row.event);
        EXPECT_EQ(analytics.events().back().params, row.params) << row.event;
    }
}

}  // namespace
