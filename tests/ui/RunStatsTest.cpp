// The run statistics sheet on the game's own template: its contexts, its
// routes, the repeatable run start and the clock line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuAd.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuEnd;
using zandrel::CMenuEntry;
using zandrel::CMenuManager;
using zandrel::CMenuPause;
using zandrel::CMenuRunStats;
using zandrel::testing::GameWorld;
using Part = engine::Ref<engine::SceneObject>;

// Boots a fresh game for each test and offers shortcuts for choosing a mode, riding and opening
// the get-ready sheet. The usual order is Mode first, then Ride or GetReady, because both start
// from the mode and spot already chosen.
class RunStats : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // Ride sets the skater at x = 10 and lets time pass, so there has to be ground there.
        g.AddFloor("Floor", 0.0f, 0.0f, {400.0f, 1.0f, 20.0f});
    }

    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuRunStats& sheet() { return *menus().menuRunStats; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    // Counts matching calls in the trace since it was last cleared, or since the start if it was
    // not.
    std::size_t Count(const std::string& call) { return g.trace().Matching(call).size(); }
    // Asks for active in the hierarchy, so a part that is switched on inside a closed sheet still
    // counts as hidden.
    static bool Shown(const Part& p) { return p && p->activeInHierarchy(); }
    std::string Term(const char* key) { return g->localization().GetTranslation(key); }

    // Career at city 1 spot 0, practice (-1, -1) or endless.
    void Mode(const std::string& mode) {
        // Practice is not a mode of its own: it is career mode with city and spot both -1.
        game().SetGameMode(mode == "endless" ? CGame::MODE_ENDLESS : CGame::MODE_CAREER);
        const bool practice = mode == "practice";
        game().CareerManager->CurrentCityIndex = practice ? -1 : 1;
        game().CareerManager->CurrentSpotIndex = practice ? -1 : 0;
        game().BypassEntryMenus = false;
    }
    // Reads city 1, the one Mode picks for career, and the current spot. It is meant for the
    // career cases, as practice has no spot to name.
    std::string Prefix() {
        const zandrel::CCareerManager& career = *game().CareerManager;
        return career.Cities[1].DisplayName + " : " + career.CurrentSpot()->DisplayName;
    }
    // A run under way, on the HUD.
    void Ride() {
        // Follows the order of a real start: the entry menu, the run's beginning, the level, and
        // then the HUD. The skater is placed after the level load and before the HUD opens.
        menus().SetState(CMenuManager::MENU_ENTRY);
        game().OnBeginRun();
        game().LoadLevel();
        game().skater->transform().SetPosition({10.0f, 0.0f, 0.0f});
        menus().SetState(CMenuManager::MENU_HUD);
        // Plenty of time on the clock keeps a run from ending by itself during a test.
        game().SetTimeRemaining(1000.0f);
        // Half a second in steps of 0.02 s is 25 steps, enough for the run to be truly under way.
        g.test().RunFor(0.5, 0.02);
        // An advert just shown: the advert page between runs shows nothing.
        game().SetLastAdTime(g->clock().preciseTime());
    }
    // The get-ready sheet (career runs come to it from spot selection).
    void GetReady() {
        // Named before the switch, so the entry menu opens on the sheet and not on spot selection.
        menus().NextEntryState = CMenuEntry::ENTRY_RUNSTATS;
        menus().SetState(CMenuManager::MENU_ENTRY);
    }

    GameWorld g;
};

// The contexts table: title, buttons and the header's back by menu state,
// context, mode and practice.
TEST_F(RunStats, EachContextHasItsTitleButtonsAndHeader) {
    // One row of the table. The parts are pointers to members, applied to the sheet with .* once
    // it is open; each row lists just the parts that tell its context apart, not the whole sheet.
    struct Case {
        const char* mode;
        CMenuManager::eMenuState menu;
        CMenuRunStats::eEndContext end;
        std::string title;  // "prefix" stands for the spot's prefix
        std::vector<Part CMenuRunStats::*> shown;
        std::vector<Part CMenuRunStats::*> hidden;
        bool back;
    };
    using S = CMenuRunStats;
    // Starts with the separator, so "prefix" + ready reads as the spot's prefix, " - " and the
    // term.
    const std::string ready = " - " + Term("Goals/Get Ready");
    const Case cases[] = {
        {"endless",
         CMenuManager::MENU_ENTRY,
         S::BAILED,
         Term("Goals/Get Ready"),
         {&S::ButtonsEntry, &S::RegenGoalsPanel},
         {&S::ButtonsPause, &S::ButtonsBail},
         true},
        {"practice",
         CMenuManager::MENU_ENTRY,
         S::BAILED,
         Term("Practice"),
         {&S::ButtonsEntry},
         {&S::RegenGoalsPanel, &S::SetCareerTierButtons},
         true},
        {"career",
         CMenuManager::MENU_ENTRY,
         S::BAILED,
         "prefix" + ready,
         {&S::ButtonsEntry},
         {&S::RegenGoalsPanel},
         true},
        {"endless",
         CMenuManager::MENU_PAUSE,
         S::BAILED,
         Term("ScriptMisc/Paused"),
         {&S::ButtonsPause, &S::ButtonsPauseRetry},
         {&S::ButtonsEntry, &S::ConfirmQuit},
         true},
        {"practice",
         CMenuManager::MENU_PAUSE,
         S::BAILED,
         Term("ScriptMisc/Paused"),
         {&S::ButtonsPause},
         {&S::ButtonsPauseRetry},
         true},
        {"career",
         CMenuManager::MENU_PAUSE,
         S::BAILED,
         "prefix - " + Term("ScriptMisc/Paused"),
         {&S::ButtonsPause, &S::ButtonsPauseRetry},
         {},
         true},
        {"career",
         CMenuManager::MENU_END,
         S::BAILED,
         "bail",
         {&S::ButtonsBail},
         {&S::ButtonsFinish, &S::ButtonsPause},
         false},
        {"career",
         CMenuManager::MENU_END,
         S::TIMEENDED,
         "prefix - " + Term("ScriptMisc/Out of Time"),
         {&S::ButtonsBail},
         {&S::ButtonsFinish},
         false},
        {"endless",
         CMenuManager::MENU_END,
         S::FINISHED,
         Term("ScriptMisc/Ended"),
         {&S::ButtonsFinish, &S::ButtonsFinishRetry},
         {&S::ButtonsBail},
         false},
        {"career",
         CMenuManager::MENU_END,
         S::FINISHED,
         "prefix - " + Term("ScriptMisc/Finished"),
         {&S::ButtonsFinish, &S::ButtonsFinishRetry},
         {&S::ButtonsFinishTraining},
         false},
        {"practice",
         CMenuManager::MENU_END,
         S::FINISHED,
         Term("Practice") + " - " + Term("ScriptMisc/Finished"),
         {&S::ButtonsFinish},
         {&S::ButtonsFinishRetry},
         false},
    };
    // The cases run on one game, so each sets again whatever the sheet reads: mode, contexts and
    // bail reason.
    for (const Case& c : cases) {
        const std::string where =
            std::string(c.mode) + " in " + std::to_string(c.menu) + " " + std::to_string(c.end);
        SCOPED_TRACE(where);
        Mode(c.mode);
        if (c.menu != CMenuManager::MENU_ENTRY) Ride();
        // Set to something other than NONE on purpose, so that the last check of the loop shows
        // the sheet itself put it back.
        game().SetContinueContext(CGame::AD);
        // The end context has to be in place before the menu switches, as the sheet picks its
        // title and buttons when it opens.
        sheet().EndContext = c.end;
        sheet().BailSkipContext = CMenuRunStats::NONE;
        game().bail.BailReason = CGame::BAIL_STAIRS;
        if (c.menu == CMenuManager::MENU_ENTRY) {
            GetReady();
        } else {
            menus().SetState(c.menu);
        }
        ASSERT_TRUE(sheet().IsOpen());
        std::string title = c.title;
        // The table cannot hold texts that depend on the game, so they are filled in here. "bail"
        // becomes the text for the stairs, and "prefix - Paused" becomes the city and spot
        // followed by " - Paused", since substr(6) drops the six letters of "prefix".
        if (title == "bail") title = game().bail.BailReasonText[CGame::BAIL_STAIRS];
        if (title.starts_with("prefix")) title = Prefix() + title.substr(6);
        EXPECT_EQ(sheet().Title->text(), title);
        for (auto part : c.shown)
            EXPECT_TRUE(Shown(sheet().*part)) << (sheet().*part)->name();
        for (auto part : c.hidden)
            EXPECT_FALSE(Shown(sheet().*part)) << (sheet().*part)->name();
        EXPECT_EQ(menus().menuHeader->showBack, c.back);
        // The entry rows are left out: the reset to NONE is checked for the pause and end sheets
        // alone.
        if (c.menu != CMenuManager::MENU_ENTRY) {
            EXPECT_EQ(game().ContinueContext(), CGame::NONE) << "the sheet starts undecided";
        }
    }
}

// A quit never shows the end sheet: it goes on at once, silently, to the advert page.
TEST_F(RunStats, AConfirmedQuitGoesStraightToTheAdvertPageWithoutASound) {
    Mode("career");
    Ride();
    menus().SetState(CMenuManager::MENU_PAUSE);
    ASSERT_TRUE(sheet().IsOpen());
    // The first click just asks for confirmation; the run goes on until the second button is
    // pressed.
    ASSERT_TRUE(sheet().EndRunButton->Click());
    EXPECT_TRUE(Shown(sheet().ConfirmQuit));
    // Cleared between the two clicks, so the counts below belong to the confirmation alone.
    g.trace().Clear();
    ASSERT_TRUE(sheet().ConfirmEndRunButton->Click());
    EXPECT_EQ(sheet().EndContext, CMenuRunStats::QUIT);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_END);
    // The end menu does enter its run statistics state, but the sheet passes on at once. That is
    // why this count is 1 while the count for an opened sheet, two checks below, is 0.
    EXPECT_EQ(Count("CMenuEnd::SetState(END_RUNSTATS)"), 1u) << "the end switcher took the sheet";
    EXPECT_EQ(Count("CMenuEnd::SetState(END_AD)"), 1u) << "and went on to the advert page";
    EXPECT_EQ(Count("CMenuRunStats::SetState(RUNSTATS_OPEN)"), 0u) << "never open in the end";
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(MENU_STARTLOADING)"), 0u) << "no accept sound";
    EXPECT_EQ(Count("CScoreManager::OnEndRun"), 1u) << "the advert page ended the run";
}

// A retry from the pause skips the end sheet; the get-ready sheet after the
// reveal passes itself and turns the retry back into none.
TEST_F(RunStats, ARetryFromThePauseSkipsTheEndSheetAndTheNextSheetPassesItself) {
    Mode("career");
    Ride();
    menus().SetState(CMenuManager::MENU_PAUSE);
    // Cleared after the pause sheet opened, so the counts cover the retry and what follows from
    // it.
    g.trace().Clear();
    ASSERT_TRUE(sheet().RetryButton->Click());
    EXPECT_EQ(Count("CMenuEnd::SetState(END_RUNSTATS)"), 0u) << "no end sheet";
    EXPECT_EQ(Count("CMenuEnd::SetState(END_AD)"), 1u) << "the advert page";
    // Presses UnlockButton as the reveal calls for it, until the entry menu is reached.
    ASSERT_TRUE(g.RunPressing("UnlockButton",
                              [&] { return menus().MenuState() == CMenuManager::MENU_ENTRY; }));
    // The retry has done its work once the get-ready sheet is passed; left set, it would make
    // later sheets skip themselves too.
    EXPECT_EQ(game().ContinueContext(), CGame::NONE);
    EXPECT_NE(menus().menuEntry->EntryState(), CMenuEntry::ENTRY_RUNSTATS) << "passed on";
    // The upsell is the page after the sheet that was passed, and it must open a single time.
    EXPECT_EQ(Count("CMenuEntryUpsell::SetState(UPSELL_OPENING)"), 1u);
    EXPECT_EQ(Count("CSaveManager::DoCloudAction(SAVE)"), 1u) << "the reveal saved to the cloud";
}

// The get-ready sheet opens again after the upsell's back or an advert: the run
// start keeps its start time, its coins in hand and its goals.
TEST_F(RunStats, AGetReadySheetOpenedAgainStartsTheSameRunOnce) {
    Mode("endless");
    menus().SetState(CMenuManager::MENU_ENTRY);
    ASSERT_TRUE(sheet().IsOpen());
    const double started = game().runStart.runStartTime;
    const int coins = game().runStart.runStartCoins;
    // A copy and not a reference, so goals drawn anew later would show up as a difference.
    const auto goals = game().GoalManager->activeGoals;
    ASSERT_EQ(goals.size(), 3u);
    // Time passes and coins are added, so a run start taken a second time would give other values
    // than the ones kept above.
    g.test().RunFor(1.0, 0.02);
    game().InventoryManager->AddCoins(50);
    // Both ways of leaving the sheet and coming back are tried, and each return must be seen as
    // the same run start.
    for (const auto back : {CMenuEntry::ENTRY_UPSELL, CMenuEntry::ENTRY_AD}) {
        menus().menuEntry->SetState(back);
        menus().menuEntry->SetState(CMenuEntry::ENTRY_RUNSTATS);
        EXPECT_TRUE(game().RunStartRepeated());
        EXPECT_DOUBLE_EQ(game().runStart.runStartTime, started);
        EXPECT_EQ(game().runStart.runStartCoins, coins);
        ASSERT_EQ(game().GoalManager->activeGoals.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(game().GoalManager->activeGoals[i].Description, goals[i].Description) << i;
    }
    // Left unridden, the next sheet is a new run's.
    ASSERT_TRUE(g.Press("Bar/Back")) << "the header's back";
    // Leaving for the front end gives up the run start; the next entry takes the time and coins
    // afresh, and the 50 coins added above are now part of them.
    ASSERT_EQ(menus().MenuState(), CMenuManager::MENU_FRONTEND);
    menus().SetState(CMenuManager::MENU_ENTRY);
    EXPECT_FALSE(game().RunStartRepeated());
    EXPECT_EQ(game().runStart.runStartCoins, coins + 50);
    EXPECT_GT(game().runStart.runStartTime, started);
}

// Back from a finished new-goals video the goals are drawn once, then kept.
TEST_F(RunStats, AFinishedNewGoalsVideoDrawsNewGoalsOnce) {
    // Set before the sheet opens, since the button must already be usable when the sheet first
    // shows.
    g.Service<engine::LocalAdMediation>().SetVideoReady(true);
    Mode("endless");
    menus().SetState(CMenuManager::MENU_ENTRY);
    ASSERT_TRUE(sheet().RegenGoalsButton->interactable);
    EXPECT_FALSE(Shown(sheet().RegenGoalsNoInternet));
    // Opening the sheet may already have drawn goals, so the test compares with this count and not
    // with zero.
    const std::size_t draws = Count("CGoalManager::SetEndlessGoals");
    ASSERT_TRUE(sheet().RegenGoalsButton->Click());
    // The click leads away to the video; the sheet has to be back within 5 seconds.
    ASSERT_TRUE(g.RunUntil([&] { return sheet().IsOpen(); }, 5.0)) << "back from the video";
    EXPECT_EQ(menus().menuAd->AdResultPrevious(), zandrel::CMenuAd::Finished);
    EXPECT_EQ(Count("CGoalManager::SetEndlessGoals"), draws + 1);
    // The flag marks a return from the video and has to be used up by then, or the next opening
    // would draw goals again.
    EXPECT_FALSE(sheet().returningFromWatchAdToRegenEndlessGoals);
    const auto drawn = game().GoalManager->activeGoals;
    // Opens the sheet once more without a video: the number of draws and the goals must both stay
    // as they are.
    menus().menuEntry->SetState(CMenuEntry::ENTRY_RUNSTATS);
    EXPECT_EQ(Count("CGoalManager::SetEndlessGoals"), draws + 1);
    ASSERT_EQ(game().GoalManager->activeGoals.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(game().GoalManager->activeGoals[i].Description, drawn[i].Description);
    // OK goes on to the upsell, whatever the advert button wrote before.
    ASSERT_TRUE(g.Press("Bar/Ok")) << "the footer's OK";
    EXPECT_EQ(menus().menuEntry->EntryState(), CMenuEntry::ENTRY_UPSELL);
}

// The career clock: white from 5.0 s up, yellow below, red once it has ended.
TEST_F(RunStats, TheClockLineTurnsYellowBelowFiveSecondsAndRedWhenEnded) {
    // The ended flag is separate from the seconds, because red goes with the run's end and not
    // with a low number.
    struct Case {
        float seconds;
        bool ended;
        engine::Vector4 colour;
        const char* text;
    };
    // Seconds are cut off, not rounded: 65.4 reads 01:05 and 4.9 reads 00:04. The rows at 5.0 and
    // 4.9 stand on either side of the change from white to yellow.
    const Case cases[] = {
        {65.4f, false, {1.0f, 1.0f, 1.0f, 1.0f}, "01:05"},
        {5.0f, false, {1.0f, 1.0f, 1.0f, 1.0f}, "00:05"},
        {4.9f, false, {1.0f, 0.92f, 0.016f, 1.0f}, "00:04"},
        {0.0f, true, {1.0f, 0.0f, 0.0f, 1.0f}, "00:00"},
    };
    Mode("career");
    Ride();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Time and flag are written before the pause, as the line is read right after the sheet
        // opens.
        game().SetTimeRemaining(c.seconds);
        game().timeEnded = c.ended;
        menus().SetState(CMenuManager::MENU_PAUSE);
        EXPECT_EQ(sheet().TimeRemaining->text(), c.text);
        // Compares the colour part by part with float tolerance and names the part that differs.
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(sheet().TimeRemaining->color[i], c.colour[i]) << i;
        // Back to the HUD, so the next case opens the sheet anew and gets its line written again.
        menus().SetState(CMenuManager::MENU_HUD);
    }
}

// The drink indicator: "0/1" before an endless run, hidden before a career
// one, and in a career run the drinks the level placed.
TEST_F(RunStats, TheDrinkIndicatorCountsTheRunsDrink) {
    Mode("career");
    GetReady();
    // Looks at the label's own switch, because the question is whether the sheet turned this part
    // off, not whether the sheet is open.
    EXPECT_FALSE(sheet().DrinksAmount->gameObject().activeSelf());
    Mode("endless");
    menus().SetState(CMenuManager::MENU_ENTRY);
    EXPECT_EQ(sheet().DrinksAmount->text(), "0/1");
    Mode("career");
    Ride();
    // Written over after the level has loaded, so the expected "0/2" does not hang on how many
    // drinks that level places.
    game().RewardManager->NumDrinksSpawned = 2;
    menus().SetState(CMenuManager::MENU_PAUSE);
    EXPECT_EQ(sheet().DrinksAmount->text(), "0/2");
    // No drink has been taken in this run, so the off picture stands in place of the on picture.
    EXPECT_TRUE(Shown(sheet().DrinkOff));
    EXPECT_FALSE(Shown(sheet().DrinkOn));
}

}  // namespace
