/*
 * Checks the main menu of a booted game by calling its button handlers, or pressing its template's
 * buttons, and reading back the state of the menus, the save and the local services. The fixture
 * starts from a save that is past training and up to date, opens the front end as a launch does
 * and empties the crates. Much of what the page shows is worked out when it opens, so the tests
 * change the save or a manager first and then reopen the page or call its update method. Effects
 * that leave no state behind are read from the call trace or a log capture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CNewsManager.h"
#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/services/Offerwall.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuShop.h"
#include "support/GameWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuMain;
using zandrel::CMenuManager;
using zandrel::CRewardManager;
using zandrel::testing::GameWorld;

// The booted game with a save past its first training run, on the main menu.
class MainMenu : public ::testing::Test {
protected:
    // The save is set up before the front end opens because the opening reads it. The crates are
    // emptied last, so anything the opening itself may have added is gone too.
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // A save of this build past its first training run, with no crates.
        save().FirstBasic = false;
        // The same version as the running build, so the check for update crates has nothing to
        // give.
        save().BuildVersion = "2.0.0";
        OpenFrontEnd();
        for (int type = 0; type < CRewardManager::TOTAL; ++type) {
            // Adding the negative of the current count brings a type to zero: with 3 owned it adds
            // -3.
            game().InventoryManager->AddCratesOrPacks(
                static_cast<CRewardManager::eCrateType>(type),
                -game().InventoryManager->GetNumCratesOrPacks(type));
        }
    }
    void OpenFrontEnd() {
        // A launch again: every page off, then loading.
        menus().SetState(CMenuManager::MENU_OFF);
        // Loading comes between off and the front end so that the pages start as they do on a
        // launch, not as a return from another page.
        menus().SetState(CMenuManager::MENU_LOADING);
        // Just after an advert: the first front end's advert page shows nothing.
        game().SetLastAdTime(g->clock().preciseTime());
        menus().SetState(CMenuManager::MENU_FRONTEND);
        // A failed ASSERT returns from this helper only. The calling test runs on, so its later
        // failures may only be the result of this one.
        ASSERT_EQ(main().MainMenuState(), CMenuMain::MAINMENU_OPEN);
    }
    // Leaves the main page for the records and comes back, which closes and opens it without a
    // launch. Tests call it after changing the save, since the page does not follow such changes
    // by itself.
    void Reopen() {
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_RECORDS);
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_MAIN);
    }
    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuMain& main() { return *menus().menuMain; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    // A missing object counts as hidden, so a check that something is not shown also passes when
    // the object is absent.
    static bool Shown(const CMenuMain::Object& o) { return o && o->activeSelf(); }
    // A missing label gives a text that no expectation uses, so the comparison fails with a
    // readable value instead of a null access.
    static std::string Text(const CMenuMain::Label& l) { return l ? l->text() : "(none)"; }

    // googletest builds a new fixture for each test, so no save, trace or service state passes
    // from one test to the next.
    GameWorld g;
};

TEST_F(MainMenu, EveryButtonReachesItsState) {
    using M = CMenuManager;
    using F = CMenuFrontEnd;
    const struct {
        // A pointer to member lets one loop call every handler that takes no arguments.
        // btnMoreGames takes a bool and so cannot be a row here.
        void (CMenuMain::*button)();
        const char* name;
        M::eMenuState menu;
        F::eFrontEndState frontEnd;  // FRONTEND_OFF: the front end was left
    } cases[] = {
        {&CMenuMain::btnCareer, "career", M::MENU_ENTRY, F::FRONTEND_OFF},
        {&CMenuMain::btnEndless, "endless", M::MENU_ENTRY, F::FRONTEND_OFF},
        // Practice passes the screens before the run and loads nothing.
        {&CMenuMain::btnPracticeMode, "practice", M::MENU_HUD, F::FRONTEND_OFF},
        {&CMenuMain::btnShop, "shop", M::MENU_FRONTEND, F::FRONTEND_SHOP},
        {&CMenuMain::btnSkater, "skater", M::MENU_FRONTEND, F::FRONTEND_SHOP},
        {&CMenuMain::btnCrates, "crates", M::MENU_FRONTEND, F::FRONTEND_CRATES},
        {&CMenuMain::btnDaily, "daily", M::MENU_FRONTEND, F::FRONTEND_DAILY},
        {&CMenuMain::btnRecords, "records", M::MENU_FRONTEND, F::FRONTEND_RECORDS},
        {&CMenuMain::btnLeaderboards, "leaderboards", M::MENU_FRONTEND, F::FRONTEND_RECORDS},
        {&CMenuMain::Settings, "settings", M::MENU_FRONTEND, F::FRONTEND_SETTINGS},
    };
    // With no crate owned the crate screens close at once; one keeps them open.
    g.game().InventoryManager->AddCratesOrPacks(zandrel::CRewardManager::CRATE_COMMON, 1);
    // Each press leaves the main page, so every row opens the front end again before its own
    // press.
    for (const auto& c : cases) {
        OpenFrontEnd();
        // Put back to consumables in every round, so the outfits category expected after the loop
        // comes from the later btnSkater press and is not left over from the skater row.
        menus().menuShop->ShopCategory = zandrel::CMenuShop::CAT_CONSUMABLES;
        (main().*c.button)();
        EXPECT_EQ(menus().MenuState(), c.menu) << c.name;
        // For the buttons that start a run FRONTEND_OFF is only a marker in the table; the front
        // end's own state is not compared for them.
        if (c.frontEnd != F::FRONTEND_OFF) {
            EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), c.frontEnd) << c.name;
        }
        // The main page has to close in all rows, also where the front end stays and only changes
        // its page.
        EXPECT_EQ(main().MainMenuState(), CMenuMain::MAINMENU_OFF) << c.name;
    }
    // The run buttons set the mode, practice its indices and the entry page.
    OpenFrontEnd();
    main().btnEndless();
    EXPECT_EQ(game().GameMode(), CGame::MODE_ENDLESS);
    // Endless goes through the entry pages and practice skips them, so each button has to write
    // the flag itself and not rely on what the last run left there.
    EXPECT_FALSE(game().BypassEntryMenus);
    OpenFrontEnd();
    main().btnPracticeMode();
    EXPECT_EQ(game().GameMode(), CGame::MODE_CAREER);
    EXPECT_TRUE(game().BypassEntryMenus);
    // Practice belongs to no city, and -1 says so. Code that indexes the cities must not use this
    // value, which is why the next opening resets it.
    EXPECT_EQ(game().CareerManager->CurrentCityIndex, -1);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD) << "through the get-ready sheet";
    // After a practice run the next opening puts the indices back on the first spot.
    OpenFrontEnd();
    EXPECT_EQ(game().CareerManager->CurrentCityIndex, 0);
    EXPECT_EQ(game().CareerManager->CurrentSpotIndex, 0);
    main().btnSkater();
    EXPECT_EQ(menus().menuShop->ShopCategory, zandrel::CMenuShop::CAT_OUTFITS);
    OpenFrontEnd();
    main().btnLeaderboards();
    EXPECT_TRUE(menus().menuFrontEnd->menuRecords->panelLeaderboards->activeSelf());
    // The advert page shows the free crate's video; with none to show it hands back.
    OpenFrontEnd();
    // Opening the front end may pass through the advert page as well; clearing the trace here
    // leaves only the opening caused by the press.
    g.trace().Clear();
    main().btnAdCrate();
    EXPECT_EQ(g.trace().Matching("CMenuAd::SetState(AD_OPENING)").size(), 1u);
}

// Overlays are not front end pages: the main page keeps its open state under them, so closing one
// needs no reopening.
TEST_F(MainMenu, OverlaysOpenOverThePageWhichStaysOpen) {
    main().btnControls();
    EXPECT_EQ(menus().menuControls->ControlsState(), zandrel::CMenuControls::CONTROLS_OPEN);
    EXPECT_EQ(main().MainMenuState(), CMenuMain::MAINMENU_OPEN);
    main().btnOpenMotd();
    EXPECT_TRUE(Shown(main().MotdPanel));
    // The message panel hides the header while it is up, and closing it must bring the header
    // back. A path that closes the panel without doing so would leave the page without its header.
    EXPECT_FALSE(menus().menuHeader->gameObject().activeSelf());
    main().btnCloseMotd();
    EXPECT_FALSE(Shown(main().MotdPanel));
    EXPECT_TRUE(menus().menuHeader->gameObject().activeSelf());
}

// Presses go through the scene's buttons by name instead of the C++ handlers, so a template whose
// button is not connected fails here while the handler tests still pass.
TEST_F(MainMenu, TheTemplateWiresItsButtons) {
    ASSERT_TRUE(g.Press("RecordsButton"));
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_RECORDS);
    ASSERT_TRUE(g.Press("Back"));
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    // The page keeps its buttons under their names; an empty entry means that the lookup found no
    // such button.
    for (const auto& [name, button] : main().buttons)
        EXPECT_TRUE(button) << name << " is not in the template";
}

TEST_F(MainMenu, WebPagesOpenOnlyHttpsAddressesOfTheSettingsFile) {
    auto& browser = g.Service<engine::DesktopBrowser>();
    auto& analytics = g.Service<engine::LocalAnalytics>();
    main().btnYouTube();
    ASSERT_EQ(browser.opened().size(), 1u);
    EXPECT_EQ(browser.opened().back(), g->settings().GetString("web.youtube"));
    // The configured address has to carry this query part, so editing the settings file without it
    // fails the test.
    EXPECT_NE(browser.opened().back().find("sub_confirmation=1"), std::string::npos);
    EXPECT_EQ(analytics.Count("social_youtube"), 1);
    main().btnDiscord();
    EXPECT_EQ(browser.opened().size(), 2u);
    // Not https, or not there at all: nothing opens, the log says which key.
    const char* refused[] = {"http://www.example.com/plain", "file:///etc/passwd", "https://",
                             "javascript:alert(1)", "https://a b.example.com/"};
    // The list holds a wrong scheme three times over, an https address without a host and one with
    // a space in its host. The count of opened pages stays at the 2 reached above.
    for (const char* url : refused) {
        g->settings().Set("web.twitter", url);
        // Made anew in each round, so a message logged for an earlier address cannot satisfy the
        // check for this one.
        engine::LogCapture log;
        main().btnTwitter();
        EXPECT_EQ(browser.opened().size(), 2u) << url;
        EXPECT_TRUE(log.Contains("web.twitter is not an https address")) << url;
        EXPECT_FALSE(log.Contains(url)) << "addresses stay out of the log";
    }
    g->settings().Set("web.zandrel", "");
    engine::LogCapture log;
    main().btnZandrel();
    EXPECT_TRUE(log.Contains("no address for web.zandrel"));
    EXPECT_EQ(browser.opened().size(), 2u);
}

TEST_F(MainMenu, TheMoreGamesDotShowsFromTheEleventhLaunchUntilTheFirstClick) {
    // The two values lie on either side of the limit: 10 is not above 10 and hides the dot, 11
    // shows it.
    for (const int launches : {10, 11}) {
        save().MoreGamesTimesOpened = launches;
        Reopen();
        EXPECT_EQ(Shown(main().MoreGamesNotifyObject), launches > 10) << launches;
    }
    // The argument says where the press came from, and the event reports it: true gives "Main
    // Menu", false gives "Settings Menu".
    main().btnMoreGames(true);
    EXPECT_TRUE(save().MoreGamesClicked);
    const auto* event = g.Service<engine::LocalAnalytics>().Last("more_games_open");
    // Last may have no event to return, so the pointer is checked before it is read.
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->params.value("navigation_source", ""), "Main Menu");
    main().btnMoreGames(false);
    EXPECT_EQ(g.Service<engine::LocalAnalytics>()
                  .Last("more_games_open")
                  ->params.value("navigation_source", ""),
              "Settings Menu");
    // 50 launches are well past the limit, so only the recorded click can keep the dot hidden.
    save().MoreGamesTimesOpened = 50;
    Reopen();
    EXPECT_FALSE(Shown(main().MoreGamesNotifyObject));
}

TEST_F(MainMenu, TheCrateNoticeShowsTheFirstTypeOwnedAndTheTotal) {
    auto& inventory = *game().InventoryManager;
    EXPECT_FALSE(Shown(main().CrateButton)) << "nothing owned";
    // The page is not reopened after these two calls; the change to the inventory itself has to
    // refresh the notice.
    inventory.AddCratesOrPacks(CRewardManager::CRATE_RARE, 1);
    inventory.AddCratesOrPacks(CRewardManager::CRATEPACK_EPIC, 1);
    ASSERT_EQ(main().CrateNotifications.size(), 6u);
    // The marks are indexed by crate type and only one is lit at a time. With a rare crate and an
    // epic pack owned, the pack's mark wins.
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(Shown(main().CrateNotifications[type]), type == CRewardManager::CRATEPACK_EPIC);
    EXPECT_EQ(Text(main().CrateNotificationText), "2") << "a crate pack counts once";
    EXPECT_TRUE(Shown(main().CrateButton));
    EXPECT_FALSE(Shown(main().CrateAdButton));
}

TEST_F(MainMenu, TheFreeAdvertCrateIsOfferedOnlyWithNothingOwned) {
    auto& ads = g.Service<engine::LocalAdMediation>();
    auto& news = *game().NewsManager;
    news.GetDate();
    // The starting point meets all the conditions: none of 2 taken, unlocked an hour ago, a video
    // ready and no crate owned. Each later row breaks just one of them.
    save().AdCrates = 0;
    save().AdCratesMax = 2;
    save().AdCrateUnlock = news.TodaysDate().AddHours(-1.0);
    ASSERT_TRUE(ads.IsVideoReady("rewarded-video"));
    const struct {
        const char* name;
        std::function<void()> change;
        bool offered;
    } cases[] = {
        {"all hold", [] {}, true},
        {"no video", [&] { ads.SetVideosAvailable(false); }, false},
        {"all taken", [&] { save().AdCrates = 2; }, false},
        {"not yet", [&] { save().AdCrateUnlock = news.TodaysDate().AddHours(1.0); }, false},
        {"a crate owned", [&] { save().CratesCommon = 1; }, false},
    };
    for (const auto& c : cases) {
        c.change();
        // A button shown in an earlier round would survive the reopening, so it is hidden first
        // and the opening has to decide afresh.
        main().UpdateCrateNotification();  // hides it
        Reopen();
        EXPECT_EQ(Shown(main().CrateAdButton), c.offered) << c.name;
        // Everything a row may have changed is put back, so that the next one again differs from
        // the starting point in one condition.
        ads.SetVideosAvailable(true);
        save().AdCrates = 0;
        save().AdCrateUnlock = news.TodaysDate().AddHours(-1.0);
        save().CratesCommon = 0;
    }
    // Once shown it stays at later openings until a crate count hides it.
    Reopen();
    ASSERT_TRUE(Shown(main().CrateAdButton));
    // Taking the video away does not hide a button already on show: the opening can only turn it
    // on, and the crate update turns it off.
    ads.SetVideosAvailable(false);
    Reopen();
    EXPECT_TRUE(Shown(main().CrateAdButton));
    main().UpdateCrateNotification();
    EXPECT_FALSE(Shown(main().CrateAdButton));
    // Nor is it offered while the reward panel shows.
    ads.SetVideosAvailable(true);
    // A pending return reward is what makes the reward panel show at the next opening.
    main().SetReturnRewardCrateType(CRewardManager::CRATE_COMMON);
    Reopen();
    EXPECT_TRUE(Shown(main().RewardPanel));
    EXPECT_FALSE(Shown(main().CrateAdButton));
}

// The running version is 2.0.0 (ZANDREL_VERSION).
TEST_F(MainMenu, UpdateCratesComeOnceAndOnlyForANewerVersion) {
    // Each row gives the version in the save, the conditions around it, the crates expected and
    // the version kept afterwards. The 10.0 row tells the two ways of comparing apart: as text it
    // sorts before 2.0.0 and would look like an update, as numbers 10 is above 2 and it gives
    // nothing.
    const struct {
        const char* saved;
        bool firstBasic;
        bool pendingReturn;
        int crates;
        const char* after;
    } cases[] = {
        {"1.9.4", false, false, 2, "2.0.0"},  // an update
        {"", false, false, 2, "2.0.0"},       // a record from before versions were kept
        {"2.0.0", false, false, 0, "2.0.0"},  // the same build again
        {"1.9.4", true, false, 0, "2.0.0"},   // a brand-new save
        {"1.9.4", false, true, 0, "2.0.0"},   // a return reward is pending
        {"2.1.0", false, false, 0, "2.1.0"},  // a newer build's record: kept
        {"10.0", false, false, 0, "10.0"},    // numbers, not text, compare
        {"1.a", false, false, 0, "2.0.0"},    // not a version: replaced, no crates
    };
    for (const auto& c : cases) {
        save().BuildVersion = c.saved;
        save().FirstBasic = c.firstBasic;
        save().CratesRare = 0;
        // TOTAL lies past the last crate type and stands for no pending reward.
        main().SetReturnRewardCrateType(c.pendingReturn ? CRewardManager::CRATE_EPIC
                                                        : CRewardManager::TOTAL);
        main().CheckFreeUpdateCrates();
        EXPECT_EQ(save().CratesRare, c.crates) << c.saved;
        EXPECT_EQ(save().BuildVersion, c.after) << c.saved;
        if (c.crates == 0) continue;
        // A grant also sets the pending reward, which opens the reward panel at the next opening
        // with the update text in place of the return text.
        EXPECT_EQ(main().ReturnRewardCrateType(), CRewardManager::CRATE_RARE);
        EXPECT_TRUE(Shown(main().RewardUpdateText));
        EXPECT_FALSE(Shown(main().RewardReturnText));
        Reopen();
        EXPECT_TRUE(Shown(main().RewardPanel));
        EXPECT_EQ(Text(main().RewardItemText), "Rare Crates");
        // The next launch of the same build gives nothing.
        main().CheckFreeUpdateCrates();
        // Still the 2 crates of the first grant and not 4, as the save now holds the running
        // version.
        EXPECT_EQ(save().CratesRare, 2);
    }
}

TEST_F(MainMenu, TheCountdownShowsAllItsHoursOnTheWallClock) {
    const engine::DateTime start = engine::DateTime::FromFileTimeUtc(133000000000000000LL);
    // Fixes the device's clock, so the texts below are exact and do not depend on how long the
    // test takes.
    g->device().SetNow(start);
    save().DailyExpire = g->device().Now().Add(engine::TimeSpan::FromHours(27.0) +
                                               engine::TimeSpan::FromMinutes(5.0) +
                                               engine::TimeSpan::FromSeconds(9.0));
    Reopen();
    g.test().Frames(1);
    EXPECT_EQ(Text(main().DailyChallengeTimerAmount), "27:05:09") << "days are hours too";
    // Game time passing (paused, slowed or fast) moves nothing: the wall clock does.
    g.test().Frames(120);
    EXPECT_EQ(Text(main().DailyChallengeTimerAmount), "27:05:09");
    // 70 seconds off 27:05:09 leaves 27:03:59, which borrows from both the seconds and the
    // minutes.
    g->device().SetNow(start.Add(engine::TimeSpan::FromSeconds(70.0)));
    g.test().Frames(1);
    EXPECT_EQ(Text(main().DailyChallengeTimerAmount), "27:03:59");
    // Past the target the countdown re-bases on the challenge brought up to date.
    g.trace().Clear();
    // 28 hours is past the old target of 27:05:09. The page has not been reopened, so it finds
    // this out in its own frame, asks for the challenge once and takes the new expiry from the
    // save, two hours ahead.
    g->device().SetNow(start.Add(engine::TimeSpan::FromHours(28.0)));
    save().DailyExpire = g->device().Now().Add(engine::TimeSpan::FromHours(2.0));
    g.test().Frames(1);
    EXPECT_EQ(g.trace().Matching("CRewardManager::UpdateDailyChallenge").size(), 1u);
    EXPECT_EQ(Text(main().DailyChallengeTimerAmount), "02:00:00");
    g->device().ClearNow();
}

TEST_F(MainMenu, TheShopBadgeShowsWhatAwaitsPurchaseElseItsMark) {
    auto& shop = *menus().menuShop;
    // The shop counts the player's real items at start-up; these stand in for them.
    shop.totalPerkUpgradesUnlocked = shop.totalPerkUpgradesPurchased = 0;
    // The badge adds up unlocked minus purchased over the kinds: 5 - 2 outfits and 1 - 0 tricks
    // make 4.
    shop.totalOutfitsUnlocked = 5;
    shop.totalOutfitsPurchased = 2;
    shop.totalTricksUnlocked = 1;
    shop.totalTricksPurchased = 0;
    Reopen();
    EXPECT_TRUE(Shown(main().ShopNotification));
    EXPECT_EQ(Text(main().ShopNotificationText), "4");
    // Now the tricks give 1 - 4 = -3 and cancel the 3 outfits. The sum is 0, so the badge stays on
    // show but carries its mark instead of a number.
    shop.totalTricksPurchased = 4;
    Reopen();
    EXPECT_TRUE(Shown(main().ShopNotification));
    EXPECT_EQ(Text(main().ShopNotificationText), "!..");
}

TEST_F(MainMenu, TheModeButtonsAndTheTrainingPrompt) {
    auto& career = *game().CareerManager;
    EXPECT_TRUE(Shown(main().CareerButtonTrainingPrompt)) << "no training goal done yet";
    EXPECT_EQ(Text(main().CareerButtonProgressionText), "0%");
    career.Cities.assign(2, {});
    career.Cities[0].Spots.resize(3);
    career.Cities[1].Spots.resize(2);
    // The next spot is named by its city and spot index, and its cost is the second number of the
    // progress text: 7 checks of 12.
    career.Cities[1].Spots[0].UnlockCost = 12;
    career.NextSpotCityIndex = 1;
    career.NextSpotIndex = 0;
    save().CareerChecks = 7;
    main().UpdateButtonStates();
    EXPECT_TRUE(Shown(main().CareerButtonProgressCheck));
    EXPECT_EQ(Text(main().CareerButtonProgressText), "7/12");
    career.NextSpotIndex = 9;  // a next spot that is not there shows no cost
    main().UpdateButtonStates();
    EXPECT_EQ(Text(main().CareerButtonProgressText), "7/0");
    // Only the last spot of the last city is opened here; that alone ends the progress display,
    // whatever the spots before it say.
    career.Cities[1].Spots.back().Unlocked = true;
    main().UpdateButtonStates();
    EXPECT_FALSE(Shown(main().CareerButtonProgressCheck)) << "the last spot is open";
    auto& goals = game().GoalManager->CareerGoals;
    goals.assign(1, {});
    goals[0].SpotGoals.resize(3);
    // Only the middle training spot has a goal, so the prompt has to look through the spots and
    // cope with those that have none.
    goals[0].SpotGoals[1].Goals.resize(1);
    Reopen();
    EXPECT_TRUE(Shown(main().CareerButtonTrainingPrompt));
    goals[0].SpotGoals[1].Goals[0].Completed = true;
    Reopen();
    EXPECT_FALSE(Shown(main().CareerButtonTrainingPrompt));
}

TEST_F(MainMenu, TheOfferwallShowsOnlyReadyContentOfAConnectedSdk) {
    auto& offerwall = g.Service<engine::LocalOfferwall>();
    auto& analytics = g.Service<engine::LocalAnalytics>();
    ASSERT_TRUE(offerwall.IsConnected());
    ASSERT_TRUE(game().offerwallPlacement) << "made when the SDK connected";
    main().btnShowOfferWall();
    EXPECT_EQ(offerwall.shown(), std::vector<std::string>{"offerwall"});
    EXPECT_EQ(analytics.Count("offerwall_open"), 1);
    EXPECT_TRUE(offerwall.IsContentReady(*game().offerwallPlacement))
        << "new content asked at once";
    // Without a placement the press makes one and asks for its content.
    game().offerwallPlacement.reset();
    // Counted before the press, so the check holds however many placements start-up made.
    const std::size_t placements = offerwall.placements().size();
    main().btnShowOfferWall();
    EXPECT_EQ(offerwall.placements().size(), placements + 1);
    EXPECT_TRUE(game().offerwallPlacement);
}

TEST_F(MainMenu, OfferwallCoinsAreBankedOnlyForAConfirmedSpend) {
    auto& offerwall = g.Service<engine::LocalOfferwall>();
    const struct {
        const char* name;
        const char* item;
        int balance;
        bool spendSucceeds;
        int credited;
    } cases[] = {
        {"confirmed", "coins", 250, true, 250},        {"spend refused", "coins", 250, false, 0},
        {"another item", "gems", 250, true, 0},        {"negative", "coins", -40, true, 0},
        {"implausible", "coins", 2000000000, true, 0}, {"nothing", "coins", 0, true, 0},
    };
    // Closing the wall only starts the exchange. The balance arrives a frame later and leads to a
    // spend, whose answer a frame after that may credit the coins, so each row needs two frames.
    for (const auto& c : cases) {
        offerwall.SetCurrencyItem(c.item);
        offerwall.SetBalance(c.balance);
        offerwall.SetSpendSucceeds(c.spendSucceeds);
        const int coins = save().Coins;
        game().OnOfferWallClose({"offerwall"});
        g.test().Frames(1);  // the balance answer
        EXPECT_EQ(save().Coins, coins) << c.name << ": nothing before the spend is confirmed";
        g.test().Frames(1);  // the spend's answer
        EXPECT_EQ(save().Coins - coins, c.credited) << c.name;
        // The wall's balance and the save move together: a confirmed 250 leaves 0 there, a refused
        // one leaves all 250 and credits nothing.
        EXPECT_EQ(offerwall.balance(), c.balance - c.credited) << c.name;
    }
    offerwall.SetCurrencyItem("coins");
    offerwall.SetSpendSucceeds(true);
}

#ifdef ZANDREL_DEVELOPER_MENU
// The outfit tag test (debug builds only) takes every field at its word's
// worth: a field that is no item of its part is skipped and said.
TEST_F(MainMenu, TheOutfitTagTestSkipsFieldsThatAreNoItem) {
    game().CasTagTest = game().CasManager->skateshopCasModel;
    ASSERT_TRUE(game().CasTagTest);
    engine::LogCapture log;
    main().CasTagTest("");
    main().CasTagTest("name");
    EXPECT_TRUE(log.Lines().empty());
    // Field 0 is the name and field 1 a valid item. The rest are a word, an index past the list, a
    // negative one, an empty field and 2147483648, one more than a 32-bit int holds.
    main().CasTagTest("name,0,hat,99999,-1,,2147483648");
    EXPECT_FALSE(log.Contains("field 1 is no item"));
    for (int field = 2; field <= 6; ++field)
        EXPECT_TRUE(log.Contains("field " + std::to_string(field) + " is no item")) << field;
}
#endif

}  // namespace
