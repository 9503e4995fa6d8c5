// The advert page on the game's own template and the advert stand-in: what
// each occasion shows, what a video pays, the panels shown in its place,
// and where the page hands the game on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CSpot.h"
#include "progression/goals/CGoal.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuAd.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuAd;
using zandrel::CMenuEnd;
using zandrel::CMenuEntry;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuPause;
using zandrel::testing::GameWorld;
using Step = engine::LocalAdMediation::VideoStep;

// Runs the advert page inside a booted game whose video service plays a scripted list of steps,
// and reads the outcome from the save, the analytics events and the call trace. EndRun is the
// usual way in: it stores the continue context and the bonus, names the advert as the next end
// screen and only then enters the end menu. The script then plays over the following frames, and
// RoutedToTheReveal checks that the run ended once and moved on. Tests that end several runs
// switch the menus off between them, and clear the trace where they count a single ending.
class Advert : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        game().SetGameMode(CGame::MODE_ENDLESS);
        // Long past the last advert, under the advert threshold.
        game().SetLastAdTime(-1000.0);
        // Zero makes a new player, who gets the tip at the end of a run; the occasion table shows
        // that 15 brings nothing at all.
        save().EarnedEpicCrates = 0;
    }

    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *game().MenuManager; }
    CMenuAd& ad() { return *menus().menuAd; }
    zandrel::CSave& save() { return *game().SaveManager->Save; }
    engine::LocalAdMediation& sdk() { return g.Service<engine::LocalAdMediation>(); }
    engine::LocalAnalytics& analytics() {
        // The cast is to a reference, so a service of another type throws here instead of handing
        // back a null pointer.
        return dynamic_cast<engine::LocalAnalytics&>(g.Service<engine::Analytics>());
    }
    // Counts over the whole trace since it was last cleared, so a test that repeats a call has to
    // clear the trace or expect the sum.
    std::size_t Calls(const std::string& prefix) { return g.trace().Matching(prefix).size(); }
    // Looks at the parents too: a panel switched on under a hidden page counts as not shown, and
    // so does an empty reference.
    bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

    // The end of a run through the advert page, as the run statistics send it.
    void EndRun(CGame::eContinueContext context, int bonus = -1) {
        game().SetContinueContext(context);
        // The default of -1 means that no bonus was picked, so a rewarded video has nothing to
        // pay.
        ad().SetRecievedContinueRewardIndex(bonus);
        // Must be set before the end menu is entered, or that menu would not open on the advert
        // page.
        menus().NextEndState = CMenuEnd::END_AD;
        menus().SetState(CMenuManager::MENU_END);
    }
    void Frames(int n) { g.test().Frames(n); }
    // The run ended once, then the end screens went on to the unlock reveal.
    bool RoutedToTheReveal() {
        // Reads the trace in order. OnEndRun then END_UNLOCK gives true; END_UNLOCK then OnEndRun
        // gives false, as nothing had ended yet; a second OnEndRun anywhere later also gives
        // false, because the count is then 2.
        const auto calls = g.trace().calls();
        int ended = 0;
        bool revealAfter = false;
        for (const std::string& c : calls) {
            if (c == "CInventoryManager::OnEndRun") ++ended;
            if (ended == 1 && c == "CMenuEnd::SetState(END_UNLOCK)") revealAfter = true;
        }
        return ended == 1 && revealAfter;
    }

    GameWorld g;
};

TEST_F(Advert, EachOccasionChoosesByTheTable) {
    struct Case {
        const char* what;
        CMenuManager::eMenuState menu;
        CGame::eContinueContext context;
        int epicCrates;
        // True puts the last advert at -1000 s, long gone; false puts it at the present moment, so
        // the recent advert window is still running.
        bool windowPassed;
        // True takes away the city and the spot (both -1) and sets career mode; false plays
        // endless at city 1, spot 0.
        bool practice;
        CMenuAd::eAdType shows;
    };
    // clang-format off
    const Case cases[] = {
        {"drink continue",            CMenuManager::MENU_END,      CGame::DRINK,      0,  true,  false, CMenuAd::NONE},
        {"advert continue",           CMenuManager::MENU_END,      CGame::AD,         0,  true,  false, CMenuAd::MEDIATED_REWARD},
        {"run over, new player",      CMenuManager::MENU_END,      CGame::NONE,       0,  true,  false, CMenuAd::OUR_TIP},
        {"retry, new player",         CMenuManager::MENU_END,      CGame::RETRY,      0,  true,  false, CMenuAd::OUR_TIP},
        {"run over, recent advert",   CMenuManager::MENU_END,      CGame::NONE,       0,  false, false, CMenuAd::NONE},
        {"run over, seasoned player", CMenuManager::MENU_END,      CGame::NONE,       15, true,  false, CMenuAd::NONE},
        {"early rewards",             CMenuManager::MENU_PAUSE,    CGame::GETREWARDS, 0,  true,  false, CMenuAd::OUR_TIP},
        {"new goals for an advert",   CMenuManager::MENU_ENTRY,    CGame::NONE,       0,  false, false, CMenuAd::MEDIATED_REWARD},
        {"practice, advert continue", CMenuManager::MENU_END,      CGame::AD,         0,  true,  true,  CMenuAd::NONE},
        {"practice, early rewards",   CMenuManager::MENU_PAUSE,    CGame::GETREWARDS, 0,  true,  true,  CMenuAd::NONE},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Closes what the row before opened, so that the next SetState is a real entry and the
        // page chooses afresh.
        menus().SetState(CMenuManager::MENU_OFF);
        save().EarnedEpicCrates = c.epicCrates;
        game().SetLastAdTime(c.windowPassed ? -1000.0 : g->clock().preciseTime());
        game().CareerManager->CurrentCityIndex = c.practice ? -1 : 1;
        game().CareerManager->CurrentSpotIndex = c.practice ? -1 : 0;
        game().SetGameMode(c.practice ? CGame::MODE_CAREER : CGame::MODE_ENDLESS);
        game().SetContinueContext(c.context);
        // Only the menu being entered gets its advert page queued; queuing the others would leave
        // a request behind for a later row.
        if (c.menu == CMenuManager::MENU_END) menus().NextEndState = CMenuEnd::END_AD;
        if (c.menu == CMenuManager::MENU_PAUSE) menus().NextPauseState = CMenuPause::PAUSE_AD;
        if (c.menu == CMenuManager::MENU_ENTRY) menus().NextEntryState = CMenuEntry::ENTRY_AD;
        menus().SetState(c.menu);
        EXPECT_EQ(ad().AdType(), c.shows) << c.what;
        const bool open = ad().AdState() == CMenuAd::AD_OPEN;
        // The page stays open exactly when it has something to show; for NONE it has already
        // handed the game on by the time SetState returns.
        EXPECT_EQ(open, c.shows != CMenuAd::NONE) << c.what;
        EXPECT_EQ(Shown(ad().TipsPanel), c.shows == CMenuAd::OUR_TIP) << c.what;
    }
}

TEST_F(Advert, ADrinkContinueShowsNothingAndGoesOnToTheReveal) {
    EndRun(CGame::DRINK);
    EXPECT_FALSE(ad().gameObject().activeSelf());
    // No frame has run since EndRun, so the whole way to the reveal happens inside the state
    // change.
    EXPECT_TRUE(RoutedToTheReveal());
    EXPECT_EQ(sdk().videosShown(), 0);
}

TEST_F(Advert, AWatchedVideoPaysTheRouletteBonusOnceAndCountsAsWatched) {
    // The reward step comes twice on purpose: the second one must find the bonus already spent.
    sdk().SetVideoScript({Step::Displayed, Step::Rewarded, Step::Rewarded, Step::Closed});
    const int drinks = save().EarnedDrinks;
    EndRun(CGame::AD, CMenuAd::DRINK_SINGLE);
    ASSERT_EQ(ad().AdState(), CMenuAd::AD_OPEN);
    EXPECT_TRUE(Shown(ad().PreAdContinueRewardPanel));
    EXPECT_TRUE(Shown(ad().PreAdContinuAdRewardIcons[CMenuAd::DRINK_SINGLE]));
    EXPECT_FALSE(Shown(ad().PreAdContinuAdRewardIcons[CMenuAd::COINS_SMALL]));
    // Six frames are enough for the four scripted steps and the move to the next screen.
    Frames(6);
    EXPECT_EQ(save().EarnedDrinks, drinks + 1) << "a second reward pays nothing";
    // Back at the value for no bonus, which leaves nothing for another reward event to pay.
    EXPECT_EQ(ad().RecievedContinueRewardIndex(), -1);
    EXPECT_EQ(ad().AdResultPrevious(), CMenuAd::Finished);
    EXPECT_TRUE(game().adRules.watchedRewardAd);
    EXPECT_EQ(analytics().Count("ad_reward_granted"), 1);
    // The placement tells a run's reward from the front end's, which is reported as Crate Reward.
    EXPECT_EQ(analytics().Last("ad_reward_granted")->params["ad_placement"], "Continue Reward");
    EXPECT_EQ(analytics().Count("ad_displayed"), 1);
    EXPECT_TRUE(RoutedToTheReveal());
    EXPECT_FALSE(game().PastRecentAdWindow()) << "the video starts the advert window";
}

TEST_F(Advert, BonusKindsGoToTheirOwners) {
    // Coins and drinks to the purse, crates to the reward lines.
    auto Pay = [&](int bonus) {
        EndRun(CGame::AD, bonus);
        Frames(4);
        // The menus go off so that the next EndRun enters the end menu anew.
        menus().SetState(CMenuManager::MENU_OFF);
    };
    int coins = save().EarnedCoins;
    Pay(CMenuAd::COINS_SMALL);
    // Only growth is checked, as the amount paid is not fixed by this test.
    EXPECT_GT(save().EarnedCoins, coins);
    const int drinks = save().EarnedDrinks;
    // Read again after the coin bonus, so that the drinks bonus can be shown to leave the coins
    // alone.
    coins = save().EarnedCoins;
    Pay(CMenuAd::DRINKS_MEDIUM);
    EXPECT_GT(save().EarnedDrinks, drinks);
    EXPECT_EQ(save().EarnedCoins, coins);
    Pay(CMenuAd::CRATE_COMMON);
    // The trace is not cleared in this test. The count can still be 1 for each crate, because the
    // two calls differ in their argument.
    EXPECT_EQ(Calls("CRewardManager::GetAdRewardCrate(UNLOCK_ADCRATECOMMON)"), 1u);
    Pay(CMenuAd::CRATE_EPIC);
    EXPECT_EQ(Calls("CRewardManager::GetAdRewardCrate(UNLOCK_ADCRATEEPIC)"), 1u);
    // No roulette pick: nothing paid, nothing reported.
    const int granted = analytics().Count("ad_reward_granted");
    EndRun(CGame::AD, -1);
    Frames(4);
    EXPECT_EQ(analytics().Count("ad_reward_granted"), granted);
}

TEST_F(Advert, AnInvalidRewardIsAFailureWithItsOwnEvent) {
    // The invalid reward takes the place of the normal one and the video still closes, so the page
    // must remember the failure until the closing step.
    sdk().SetVideoScript({Step::Displayed, Step::InvalidReward, Step::Closed});
    const int drinks = save().EarnedDrinks;
    EndRun(CGame::AD, CMenuAd::DRINK_SINGLE);
    Frames(6);
    EXPECT_EQ(save().EarnedDrinks, drinks);
    EXPECT_EQ(ad().AdResultPrevious(), CMenuAd::Failed);
    EXPECT_FALSE(game().adRules.watchedRewardAd);
    // Exactly one event of its own kind, and none of the granted kind, so the reports do not count
    // this video as paid.
    EXPECT_EQ(analytics().Count("ad_reward_invalid"), 1);
    EXPECT_EQ(analytics().Count("ad_reward_granted"), 0);
    EXPECT_EQ(analytics().Count("ad_clicked"), 0);
    EXPECT_TRUE(RoutedToTheReveal()) << "the run still goes on";
}

TEST_F(Advert, AVideoThatClosesWithoutARewardOrNeverAnswersEndsAsFailed) {
    struct Case {
        const char* what;
        std::vector<Step> script;
        double endsWithin;  // s
    };
    const Case cases[] = {
        {"closed unrewarded", {Step::Displayed, Step::Closed}, 3.0},
        {"never answers", {}, 91.0},
    };
    for (const Case& c : cases) {
        menus().SetState(CMenuManager::MENU_OFF);
        // RoutedToTheReveal accepts one OnEndRun only, so the calls of the previous case must go
        // first.
        g.trace().Clear();
        sdk().SetVideoScript(c.script);
        const int coins = save().EarnedCoins;
        EndRun(CGame::AD, CMenuAd::COINS_SMALL);
        // Stops 1.5 s before the limit, when the page must still wait, then runs 2 s more. For the
        // closed video that is 1.5 s and 3.5 s; for the silent one 89.5 s and 91.5 s.
        g.test().RunFor(c.endsWithin - 1.5, 0.02);
        EXPECT_EQ(ad().AdState(), CMenuAd::AD_OPEN) << c.what << ": waits a while";
        g.test().RunFor(2.0, 0.02);
        EXPECT_EQ(ad().AdResultPrevious(), CMenuAd::Failed) << c.what;
        EXPECT_EQ(save().EarnedCoins, coins) << c.what;
        EXPECT_TRUE(RoutedToTheReveal()) << c.what;
        // A reward arriving after the showing ended pays nothing.
        ad().RewardedVideoAdRewardedEvent({true, CMenuAd::kRewardedPlacement});
        EXPECT_EQ(save().EarnedCoins, coins) << c.what;
    }
}

TEST_F(Advert, NoVideoShowsTheSponsorPanelWhoseSkipWaitsForTheCountdown) {
    // Two ways to have no video: with false none is ready, with true one is ready but its showing
    // fails. Both must end on the same sponsor panel.
    for (bool ready : {false, true}) {
        menus().SetState(CMenuManager::MENU_OFF);
        g.trace().Clear();
        sdk().SetVideoReady(ready);
        sdk().SetVideoScript({Step::ShowFailed});
        const int coins = save().EarnedCoins;
        EndRun(CGame::AD, CMenuAd::COINS_LARGE);
        // The failed showing is reported by the script as frames pass, so the switch to the
        // sponsor panel needs a moment.
        Frames(2);
        ASSERT_EQ(ad().AdType(), CMenuAd::OUR_REWARD) << ready;
        EXPECT_TRUE(Shown(ad().OurAdPanel));
        EXPECT_TRUE(Shown(ad().OurAdNoCloudSavePanel));
        // Both skip buttons start locked, the panel's own and the one on the sponsor advert.
        EXPECT_FALSE(ad().OurAdSkipButton->interactable);
        EXPECT_FALSE(ad().OurAdSponsorAdSkipButton->interactable);
        g.test().RunFor(10.0, 0.05);
        // The countdown lasts 30 s: after 10 s it reads 20, and at 30.5 s in total the text has
        // become Skip.
        EXPECT_EQ(ad().OurAdSkipText->text(), "20");
        // The button is not interactable yet, so this click must have no effect.
        ad().OurAdSkipButton->Click();
        EXPECT_EQ(ad().AdState(), CMenuAd::AD_OPEN) << "not before the countdown";
        g.test().RunFor(20.5, 0.05);
        EXPECT_EQ(ad().OurAdSkipText->text(), "Skip");
        ASSERT_TRUE(ad().OurAdSkipButton->interactable);
        ad().OurAdSkipButton->Click();
        // Skipping counts as a finished advert for the page, although it pays nothing and the
        // watched flag stays down.
        EXPECT_EQ(ad().AdResultPrevious(), CMenuAd::Finished);
        EXPECT_TRUE(RoutedToTheReveal());
        // The bonus is lost and the panel is no watched advert.
        EXPECT_EQ(save().EarnedCoins, coins);
        EXPECT_FALSE(game().adRules.watchedRewardAd);
    }
}

TEST_F(Advert, OnlyTheDeveloperConfigurationPaysForClosingOurPanel) {
    for (bool developer : {false, true}) {
        menus().SetState(CMenuManager::MENU_OFF);
        g.trace().Clear();
        // Set before the run ends, so that the value is in place for both the opening and the
        // closing of the panel.
        g->settings().Set("developer", developer ? "true" : "false");
        sdk().SetVideoReady(false);
        const int coins = save().EarnedCoins;
        EndRun(CGame::AD, CMenuAd::COINS_MEDIUM);
        // One second more than the 30 s countdown, so closing is already allowed.
        g.test().RunFor(31.0, 0.05);
        ad().btnCloseOurAdOrTip();
        // Compares two truths: the coins must grow in the developer pass and must not grow in the
        // other one.
        EXPECT_EQ(save().EarnedCoins > coins, developer) << developer;
    }
}

TEST_F(Advert, TheTipClosesOnItsButtonAndTheRunEnds) {
    // No continue was asked for, so this is the plain end of a run for a new player, the case in
    // which the tip is chosen.
    EndRun(CGame::NONE);
    ASSERT_EQ(ad().AdType(), CMenuAd::OUR_TIP);
    EXPECT_FALSE(ad().TipText->text().empty());
    EXPECT_FALSE(Shown(ad().PreAdPanel));
    EXPECT_EQ(Calls("CInventoryManager::OnEndRun"), 0u) << "not before the tip is closed";
    // Presses the page's real button, which also shows that it is wired to the closing handler.
    g.Press("Close");
    EXPECT_TRUE(RoutedToTheReveal());
}

TEST_F(Advert, TheFreeCrateCycleAndItsMissingVideo) {
    // Passes through the main page first, so that each offer enters the advert page anew, then
    // gives the video four frames to play and pay.
    auto Offer = [&] {
        menus().SetState(CMenuManager::MENU_FRONTEND);
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_MAIN);
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_AD);
        Frames(4);
    };
    ASSERT_EQ(save().AdCrates, 0);
    // Two videos fill this cycle: the first offer takes the count from 0 to 1, the second reaches
    // 2 and sets it back to 0.
    ASSERT_EQ(save().AdCratesMax, 2);
    const int epic = save().CratesEpic;
    Offer();
    EXPECT_EQ(save().AdCrates, 1);
    EXPECT_EQ(save().CratesEpic, epic + 1);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    EXPECT_EQ(analytics().Last("ad_reward_granted")->params["ad_placement"], "Crate Reward");
    EXPECT_FALSE(game().adRules.watchedRewardAd) << "the front end's video is no run's";
    // Read before the second offer, so it is a lower bound for the moment from which the next
    // unlock is counted.
    const engine::DateTime before = g->device().Now();
    Offer();
    EXPECT_EQ(save().AdCrates, 0) << "the cycle is full";
    // The length of the next cycle may be 1 or 2, so only the range can be checked.
    EXPECT_GE(save().AdCratesMax, 1);
    EXPECT_LE(save().AdCratesMax, 2);
    EXPECT_GE(save().AdCrateUnlock, before.AddHours(1));
    // The wait is between one and two hours; the extra 0.01 h is 36 s of slack for the time that
    // passes during the offer.
    EXPECT_LE(save().AdCrateUnlock, before.AddHours(2.01));
    // The video that fills the cycle pays its crate too, even though the counter is back at 0.
    EXPECT_EQ(save().CratesEpic, epic + 2);

    sdk().SetVideoReady(false);
    Offer();
    // Unlike the end of a run, the front end shows no sponsor panel in place of a missing video:
    // the offer fails and the main page returns.
    EXPECT_EQ(ad().AdResultPrevious(), CMenuAd::Failed);
    EXPECT_EQ(save().CratesEpic, epic + 2);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
}

}  // namespace

namespace {

TEST_F(Advert, TheReviewRequestAsksASeasonedPlayerUntilAnswered) {
    game().SetGameMode(CGame::MODE_CAREER);
    // A spot not beaten yet.
    auto& cities = game().CareerManager->Cities;
    // City index 1 is used below, so there must be at least two cities; the larger of the two
    // sizes keeps those already loaded.
    cities.resize(std::max<std::size_t>(cities.size(), 2));
    // Adds a blank spot only where the city has none, because spot index 0 must exist.
    if (cities[1].Spots.empty()) cities[1].Spots.emplace_back();
    game().CareerManager->CurrentCityIndex = 1;
    game().CareerManager->CurrentSpotIndex = 0;
    ASSERT_NE(game().CareerManager->CurrentSpot(), nullptr);
    save().EarnedEpicCrates = 20;
    // Makes a perfect finish: the line crossed and three goals completed. All of it is set again
    // each time and before EndRun, since the page chooses as it opens.
    auto Finish = [&] {
        menus().SetState(CMenuManager::MENU_OFF);
        game().CareerManager->hitFinishLine = true;
        game().GoalManager->activeGoals.assign(3, zandrel::CGoal());
        for (zandrel::CGoal& goal : game().GoalManager->activeGoals)
            goal.Completed = true;
        EndRun(CGame::NONE);
    };
    // A draw above a third asks; a few finishes are enough.
    bool asked = false;
    // With the odds named above, a finish fails to ask one time in three, so twelve misses in a
    // row are about 1 in 531,441.
    for (int i = 0; i < 12 && !asked; ++i) {
        Finish();
        asked = ad().AdType() == CMenuAd::OUR_REVIEW;
    }
    ASSERT_TRUE(asked);
    EXPECT_TRUE(Shown(ad().ReviewPanel));
    g.Press("Rate");
    EXPECT_TRUE(save().CompletedReview);
    // The desktop browser keeps a list of the pages it was told to open, which lets the test see
    // the address without leaving the game.
    auto& browser = dynamic_cast<engine::DesktopBrowser&>(g.Service<engine::Browser>());
    ASSERT_FALSE(browser.opened().empty());
    EXPECT_EQ(browser.opened().back(), g->settings().GetString("store.reviewPage"));
    // Twelve finishes again, so that the silence comes from the saved answer and not from unlucky
    // draws.
    for (int i = 0; i < 12; ++i) {
        Finish();
        EXPECT_NE(ad().AdType(), CMenuAd::OUR_REVIEW) << "answered for good";
    }
}

}  // namespace
