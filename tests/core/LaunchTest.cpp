/*
 * Drives a game from its first frame through the memory check, the consent popup and the set-up of
 * the platform services, then checks what the local services recorded. Memory, consent and screen
 * size go into a Setup before the GameWorld is built, because the launch acts on them from its
 * first frames. Tests of the popups and the set-up run just a few frames, while Boot carries on
 * through the whole loading chain. The last tests check that settings stay out of the log and the
 * data files, and that two worlds in one process keep their roots apart.
 */
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/Browser.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Offerwall.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "support/GameWorld.h"
#include "ui/CMenuSplash.h"

namespace {

using zandrel::CGame;
using zandrel::testing::GameWorld;

// Changes nothing but the memory of a default Setup, so a difference between two worlds made with
// it comes from the memory check alone.
GameWorld::Setup WithMemory(int mb) {
    GameWorld::Setup s;
    s.memoryMB = mb;
    return s;
}

TEST(MemoryGate, BelowAThousandMegabytesStopsAtTheRequirementsPopup) {
    GameWorld g(WithMemory(999));
    // Thirty frames give the launch time to run on if the check let it through, so the
    // expectations below show a stop and not just an early look.
    g.test().Frames(30);
    CGame& game = g.game();
    // The game root is switched off while the canvas stays on: the popup has to be drawn although
    // the game itself no longer runs.
    EXPECT_FALSE(game.gameObject().activeSelf());
    EXPECT_TRUE(game.sceneRoots.CanvasObject->activeSelf());
    ASSERT_TRUE(game.splashScene.menuSplash);
    EXPECT_TRUE(game.splashScene.menuSplash->PopupPanel->activeSelf());
    EXPECT_TRUE(game.splashScene.menuSplash->RequirementsPanel->activeSelf());
    EXPECT_FALSE(game.splashScene.menuSplash->PrivacyPanel->activeSelf());
    EXPECT_EQ(game.splashScene.menuSplash->PopupHeaderText->text(), "Phone too old");

    auto& analytics = g.Service<engine::LocalAnalytics>();
    // Ends the test before events()[0] is read from an empty list. It also fixes that the failed
    // check is the sole event of such a launch.
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].kind, "custom");
    EXPECT_EQ(analytics.events()[0].name, "systemReqNotMet");
    EXPECT_EQ(analytics.events()[0].params, (nlohmann::ordered_json{{"systemMemorySize", 999}}));
    EXPECT_EQ(game.GameState(), CGame::GAME_LOAD);
    EXPECT_FALSE(game.LoadingStepDone("saveInitialized"));
    EXPECT_EQ(g->report()["launch"], "requirements popup");

    // Nothing else runs in this launch, not even a late consent.
    game.AgreedPrivacy();
    // At the consent popup this same call switches the root back on. Here it must have no effect,
    // or a phone below the limit would get into the game by agreeing.
    g.test().Frames(30);
    EXPECT_FALSE(game.gameObject().activeSelf());
    EXPECT_EQ(analytics.Count("app_launch"), 0);
}

TEST(MemoryGate, AThousandMegabytesIsEnough) {
    // The other side of the limit: 999 stops at the popup and 1000 boots, so the check is "less
    // than 1000".
    GameWorld g(WithMemory(1000));
    ASSERT_TRUE(g.Boot());
    EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("systemReqNotMet"), 0);
}

TEST(MemoryGate, TheRequirementsButtonsQuitAndOneOpensTheStorePage) {
    GameWorld g(WithMemory(512));
    g.test().Frames(2);
    // One press does two things, opening the store page and asking the engine to quit, and both
    // are checked.
    EXPECT_TRUE(g.Press("GetZandrel1"));
    EXPECT_TRUE(g->quitRequested());
    ASSERT_EQ(g.Service<engine::DesktopBrowser>().opened().size(), 1u);
    EXPECT_EQ(g.Service<engine::DesktopBrowser>().opened()[0],
              g->settings().GetString("store.zandrel1Page"));

    // A second world is needed because the first has already asked to quit and has a page in its
    // browser list, which would hide what the plain Quit button does.
    GameWorld h(WithMemory(512));
    h.test().Frames(2);
    EXPECT_TRUE(h.Press("Quit"));
    EXPECT_TRUE(h->quitRequested());
    EXPECT_TRUE(h.Service<engine::DesktopBrowser>().opened().empty());
}

struct ConsentCase {
    const char* name;
    // Tells a missing key from a key that holds zero; value is written only when this is true.
    bool stored;
    int value;
};

TEST(PrivacyGate, WithoutConsentTheLaunchWaitsAndGoesOnOnceAfterIt) {
    // Both rows must behave alike: a stored 0 counts as no consent, just as an absent key does.
    for (const ConsentCase& c : {ConsentCase{"absent", false, 0}, ConsentCase{"zero", true, 0}}) {
        SCOPED_TRACE(c.name);
        GameWorld::Setup setup;
        setup.consent = false;
        GameWorld g(setup);
        // The zero goes in before the first frame is run; any later and the launch would already
        // be waiting at the popup.
        if (c.stored) g->prefs().SetInt("AgreedPrivacy", c.value);
        g.test().Frames(30);
        CGame& game = g.game();
        auto& analytics = g.Service<engine::LocalAnalytics>();
        EXPECT_FALSE(game.gameObject().activeSelf());
        EXPECT_TRUE(game.splashScene.menuSplash->PrivacyPanel->activeSelf());
        EXPECT_EQ(game.splashScene.menuSplash->PopupDescriptionText->text(),
                  "Our Privacy Policy has updated.  Please read and consent to continue.");
        EXPECT_EQ(analytics.Count("app_launch"), 0);
        // The start-up work itself is held back, not just hidden behind the popup.
        EXPECT_FALSE(game.loading.startCompleted);

        // The continue button waits for the toggle; toggling back disables it again.
        EXPECT_FALSE(g.Press("PrivacyContinue"));
        // The toggle goes on, off and, further down, on again. Press returns false for a button
        // that can't be used, which is how the disabled state is seen from here.
        EXPECT_TRUE(g.Press("PrivacyToggle"));
        EXPECT_TRUE(g.Press("PrivacyToggle"));
        EXPECT_FALSE(g.Press("PrivacyContinue"));
        // The disabled button is drawn in half grey at full alpha; enabling it brings back the
        // colour kept in PrivacyContinueColor.
        EXPECT_EQ(game.splashScene.menuSplash->PrivacyContinueImage->color,
                  engine::Vector4(0.5f, 0.5f, 0.5f, 1.0f));
        EXPECT_TRUE(g.Press("PrivacyToggle"));
        EXPECT_EQ(game.splashScene.menuSplash->PrivacyContinueImage->color,
                  game.splashScene.menuSplash->PrivacyContinueColor);
        EXPECT_TRUE(g.Press("PrivacyContinue"));

        // No frame runs between the press and these checks, so the consent has to take effect
        // inside the press: root on, popup closed, launch event sent.
        EXPECT_TRUE(game.gameObject().activeSelf());
        EXPECT_FALSE(game.splashScene.menuSplash->PopupPanel->activeSelf());
        EXPECT_EQ(analytics.Count("app_launch"), 1);
        game.AgreedPrivacy();  // a second press changes nothing
        ASSERT_TRUE(g.Boot());
        EXPECT_EQ(analytics.Count("app_launch"), 1);
        // A start that ran twice would show up as a second save initialization or as more than 37
        // loading entries.
        EXPECT_EQ(g.trace().Matching("CSaveManager::Initialize").size(), 1u);
        EXPECT_EQ(g->report()["loading"].size(), 37u);

        // The consent is on disk, so the next launch goes straight through.
        engine::Prefs reread(g->prefs().filePath());
        // A new Prefs object on the same path has just the file to go by, so this fails if the
        // consent was set in memory but not written.
        EXPECT_EQ(reread.GetInt("AgreedPrivacy"), 1);
    }
}

TEST(PrivacyGate, StoredConsentStartsAtOnce) {
    GameWorld g;
    // The default Setup has consent stored, so a single frame is enough to complete the start
    // without a popup.
    g.test().Frames(1);
    EXPECT_TRUE(g.game().loading.startCompleted);
    EXPECT_FALSE(g.game().splashScene.menuSplash->PopupPanel->activeSelf());
    EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("app_launch"), 1);
    const auto* launch = g.Service<engine::LocalAnalytics>().Last("app_launch");
    // ordered_json keeps insertion order and compares in that order, so app_version has to be
    // written before platform.
    EXPECT_EQ(launch->params, (nlohmann::ordered_json{{"app_version", g->device().appVersion()},
                                                      {"platform", g->device().platformName()}}));
}

TEST(PrivacyGate, ThePolicyButtonOpensThePolicyPage) {
    GameWorld::Setup setup;
    setup.consent = false;
    GameWorld g(setup);
    g.test().Frames(1);
    // Works while the toggle is still off: reading the policy needs no consent first.
    EXPECT_TRUE(g.Press("PrivacyPolicy"));
    ASSERT_EQ(g.Service<engine::DesktopBrowser>().opened().size(), 1u);
    EXPECT_EQ(g.Service<engine::DesktopBrowser>().opened()[0],
              g->settings().GetString("privacy.policyPage"));
}

struct ScreenCase {
    int width, height;
    bool wide;
};

TEST(StartupSetup, WideScreensMatchTheCanvasesByHeight) {
    // In landscape the switch comes at twice the height: 2000/1000 = 2.0 is wide and 1999/1000 =
    // 1.999 is not. In portrait 1440x2960 counts as wide as well, while one more pixel of height,
    // 1440x2961, does not, so a general rule on the ratio of the long side would fail this table.
    const ScreenCase cases[] = {
        {1280, 720, false}, {2000, 1000, true},  {1999, 1000, false}, {1440, 2960, true},
        {2960, 1440, true}, {1440, 2961, false}, {720, 1280, false},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GameWorld::Setup setup;
        setup.screenWidth = c.width;
        setup.screenHeight = c.height;
        GameWorld g(setup);
        g.test().Frames(1);
        EXPECT_EQ(g.game().canvasMatch.swapCanvasScaleMatch, c.wide);
        ASSERT_EQ(g.game().canvasMatch.CanvasScalars.size(), 1u);
        // A match value of 1 scales the canvas by height alone and 0 by width alone.
        EXPECT_EQ(g.game().canvasMatch.CanvasScalars[0]->matchWidthOrHeight, c.wide ? 1.0f : 0.0f);
    }
}

TEST(StartupSetup, SetsUpEveryPlatformServiceOnce) {
    GameWorld g;
    g.test().Frames(3);
    auto& services = g.Service<engine::LocalGameServices>();
    EXPECT_TRUE(services.config().savedGames);
    EXPECT_FALSE(services.config().debugLog);
    EXPECT_TRUE(services.active());
    EXPECT_TRUE(g.Service<engine::LocalNotificationStore>().initialized());

    // The offerwall connects, then the ad mediation starts and preloads.
    auto& offerwall = g.Service<engine::LocalOfferwall>();
    EXPECT_TRUE(offerwall.IsConnected());
    EXPECT_EQ(offerwall.placements(), std::vector<std::string>{"offerwall"});
    EXPECT_EQ(offerwall.contentRequests(), std::vector<std::string>{"offerwall"});
    ASSERT_TRUE(g.game().offerwallPlacement);
    auto& ads = g.Service<engine::LocalAdMediation>();
    using Status = engine::AdMediation::Status;
    EXPECT_EQ(ads.initCalls(), 1);
    // The privacy consent stored by the default Setup is not passed on as consent for ads, so the
    // mediation gets No here, with the age left undetermined.
    EXPECT_EQ(ads.consent().subjectToGdpr, Status::Yes);
    EXPECT_EQ(ads.consent().consentGiven, Status::No);
    EXPECT_EQ(ads.consent().ageRestricted, Status::Undetermined);
    EXPECT_EQ(ads.preloaded(), std::vector<std::string>{"rewarded-video"});

    auto& social = g.Service<engine::LocalSocialSdk>();
    EXPECT_EQ(social.initCalls(), 1);
    EXPECT_EQ(social.activations(), 1);

    auto& attribution = g.Service<engine::LocalAttribution>();
    // The launch's event first; a new record (create-new at the cloud popup) adds its own.
    const std::string gameStart = g->settings().GetString("attribution.gameStartToken");
    // Guards the index below. Later events are allowed, but the game start has to be the first and
    // must come just once.
    ASSERT_FALSE(attribution.events().empty());
    EXPECT_EQ(attribution.events()[0].token, gameStart);
    EXPECT_EQ(attribution.Count(gameStart), 1);

    EXPECT_EQ(g.game().bail.BailReasonText[CGame::BAIL_CRASHED], "You Hit Something Gnarly!");
    EXPECT_EQ(g.game().bail.BailReasonText[CGame::BAIL_STAIRS], "You Didn't Clear the Stairs!");
    EXPECT_TRUE(g.game().sceneRoots.CanvasObject->activeSelf());
    EXPECT_EQ(g->targetFrameRate(), 60);
}

TEST(StartupSetup, NoKeyTokenOrAddressIsLoggedOrWrittenDownInTheClear) {
    // Created before the world, so that lines logged while the world is being built are captured
    // too.
    engine::LogCapture logs;
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    // One ordinary and one very large index, so the log checked below also holds whatever the
    // sponsor links write.
    g.game().GoToSponsorLink(0);
    g.game().GoToSponsorLink(99);
    const std::string key = g->settings().GetString("offerwall.sdkKey");
    // Pins the key that the file search below looks for; with a missing or shortened setting that
    // search would prove nothing.
    ASSERT_EQ(key.size(), 60u);
    for (const char* setting :
         {"offerwall.sdkKey", "social.appId", "attribution.gameStartToken", "SaveFileKey",
          "sponsor.link.0", "sponsor.contactUsLink", "doubleCoin.start"}) {
        for (const std::string& line : logs.Lines()) {
            EXPECT_EQ(line.find(g->settings().GetString(setting)), std::string::npos)
                << setting << ": " << line;
        }
    }
    const std::string token = g->settings().GetString("attribution.gameStartToken");
    for (const char* file : {"offerwall.jsonl", "ads.jsonl", "analytics.jsonl", "social.jsonl",
                             "gameservices.jsonl", "attribution.jsonl"}) {
        const auto text = engine::files::ReadAll(g->DataPath(file));
        // A file that was not written fails the test here, instead of passing because there is
        // nothing in it to find.
        ASSERT_TRUE(text) << file;
        EXPECT_EQ(text->find(key), std::string::npos) << file;
        EXPECT_EQ(text->find(token), std::string::npos) << file;
    }
}

// Two games in one process keep apart: a template-made component finds its own
// world's root, and a destroyed root leaves none behind to call into.
TEST(StartupSetup, EachWorldFindsItsOwnRootUntilTheRootIsDestroyed) {
    GameWorld first;
    GameWorld second;
    EXPECT_EQ(zandrel::GameOf(first.world()), &first.game());
    EXPECT_EQ(zandrel::GameOf(second.world()), &second.game());
    first->Destroy(first.game().gameObject());
    // The lookup is checked after a frame has followed Destroy. The second world runs no frame,
    // and its root must still be found.
    first->RunFrame(1.0 / 60.0);
    EXPECT_EQ(zandrel::GameOf(first.world()), nullptr);
    EXPECT_EQ(zandrel::GameOf(second.world()), &second.game());
}

}  // namespace
