// The daily challenge page on the game's own template: the five day panels
// by day and place, the countdown, taking today's reward at the end of a
// run, and a run's page with nothing to take.
#include <gtest/gtest.h>

#include <string>

#include "core/CNewsManager.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/rewards/CReward.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuDailyChallenge.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuDailyChallenge;
using zandrel::CMenuEnd;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CRewardManager;
using zandrel::testing::GameWorld;

// Puts the daily challenge into a chosen state, opens its page from the front end or from the end
// of a run, and reads the panels, the reward calls and the next end screen. Set writes the day,
// the letters and the taken flag, and Open then enters the menu; this order matters because the
// page is expected to show that state on opening. The same page serves both places, but only a
// run's page offers the reward. Days count from 0 to 4, and five letters complete a day.
class Daily : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Boot()); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuDailyChallenge& page() { return *menus().menuDailyChallenge; }
    CRewardManager& rewards() { return *g.game().RewardManager; }
    // Today is `today`, with `letters` collected; the days before are taken.
    void Set(int today, int letters, bool todayTaken) {
        rewards().TodayIndex = today;
        rewards().LetterIndex = letters;
        // With today 2 and not taken, days 0 and 1 are acquired and 2 to 4 are not; with
        // todayTaken, day 2 is acquired as well.
        for (int d = 0; d < 5; ++d)
            rewards().DailyChallengeRewards[d].Acquired = d < today || (d == today && todayTaken);
        // The save has its own taken flag, which must agree with the reward list.
        g.game().SaveManager->Save->DailyChallengeTaken = todayTaken;
    }
    void Open(CMenuManager::eMenuState menu) {
        // Leaves any open menu first, so that opening the same page twice in one test is a new
        // entry each time.
        menus().SetState(CMenuManager::MENU_OFF);
        if (menu == CMenuManager::MENU_FRONTEND)
            menus().NextFrontEndState = CMenuFrontEnd::FRONTEND_DAILY;
        else
            menus().NextEndState = CMenuEnd::END_DAILYCHALLENGE;
        menus().SetState(menu);
        // A failure here returns from Open only; the test that called it goes on.
        ASSERT_EQ(page().DailyChallengeState(), CMenuDailyChallenge::DAILYCHALLENGE_OPEN);
    }
    std::string Title(int day) { return page().DayPanelTitles[day]->text(); }
    // Reads the object's own switch and not its parents', so this tells what the page set on the
    // panel itself.
    bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    std::size_t Calls(const std::string& c) { return g.trace().Matching(c).size(); }

    GameWorld g;
};

TEST_F(Daily, ThePanelsReadByDayAndPlace) {
    struct Case {
        const char* what;
        CMenuManager::eMenuState menu;
        int today, letters;
        bool taken;
        const char* titles[5];
        // Null marks a page at the end of a run, where the completed panel takes the place of the
        // timer.
        const char* prefix;  // front end only
    };
    // clang-format off
    const Case cases[] = {
        {"front end, collecting", CMenuManager::MENU_FRONTEND, 2, 3, false,
         {"Challenge 1", "Challenge 2", "Current", "Challenge 4", "Challenge 5+"}, "Expires:"},
        {"front end, all letters", CMenuManager::MENU_FRONTEND, 2, 5, false,
         {"Challenge 1", "Challenge 2", "Current", "Challenge 4", "Challenge 5+"}, "Unlocks:"},
        {"front end, last day",   CMenuManager::MENU_FRONTEND, 4, 5, false,
         {"Challenge 1", "Challenge 2", "Challenge 3", "Challenge 4", "Current:"}, "Unlocks:"},
        {"run, last day to take", CMenuManager::MENU_END,      4, 5, false,
         {"Challenge 1", "Challenge 2", "Challenge 3", "Challenge 4", "Take"}, nullptr},
        {"run, last day taken",   CMenuManager::MENU_END,      4, 5, true,
         {"Challenge 1", "Challenge 2", "Challenge 3", "Challenge 4", "Challenge 5+"}, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        Set(c.today, c.letters, c.taken);
        Open(c.menu);
        for (int d = 0; d < 5; ++d) {
            EXPECT_EQ(Title(d), c.titles[d]) << c.what << " day " << d;
            EXPECT_EQ(Shown(page().DayPanelBgTodays[d]), d == c.today) << c.what;
            // Take is the one title that goes with a button that can be pressed. The front end
            // rows have none, even with all five letters.
            EXPECT_EQ(page().DayPanels[d]->interactable, std::string(c.titles[d]) == "Take")
                << c.what;
        }
        // Today is 2 or 4 in these rows, so day 0 is past and its banner must be up.
        EXPECT_EQ(Shown(page().DayPanelCompletedBanners[0]), c.today > 0) << c.what;
        EXPECT_EQ(Shown(page().TimerPanel), c.prefix != nullptr) << c.what;
        EXPECT_EQ(Shown(page().ChallengeCompletePanel), c.prefix == nullptr) << c.what;
        if (c.prefix) {
            EXPECT_EQ(page().TimerTimePrefix->text(), c.prefix) << c.what;
        }
    }
    EXPECT_EQ(page().DayPanelAmounts[1]->text(),
              "X" + std::to_string(rewards().DailyChallengeRewards[1].Value));
}

TEST_F(Daily, TakingTodaysCrateOpensTheCrateRevealAMomentLater) {
    struct Case {
        int today;
        CRewardManager::eCrateType crate;
        // How many updates of the crate master achievement are expected: none for the common crate
        // of day 0, one for the epic crate of day 4.
        std::size_t crateMaster;
    };
    const Case cases[] = {{0, CRewardManager::CRATE_COMMON, 0}, {4, CRewardManager::CRATE_EPIC, 1}};
    for (const Case& c : cases) {
        // The call counts below are per row, so the calls of the row before must go.
        g.trace().Clear();
        Set(c.today, 5, false);
        Open(CMenuManager::MENU_END);
        // Click returns true only if the button accepted the press, so this also proves that the
        // day could be taken.
        ASSERT_TRUE(page().DayPanels[c.today]->Click());
        EXPECT_TRUE(rewards().DailyChallengeRewards[c.today].Acquired);
        EXPECT_EQ(Calls("CRewardManager::OpenDailyChallengeReward"), 1u);
        EXPECT_EQ(Calls("CRewardManager::UpdateSocialAchievement(CRATEMASTER)"), c.crateMaster);
        // The crate kind is handed over at once, while the change of screen waits: at 0.5 s the
        // page is still up, at 0.7 s the crate screen is.
        EXPECT_EQ(menus().menuCrate->CrateType, c.crate);
        g.test().RunFor(0.5);
        EXPECT_EQ(menus().menuEnd->EndState(), CMenuEnd::END_DAILYCHALLENGE) << "not at once";
        g.test().RunFor(0.2);
        EXPECT_EQ(menus().menuEnd->EndState(), CMenuEnd::END_CRATE);
    }
}

TEST_F(Daily, ATakenDayIsDeniedAndOtherDaysNeverTake) {
    Set(1, 5, true);
    Open(CMenuManager::MENU_FRONTEND);
    // Today has already been taken, so the press gets the deny sound and opens no reward.
    page().btnToday(1);
    EXPECT_EQ(Calls("CSoundManager::PlayMenuSound(BTN_DENY)"), 1u) << "BTN_DENY";
    // Day 3 is not today, so its press must not reach the reward either; the count after it covers
    // both presses.
    page().btnToday(3);
    EXPECT_EQ(Calls("CRewardManager::OpenDailyChallengeReward"), 0u);
    // In the front end nothing is taken, all letters or not.
    Set(1, 5, false);
    Open(CMenuManager::MENU_FRONTEND);
    page().btnToday(1);
    EXPECT_EQ(Calls("CRewardManager::OpenDailyChallengeReward"), 0u);
}

TEST_F(Daily, ARunsPageWithNothingToTakeGoesOnToTheReveal) {
    for (bool taken : {true, false}) {
        g.trace().Clear();
        // Two ways to have nothing to take: all five letters with the reward gone, or only three
        // letters so far.
        Set(2, taken ? 5 : 3, taken);
        Open(CMenuManager::MENU_END);
        // Nothing is pressed during this second; the page has to move on by itself.
        g.test().RunFor(1.0);
        EXPECT_NE(menus().menuEnd->EndState(), CMenuEnd::END_DAILYCHALLENGE) << taken;
        EXPECT_FALSE(g.trace().Matching("CMenuEnd::SetState(END_UNLOCK)").empty()) << "the reveal";
    }
}

TEST_F(Daily, ACompletedDayNotTakenStaysTakeableAtTheNextLaunch) {
    rewards().TodayIndex = 3;
    rewards().LetterIndex = 5;
    g.game().SaveManager->Save->DailyChallengeTaken = false;
    // Running Initialize again acts as the next launch: it rebuilds the acquired flags from the
    // day index and the saved taken flag.
    page().Initialize(g.game(), menus(), nullptr, nullptr);
    EXPECT_FALSE(rewards().DailyChallengeRewards[3].Acquired);
    // Days before today count as acquired whatever the taken flag says.
    EXPECT_TRUE(rewards().DailyChallengeRewards[2].Acquired);
    g.game().SaveManager->Save->DailyChallengeTaken = true;
    page().Initialize(g.game(), menus(), nullptr, nullptr);
    EXPECT_TRUE(rewards().DailyChallengeRewards[3].Acquired);
}

TEST_F(Daily, TheCountdownShowsHoursOfTheDayAndChangesOnlyWithTheSeconds) {
    Set(0, 1, false);
    // Refreshes the date before it is read, as the expiry is worked out from it.
    g.game().NewsManager->GetDate();
    const engine::DateTime today = g.game().NewsManager->TodaysDate();
    // 26 h 5 min 30 s lie ahead. The whole day drops out of the hours, 26 - 24 = 2, so the text
    // starts with 02:05. The 30 s keep the minutes from changing during the first frame.
    g.game().SaveManager->Save->DailyExpire = today.AddHours(26.0).AddMinutes(5).AddSeconds(30);
    Open(CMenuManager::MENU_FRONTEND);
    g.test().Frames(1);
    const std::string first = page().TimerTimeAmount->text();
    EXPECT_EQ(first.substr(0, 6), "02:05:") << first;
    // More than one second, so the seconds shown must have changed at least once.
    g.test().RunFor(1.2);
    EXPECT_NE(page().TimerTimeAmount->text(), first);
}

}  // namespace
