/*
 * Drives the booted game's menu manager from state to state and checks which page opens, which
 * sounds and music are asked for, and what is paid into the save. A test usually sets a game mode
 * or a Next...State target, calls SetState on the manager, then reads the switcher beneath it:
 * front end, entry, pause or end. What can't be read from a state is read from the call trace,
 * which gathers calls until it is cleared, so the tables clear it just before the step they
 * measure. The first training test boots a world of its own; the others get one from the Menus
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CNewsManager.h"
#include "core/CSaveManager.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuMain.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuEnd;
using zandrel::CMenuEntry;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuPause;
using zandrel::CRewardManager;
using zandrel::testing::GameWorld;
using Calls = std::vector<std::string>;

// The booted game with its menus: the pages are the ones the game makes.
class Menus : public ::testing::Test {
protected:
    // The fatal ASSERT matters here: when it fails in SetUp, GoogleTest skips the test body, so
    // the accessors below are not used on a game that did not boot.
    void SetUp() override { ASSERT_TRUE(g.Boot()); }

    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    // The music table compares the returned list as a whole, so a call too many, a call missing or
    // a changed order fails there; other tests only count the entries.
    Calls Trace(const std::string& prefix) { return g.trace().Matching(prefix); }

    // GoogleTest makes a new fixture object for each test, so save, trace and menu states don't
    // carry over between tests. They do carry over between the rows of a table inside one test.
    GameWorld g;
};

// The first training run of a new save, from the launch to the main menu: the
// sheets before the run pass themselves and the run ends through the end sheet,
// the advert page and the reveal.
TEST(FirstTraining, ABrandNewSaveRidesTheFirstTrainingSpotAndComesBackToTheMainMenu) {
    // Not a Menus test, because that fixture would already have booted its world with the default
    // arguments.
    GameWorld g;
    ASSERT_TRUE(g.Boot(30.0, true));
    CGame& game = g.game();
    CMenuManager& menus = *game.MenuManager;
    // Nothing has touched the menus since Boot returned, so these checks show how far the launch
    // goes by itself: past the entry sheets and into loading, on the first spot of the first city.
    EXPECT_EQ(menus.MenuState(), CMenuManager::MENU_ENTRY);
    EXPECT_EQ(menus.menuEntry->EntryState(), CMenuEntry::ENTRY_LOADING)
        << "sheet and upsell passed";
    EXPECT_EQ(menus.NextEntryState, CMenuEntry::ENTRY_OFF) << "the target is taken";
    EXPECT_EQ(game.GameMode(), CGame::MODE_CAREER);
    EXPECT_TRUE(game.BypassEntryMenus);
    EXPECT_EQ(game.CareerManager->CurrentCityIndex, 0);
    EXPECT_EQ(game.CareerManager->CurrentSpotIndex, 0);
    EXPECT_EQ(menus.menuEntry->menuEntrySpot->cityButtonIndexes[0], 0);
    EXPECT_EQ(menus.menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_OFF);
    // The trace has not been cleared since the boot, so an empty match means the page never opened
    // during the launch, not just that it is closed now.
    EXPECT_TRUE(g.trace().Matching("CMenuMain::SetState(MAINMENU_OPENING)").empty())
        << "no front-end page";
    EXPECT_TRUE(g.trace().Matching("CMenuRunStats::SetState(RUNSTATS_OPEN)").empty())
        << "no sheet shown";
    EXPECT_EQ(g.trace().Matching("CGoalManager::OnBeginRun").size(), 1u);

    // The wait has a limit, and the ASSERT ends the test when it runs out, since everything after
    // it needs a run in play.
    ASSERT_TRUE(g.RunUntil([&] { return game.GameState() == CGame::GAME_PLAY; }, 20.0));
    EXPECT_TRUE(game.CareerManager->InFirstTrainingRun());
    g.test().RunFor(1.0, 0.02);
    // The tutorial ends as a session does: its end is a finish, not a missed line.
    game.CareerManager->CurrentSpot()->LevelType = zandrel::CSpot::SESSION;
    game.FinishLevel();
    ASSERT_TRUE(g.RunUntil([&] { return menus.MenuState() == CMenuManager::MENU_END; }, 5.0));
    zandrel::CMenuRunStats& sheet = *menus.menuRunStats;
    ASSERT_TRUE(sheet.IsOpen());
    // The sheet has a separate set of buttons for training, and just one set may show.
    // activeInHierarchy also takes the parents into account, so the set must really be on screen.
    EXPECT_TRUE(sheet.ButtonsFinishTraining->activeInHierarchy());
    EXPECT_FALSE(sheet.ButtonsFinish->activeInHierarchy());
    ASSERT_TRUE(sheet.TrainingNextButton->Click());
    // The advert page between runs shows our tip, which the player closes.
    ASSERT_EQ(menus.menuEnd->EndState(), CMenuEnd::END_AD);
    // The end switcher can stand on its advert state while the page itself is not open. There is
    // no tip to close then, so the press is made only when the page is open.
    if (menus.menuAd->AdState() == zandrel::CMenuAd::AD_OPEN) {
        EXPECT_TRUE(g.Press("Tips/Close"));
    }
    // Every card of the reveal acknowledged as it shows.
    ASSERT_TRUE(g.RunPressing("UnlockButton",
                              [&] { return menus.MenuState() == CMenuManager::MENU_FRONTEND; }));
    EXPECT_EQ(menus.menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    // Counted over the whole test: passing the sheet, the advert page and the reveal must not bank
    // the run a second time.
    EXPECT_EQ(g.trace().Matching("CScoreManager::OnEndRun").size(), 1u) << "banked once";
    EXPECT_FALSE(game.SaveManager->Save->FirstBasic);
}

TEST_F(Menus, OneShotTargetsAreTakenOnce) {
    // The manager takes the target as it enters the state and puts it back to FRONTEND_OFF, which
    // stands for no target.
    menus().NextFrontEndState = CMenuFrontEnd::FRONTEND_SHOP;
    menus().SetState(CMenuManager::MENU_FRONTEND);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_SHOP);
    EXPECT_EQ(menus().NextFrontEndState, CMenuFrontEnd::FRONTEND_OFF);
    // Setting the state the manager is already in still enters it again: with the target used up,
    // the front end goes from the shop to its default, the main page.
    menus().SetState(CMenuManager::MENU_FRONTEND);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);

    menus().NextPauseState = CMenuPause::PAUSE_AD;
    menus().SetState(CMenuManager::MENU_PAUSE);
    EXPECT_EQ(menus().menuPause->PauseState(), CMenuPause::PAUSE_AD);
    // The same rule for the pause screens: without a target they fall back to the run statistics,
    // as the end screens do below.
    menus().SetState(CMenuManager::MENU_PAUSE);
    EXPECT_EQ(menus().menuPause->PauseState(), CMenuPause::PAUSE_RUNSTATS);

    menus().NextEndState = CMenuEnd::END_AD;
    menus().SetState(CMenuManager::MENU_END);
    EXPECT_EQ(menus().menuEnd->EndState(), CMenuEnd::END_AD);
    menus().SetState(CMenuManager::MENU_END);
    EXPECT_EQ(menus().menuEnd->EndState(), CMenuEnd::END_RUNSTATS);
    EXPECT_EQ(menus().menuPause->PauseState(), CMenuPause::PAUSE_OFF) << "one switcher at a time";
}

TEST_F(Menus, TheEntryScreensOpenByTheGameMode) {
    const struct {
        CGame::eGameMode mode;
        CMenuEntry::eEntryState opens;
    } cases[] = {{CGame::MODE_CAREER, CMenuEntry::ENTRY_SPOT},
                 {CGame::MODE_ENDLESS, CMenuEntry::ENTRY_RUNSTATS},
                 {CGame::MODE_MULTIPLAYER, CMenuEntry::ENTRY_RUNSTATS}};
    for (const auto& c : cases) {
        // The mode has to be set before the entry state, because the page is chosen on entering.
        // From the second row on, MENU_ENTRY is entered from itself and must still choose anew.
        game().SetGameMode(c.mode);
        menus().SetState(CMenuManager::MENU_ENTRY);
        EXPECT_EQ(menus().menuEntry->EntryState(), c.opens) << c.mode;
    }
}

TEST_F(Menus, MusicFollowsTheMenuStates) {
    const struct {
        CMenuManager::eMenuState from, to;
        // The exact calls expected, in order. An empty list means that the change must not touch
        // the music manager at all.
        Calls music;
    } cases[] = {
        {CMenuManager::MENU_ENTRY,
         CMenuManager::MENU_HUD,
         {"CMusicManager::Play(gameplayMusic)", "CMusicManager::PauseGameMusic(false)"}},
        {CMenuManager::MENU_HUD, CMenuManager::MENU_PAUSE, {"CMusicManager::PauseGameMusic(true)"}},
        {CMenuManager::MENU_PAUSE,
         CMenuManager::MENU_HUD,
         {"CMusicManager::PauseGameMusic(false)"}},
        {CMenuManager::MENU_HUD, CMenuManager::MENU_END, {"CMusicManager::PauseGameMusic(true)"}},
        {CMenuManager::MENU_END,
         CMenuManager::MENU_FRONTEND,
         {"CMusicManager::PauseGameMusic(false)", "CMusicManager::Play(shopMusic)"}},
        {CMenuManager::MENU_ENTRY, CMenuManager::MENU_FRONTEND, {}},
    };
    for (const auto& c : cases) {
        menus().SetState(c.from);
        // Rows share one world, so entering the from state may itself make music calls, depending
        // on where the last row ended. Clearing here leaves just the calls of the change under
        // test.
        g.trace().Clear();
        menus().SetState(c.to);
        EXPECT_EQ(Trace("CMusicManager::"), c.music) << c.from << " to " << c.to;
    }
    EXPECT_EQ(Trace("CMusicManager::").size(), 0u);
}

TEST_F(Menus, SlowMotionComesBackFromThePauseScreensOnly) {
    zandrel::CSkater& skater = *game().skater;
    game().SetGameMode(CGame::MODE_ENDLESS);
    menus().SetState(CMenuManager::MENU_ENTRY);
    menus().SetState(CMenuManager::MENU_HUD);
    // Slowed while the run is on the HUD, so that pausing has something to remember.
    skater.SlowTime();
    menus().SetState(CMenuManager::MENU_PAUSE);
    EXPECT_FALSE(skater.TimeSlowed()) << "no slow motion on the pause screens";
    // Pausing switches slow motion off but keeps the fact here, which the return to the HUD uses
    // to switch it on again.
    EXPECT_TRUE(menus().PrePauseTimeSlowed());
    menus().SetState(CMenuManager::MENU_HUD);
    EXPECT_TRUE(skater.TimeSlowed()) << "resumed straight from the pause screens";

    // The skater is slowed again from the resume above, so this pause remembers it too. Passing
    // through the end screens must drop that memory, or the continue would start in slow motion.
    menus().SetState(CMenuManager::MENU_PAUSE);
    menus().SetState(CMenuManager::MENU_END);
    menus().SetState(CMenuManager::MENU_HUD);
    EXPECT_FALSE(skater.TimeSlowed()) << "a continue from the end screens";
}

TEST_F(Menus, TheReturnRewardByItsThreeWindows) {
    // Later than the boot's clock: a clock set back pays nothing (below).
    const engine::DateTime today(2040, 6, 1, 12, 0, 0, 0, engine::DateTime::Kind::Utc);
    g->device().SetNow(today);
    const struct {
        // A negative value is a date already passed. The short window includes its start and
        // excludes its end: 0.0 pays, -23.9 leaves 0.1 h and pays, -24.0 puts the end exactly at
        // now and pays nothing.
        double shortH, mediumH, longH;  // hours from today to each date
        // TOTAL stands for no reward. Where windows overlap the longer one wins: at -1, -30 and
        // -200 hours the long date has passed, so the crate is epic.
        CRewardManager::eCrateType crate;
    } cases[] = {
        {-24.0, 48.0, 96.0, CRewardManager::TOTAL},         // exactly short + 24 h
        {-23.9, 48.0, 96.0, CRewardManager::CRATE_COMMON},  // inside the short window
        {-1.0, -2.0, 96.0, CRewardManager::CRATE_RARE},     // both windows: medium wins
        {-1.0, -30.0, -200.0, CRewardManager::CRATE_EPIC},  // long has no end
        {1.0, 48.0, 96.0, CRewardManager::TOTAL},           // before any date
        {0.0, 48.0, 96.0, CRewardManager::CRATE_COMMON},    // at the short date
    };
    for (const auto& c : cases) {
        // Read back from the device instead of reusing today, which is of the UTC kind, so the
        // offsets are measured on the device's own reading.
        const engine::DateTime local = g->device().Now();
        save().ReturnRewardDateShort = local.AddHours(c.shortH);
        save().ReturnRewardDateMedium = local.AddHours(c.mediumH);
        save().ReturnRewardDateLong = local.AddHours(c.longH);
        save().FirstBasic = false;
        // The three kinds are summed, so a paid row shows as 2 more crates whichever kind it pays.
        const int before = save().CratesCommon + save().CratesRare + save().CratesEpic;
        // A launch again: every page off, then loading.
        menus().SetState(CMenuManager::MENU_OFF);
        menus().SetState(CMenuManager::MENU_LOADING);
        // Cleared after loading, so the single UpdateReturnRewards call expected below has to come
        // from entering the front end.
        g.trace().Clear();
        // Just after an advert: the advert page shows nothing and hands over at once.
        game().SetLastAdTime(g->clock().preciseTime());
        menus().SetState(CMenuManager::MENU_FRONTEND);
        const int after = save().CratesCommon + save().CratesRare + save().CratesEpic;
        // The opening shows the reward on its panel and clears it.
        const zandrel::CMenuMain& main = *menus().menuMain;
        EXPECT_EQ(main.RewardPanel->activeSelf(), c.crate != CRewardManager::TOTAL) << c.shortH;
        EXPECT_EQ(main.ReturnRewardCrateType(), CRewardManager::TOTAL) << c.shortH;
        EXPECT_EQ(after - before, c.crate == CRewardManager::TOTAL ? 0 : 2) << c.shortH;
        EXPECT_EQ(Trace("CRewardManager::UpdateReturnRewards").size(), 1u) << c.shortH;
        EXPECT_EQ(menus().menuFrontEnd->FrontEndStatePrevious(), CMenuFrontEnd::FRONTEND_AD)
            << "the first front end opens on the advert page, which hands over to the main menu";
        EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    }
}

// A launch with the clock set back moves the return dates back with it, and
// the clock put right again would find them long due: dates set while the
// clock read earlier than the latest time seen pay nothing, however often.
TEST_F(Menus, AClockSetBackAndPutRightPaysNoReturnCrates) {
    const engine::DateTime real(2040, 6, 1, 12, 0, 0, 0, engine::DateTime::Kind::Utc);
    save().FirstBasic = false;
    auto crates = [&] { return save().CratesCommon + save().CratesRare + save().CratesEpic; };
    // One launch at a given time. The clock is set first so that the whole launch reads it, and
    // the advert time is stamped just before the front end opens so that the advert page hands
    // over at once.
    auto launchAt = [&](const engine::DateTime& utc) {
        g->device().SetNow(utc);
        menus().SetState(CMenuManager::MENU_OFF);
        menus().SetState(CMenuManager::MENU_LOADING);
        game().SetLastAdTime(g->clock().preciseTime());
        menus().SetState(CMenuManager::MENU_FRONTEND);
    };
    launchAt(real);
    // Taken after the first launch, so anything that launch paid is not counted against the
    // rounds.
    const int before = crates();
    const int epicBefore = save().CratesEpic;
    engine::LogCapture logs;
    for (int round = 1; round <= 3; ++round) {
        // Each round launches 30 days early, then at 12:01, 12:02 and 12:03 on the real day. Dates
        // set in the early launch would be weeks overdue by then, yet the count must not move.
        launchAt(real.AddDays(-30));
        launchAt(real.AddMinutes(round));
        EXPECT_EQ(crates(), before) << "round " << round;
    }
    EXPECT_TRUE(logs.Contains("the return dates set now pay no crates"));
    // The mark left by the early launch must be gone once the clock is right again, or the real
    // absence below would pay nothing.
    EXPECT_FALSE(save().ReturnRewardClockBack);
    // A real absence still pays, and a clock a few minutes off is no clock set back.
    launchAt(real.AddDays(14).AddMinutes(3));
    EXPECT_EQ(crates(), before + 2);
    EXPECT_EQ(save().CratesEpic, epicBefore + 2);
    // Five minutes behind the launch before it, 14 days plus 3 minutes against 14 days less 2,
    // which must not count as a clock set back.
    launchAt(real.AddDays(14).AddMinutes(-2));
    EXPECT_FALSE(save().ReturnRewardClockBack);
}

TEST_F(Menus, TheHeadersBackButtonRoutesByMenuAndSwitcher) {
    auto* header = menus().menuHeader.get();
    ASSERT_NE(header, nullptr);
    using F = CMenuFrontEnd;
    const struct {
        CMenuManager::eMenuState menu;
        // A plain int, because the rows hold states of four different enums; the switch below
        // casts it to the one that belongs to the menu.
        int switcher;
        // Whether the button does anything on that page. The menu state alone can't tell: the
        // daily page and the main page both end in MENU_FRONTEND, but only the first plays a
        // sound.
        bool routed;
        CMenuManager::eMenuState after;
    } cases[] = {
        {CMenuManager::MENU_FRONTEND, F::FRONTEND_DAILY, true, CMenuManager::MENU_FRONTEND},
        {CMenuManager::MENU_FRONTEND, F::FRONTEND_SHOP, true, CMenuManager::MENU_ENTRY},
        {CMenuManager::MENU_FRONTEND, F::FRONTEND_RECORDS, true, CMenuManager::MENU_FRONTEND},
        {CMenuManager::MENU_FRONTEND, F::FRONTEND_SETTINGS, true, CMenuManager::MENU_FRONTEND},
        {CMenuManager::MENU_FRONTEND, F::FRONTEND_MAIN, false, CMenuManager::MENU_FRONTEND},
        {CMenuManager::MENU_FRONTEND, F::FRONTEND_AD, false, CMenuManager::MENU_FRONTEND},
        {CMenuManager::MENU_ENTRY, CMenuEntry::ENTRY_SPOT, true, CMenuManager::MENU_FRONTEND},
        {CMenuManager::MENU_ENTRY, CMenuEntry::ENTRY_RUNSTATS, true, CMenuManager::MENU_ENTRY},
        {CMenuManager::MENU_ENTRY, CMenuEntry::ENTRY_UPSELL, false, CMenuManager::MENU_ENTRY},
        {CMenuManager::MENU_PAUSE, CMenuPause::PAUSE_RUNSTATS, true, CMenuManager::MENU_HUD},
        {CMenuManager::MENU_PAUSE, CMenuPause::PAUSE_SETTINGS, true, CMenuManager::MENU_PAUSE},
        {CMenuManager::MENU_PAUSE, CMenuPause::PAUSE_AD, false, CMenuManager::MENU_PAUSE},
        {CMenuManager::MENU_END, CMenuEnd::END_RUNSTATS, false, CMenuManager::MENU_END},
        {CMenuManager::MENU_HUD, 0, false, CMenuManager::MENU_HUD},
    };
    for (const auto& c : cases) {
        // The shop's back goes to spot selection after a career run, as here.
        game().SetGameMode(CGame::MODE_CAREER);
        menus().SetState(c.menu);
        switch (c.menu) {
            case CMenuManager::MENU_FRONTEND:
                // Closed first, so the wanted page opens from FRONTEND_OFF whichever page the
                // manager has just put up.
                menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_OFF);
                menus().menuFrontEnd->SetState(static_cast<F::eFrontEndState>(c.switcher));
                break;
            case CMenuManager::MENU_ENTRY:
                menus().menuEntry->SetState(static_cast<CMenuEntry::eEntryState>(c.switcher));
                break;
            case CMenuManager::MENU_PAUSE:
                menus().menuPause->SetState(static_cast<CMenuPause::ePauseState>(c.switcher));
                break;
            case CMenuManager::MENU_END:
                menus().menuEnd->SetState(static_cast<CMenuEnd::eEndState>(c.switcher));
                break;
            // The HUD has no switcher, so the 0 in its row is not used.
            default:
                break;
        }
        g.trace().Clear();
        header->btnBack();
        const std::string where = std::to_string(c.menu) + "/" + std::to_string(c.switcher);
        // Back, or resume from the pause sheet.
        const std::size_t sounds = Trace("CSoundManager::PlayMenuSound(BTN_BACK)").size() +
                                   Trace("CSoundManager::PlayMenuSound(BTN_RESUME)").size();
        // Exactly one sound for a routed press, so a back handled twice on its way through the
        // switchers fails as well.
        EXPECT_EQ(sounds, c.routed ? 1u : 0u) << where;
        EXPECT_EQ(menus().MenuState(), c.after) << where;
    }
}

TEST_F(Menus, TheBackAndPlayButtonResumesTheRun) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    menus().SetState(CMenuManager::MENU_ENTRY);
    menus().SetState(CMenuManager::MENU_HUD);
    menus().SetState(CMenuManager::MENU_PAUSE);
    // Checked before the press, so that a hidden panel is told apart from a button that does
    // nothing.
    ASSERT_TRUE(menus().menuHeader->panelBackPlay->activeInHierarchy());
    EXPECT_TRUE(g.Press("BackPlay"));
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD);
    // The menu state alone is not enough: the game itself must be in play again.
    EXPECT_EQ(game().GameState(), CGame::GAME_PLAY);
}

TEST_F(Menus, SettingsBackReturnsToWhereItWasOpened) {
    menus().SetState(CMenuManager::MENU_FRONTEND);
    menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_SETTINGS);
    menus().menuHeader->btnBack();
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    menus().SetState(CMenuManager::MENU_PAUSE);
    menus().menuPause->SetState(CMenuPause::PAUSE_SETTINGS);
    menus().menuHeader->btnBack();
    EXPECT_EQ(menus().menuPause->PauseState(), CMenuPause::PAUSE_RUNSTATS);
    // The trace runs from the boot here, so the count covers both the opening of the pause screens
    // and the return from settings to the run statistics.
    EXPECT_EQ(Trace("CSoundManager::SoundEvent(PAUSE)").size(), 1u)
        << "PAUSE only as the pause screens open, not when settings hand back";
}

TEST_F(Menus, ABackThatReentersTheManagerLeavesOnlyTheNextPageOpen) {
    // Spot selection's back closes into MENU_FRONTEND from inside its own SetState.
    game().SetGameMode(CGame::MODE_CAREER);
    save().FirstBasic = false;
    menus().SetState(CMenuManager::MENU_ENTRY);
    // The manager's SetState runs nested inside the page's own, and the outer call finishes last.
    // The checks below make sure it doesn't leave the entry page open or undo what the nested one
    // set up, the header's title included.
    menus().menuEntry->menuEntrySpot->Back();
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_FRONTEND);
    EXPECT_EQ(menus().menuEntry->EntryState(), CMenuEntry::ENTRY_OFF);
    EXPECT_EQ(menus().menuEntry->menuEntrySpot->SpotState(), zandrel::CMenuEntrySpot::SPOT_OFF);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    EXPECT_EQ(menus().menuHeader->HeaderState(), zandrel::CMenuHeader::HEADER_ON);
    EXPECT_EQ(menus().menuHeader->txtMenuTitle->text(), "Main Menu");
}

}  // namespace
