/*
 * Takes a run through its life, from begin and level load over play, pause, bail and finish to
 * end, continue and unlocks, and checks how the game root passes each event on to the managers.
 * The Run fixture boots a complete game for each test, and Play brings it into a running level.
 * Tests of the hand-over clear the trace, make one call on the game and compare the calls that
 * follow, so they fix the order as well as the set. Others let time pass to check the career
 * timer, the open minutes and the saves on leaving the app, and the last ones cover the shop
 * scenery and its model.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/services/AdMediation.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/camera/DCamera.h"
#include "presentation/effects/CAmbienceManager.h"
#include "progression/career/CCareerManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CSpecialPickup.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuHud;
using zandrel::CMenuManager;
using zandrel::CSkater;
using zandrel::testing::GameWorld;
using Calls = std::vector<std::string>;

// A booted game with a run about to start.
class Run : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so every test in this fixture can
    // count on a booted game.
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // A long floor, so a rolling skater stays on the ground.
        g.AddFloor("Floor", 0.0f, 0.0f, {400.0f, 1.0f, 20.0f});
        // The world owns the checkpoint. The pointer lasts as long as g, which is made anew for
        // each test.
        checkpoint = &g->CreateObject("Checkpoint").AddComponent<zandrel::CCheckpoint>();
    }

    CGame& game() { return g.game(); }
    // Like menus() below, this dereferences at once, so it can be used only after SetUp has booted
    // the game.
    CSkater& skater() { return *g.game().skater; }
    CMenuManager& menus() { return *g.game().MenuManager; }

    // Puts the game into a running level. Practice is marked by -1 for both city and spot;
    // otherwise city 0, spot 4 is chosen. The selection has to come before LoadLevel, which loads
    // the spot chosen here.
    void Play(CGame::eGameMode mode, bool practice = false) {
        game().SetGameMode(mode);
        game().CareerManager->CurrentCityIndex = practice ? -1 : 0;
        game().CareerManager->CurrentSpotIndex = practice ? -1 : 4;
        // How the skater starts depends on the menu that play is entered from. Without this step,
        // a Play after a pause would resume the old run instead of starting a new one.
        menus().SetState(CMenuManager::MENU_ENTRY);
        // The run begins before its level loads; OnBeginRun clears the finished and time-ended
        // flags left by the run before.
        game().OnBeginRun();
        game().LoadLevel();
        menus().SetState(CMenuManager::MENU_HUD);
    }

    // The traced calls since the last Clear, less the skater's and the pages' states.
    Calls ManagerCalls() {
        // The prefix CMenu takes out the menu manager, the HUD and the other pages together. Tests
        // that care about those calls ask the trace with Matching instead.
        Calls out;
        for (const std::string& c : g.trace().calls()) {
            // Leaderboard posts come from inside the managers, not from the fan-out.
            if (c.starts_with("CSkater::SetState") || c.starts_with("CMenu") ||
                c.starts_with("CRewardManager::ReportSocialLeaderboard")) {
                continue;
            }
            out.push_back(c);
        }
        return out;
    }

    GameWorld g;
    zandrel::CCheckpoint* checkpoint = nullptr;
};

TEST_F(Run, OnBeginRunFansOutInOrder) {
    // Both flags are set by hand, so finding them false afterwards shows that the call cleared
    // them.
    game().finished = true;
    game().timeEnded = true;
    game().SaveManager->Save->EarnedCommonCrates = 2;
    game().SaveManager->Save->EarnedEpicCrates = 1;
    // A pickup left over from an earlier run, which the new run has to put away.
    game().ActivateEndlessSpecialPickup(zandrel::CTriggerPickup::DRINK,
                                        *game().skateshop.SkateshopMainNode);
    g.trace().Clear();
    game().OnBeginRun();
    // The endless run start empties its unlock list and re-dresses the pedestrians.
    EXPECT_EQ(ManagerCalls(),
              (Calls{"CCareerManager::OnBeginRun", "CCasManager::RandomizePedestrians",
                     "CEndlessManager::OnBeginRun", "CEndlessManager::ResetUnlocksUnlockedThisRun",
                     "CCasManager::RandomizePedestrians", "CInventoryManager::OnBeginRun",
                     "CRewardManager::OnBeginRun", "CPerksManager::OnBeginRun",
                     "CScoreManager::OnBeginRun", "CGoalManager::OnBeginRun", "CSkater::OnBeginRun",
                     "CInventoryManager::updateDrinkHud"}));
    EXPECT_FALSE(game().finished);
    EXPECT_FALSE(game().timeEnded);
    // 2 common and 1 epic make 3. This is the base from which the crates earned in the run are
    // counted when it ends.
    EXPECT_EQ(game().runStart.preRunEarnedCrates, 3);
    EXPECT_FALSE(game()
                     .EndlessSpecialPickups[zandrel::CTriggerPickup::DRINK]
                     ->spawnedPickup->gameObject()
                     .activeSelf());
}

TEST_F(Run, LoadLevelPlacesTheSkaterAndCountsEndlessRunsUpToTwenty) {
    game().SetGameMode(CGame::MODE_ENDLESS);
    // Moved well away from the shop's main node, so the position check below can't pass by chance.
    skater().transform().SetPosition({50.0f, 3.0f, 1.0f});
    g.trace().Clear();
    game().LoadLevel();
    EXPECT_EQ(skater().transform().position(), game().skateshop.SkateshopMainNode->position());
    // The endless level load unloads the last level and sets the start layer's
    // ambience, whose profile starts the streets bed (AMB_STREETS).
    EXPECT_EQ(
        ManagerCalls(),
        (Calls{"CRewardManager::UpdateReturnRewards", "CSaveManager::SaveGame",
               "CEndlessManager::LoadLevel", "CEndlessManager::UnloadLevel",
               "CAmbienceManager::SetLayer(STREETS)", "CSoundManager::SoundEvent(AMB_STREETS)"}));
    EXPECT_EQ(game().SaveManager->Save->EndlessRuns, 1);
    // With the first load this makes 31, but the counter stops at 20.
    for (int i = 0; i < 30; ++i)
        game().LoadLevel();
    EXPECT_EQ(game().SaveManager->Save->EndlessRuns, 20);

    game().SetGameMode(CGame::MODE_CAREER);
    g.trace().Clear();
    game().LoadLevel();
    // The selected spot's level (the basics): loaded, its checkpoints, its
    // training rails and ramps and its own containers, its start layer.
    EXPECT_EQ(
        ManagerCalls(),
        (Calls{"CRewardManager::UpdateReturnRewards", "CSaveManager::SaveGame",
               "CCareerManager::LoadLevel", "CCareerManager::UnloadLevel", "CLevel::Initialize",
               "CContainer::Load", "CContainer::Load", "CContainer::Load", "CContainer::Load",
               "CInventoryManager::updateDrinkHud", "CAmbienceManager::SetLayer(STREETS)",
               "CSoundManager::SoundEvent(AMB_STREETS)"}));
    // A career load leaves the counter of endless runs as it was.
    EXPECT_EQ(game().SaveManager->Save->EndlessRuns, 20);
}

TEST_F(Run, PlayStartsTheSkaterByTheMenuItCameFrom) {
    Play(CGame::MODE_ENDLESS);
    EXPECT_EQ(game().GameState(), CGame::GAME_PLAY);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_RUNSTART)
        << "an endless start rolls in at once";
    // The skater passes through SKATER_START on the way, so a single change to the HUD runs
    // through two states.
    EXPECT_EQ(skater().PreviousSkaterState, CSkater::SKATER_START);
    Play(CGame::MODE_CAREER);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_RUNSTART);

    // Pause in the air, resume where the skater was, without entry actions.
    skater().SetState(CSkater::SKATER_ROLLING);
    // Rolling comes first so that the previous state is known as well: a resume has to bring back
    // the pair, not just the air state.
    skater().SetState(CSkater::SKATER_AIR);
    menus().SetState(CMenuManager::MENU_PAUSE);
    EXPECT_EQ(game().GameState(), CGame::GAME_MENU);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_MENU);
    g.trace().Clear();
    menus().SetState(CMenuManager::MENU_HUD);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_AIR);
    EXPECT_EQ(skater().PreviousSkaterState, CSkater::SKATER_ROLLING);
    // An empty trace shows that both states were put back directly and not through SetState, which
    // would have started the jump again.
    EXPECT_TRUE(g.trace().Matching("CSkater::SetState").empty());

    // A continue after the end screens.
    game().RespawnPoint = checkpoint;
    // Coming from the end menu is what makes this a continue; the same change from the pause menu
    // would resume.
    menus().SetState(CMenuManager::MENU_END);
    menus().SetState(CMenuManager::MENU_HUD);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_CONTINUE);

    // Any other way into play leaves the skater alone.
    menus().SetState(CMenuManager::MENU_FRONTEND);
    // Set after the change to the front end, so that it is the state play finds when the HUD comes
    // up.
    skater().SetState(CSkater::SKATER_ROLLING);
    menus().SetState(CMenuManager::MENU_HUD);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
}

TEST_F(Run, SlowMotionIsKeptAcrossAPause) {
    Play(CGame::MODE_ENDLESS);
    skater().SetState(CSkater::SKATER_ROLLING);
    // Slows the clock to 0.2. The pause has to put it back to 1 for the menu and still remember
    // the 0.2 for the way back.
    skater().SlowTime();
    EXPECT_FLOAT_EQ(g->clock().timeScale(), 0.2f);
    menus().SetState(CMenuManager::MENU_PAUSE);
    EXPECT_FLOAT_EQ(g->clock().timeScale(), 1.0f);
    menus().SetState(CMenuManager::MENU_HUD);
    EXPECT_FLOAT_EQ(g->clock().timeScale(), 0.2f);
}

TEST_F(Run, BailRestoresTimeAndHandsOverInOrder) {
    Play(CGame::MODE_ENDLESS);
    skater().SetState(CSkater::SKATER_AIR);
    // Slow time and the open header are both there to be undone: the bail has to put the clock
    // back to 1 and close the header.
    skater().SlowTime();
    zandrel::CMenuHeader& header = *game().MenuManager->menuHeader;
    header.SetState(zandrel::CMenuHeader::HEADER_ON);
    g.trace().Clear();
    game().Bail(CGame::BAIL_SIDEWAYS, {0.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(g->clock().timeScale(), 1.0f);
    EXPECT_EQ(game().bail.BailReason, CGame::BAIL_SIDEWAYS);
    EXPECT_EQ(game().bail.BailHitNormal, engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_BAIL);
    // Guards the dereference in the next line.
    ASSERT_TRUE(game().CasManager->ragdollCasModel);
    EXPECT_TRUE(game().CasManager->ragdollCasModel->gameObject().activeSelf()) << "thrown";
    // The skater's bail sound and effect come before the goals hear of the bail.
    Calls heard;
    // Keeps sounds, effects and goals in one list, because what matters is their order among each
    // other. Separate Matching calls could not show that.
    for (const std::string& c : g.trace().calls()) {
        if (c.starts_with("CSoundManager") || c.starts_with("CFxManager") ||
            c.starts_with("CGoalManager")) {
            heard.push_back(c);
        }
    }
    EXPECT_EQ(heard, (Calls{"CSoundManager::SoundEvent(BAIL)", "CFxManager::DoSkaterEffect(BAIL)",
                            "CGoalManager::OnBail"}));
    EXPECT_EQ(game().MenuManager->menuHud->HudState, CMenuHud::HUD_BAIL);
    EXPECT_EQ(header.HeaderState(), zandrel::CMenuHeader::HEADER_OFF);
    // The reason is also the index of its text, so the two have to stay in step.
    EXPECT_EQ(game().bail.BailReasonText[game().bail.BailReason], "You Landed Sideways!");
}

TEST_F(Run, FinishLevelRunsOncePerRun) {
    Play(CGame::MODE_CAREER);
    // Decides two things in FinishLevel: whether the game root clears the touches itself and which
    // value the HUD's Finish gets.
    game().CareerManager->hitFinishLine = true;
    g.trace().Clear();
    game().FinishLevel();
    // Counted after the first finish. Any call traced by the second one would make the number
    // grow.
    const std::size_t finishCalls = g.trace().calls().size();
    game().FinishLevel();
    EXPECT_EQ(g.trace().calls().size(), finishCalls) << "the second finish does nothing";
    // The game root clears the touches once; the skater's menu state clears them again.
    EXPECT_EQ(g.trace().Matching("CTouchController::ClearAll").size(), 2u);
    EXPECT_EQ(g.trace().Matching("CMenuHud::Finish"), Calls{"CMenuHud::Finish(true)"});
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_END);
    EXPECT_EQ(game().GameState(), CGame::GAME_MENU);

    Play(CGame::MODE_CAREER);
    EXPECT_FALSE(game().Finished()) << "a new run may finish again";
    g.trace().Clear();
    // hitFinishLine is not reset by hand after the first half, so the false below also shows that
    // the new run has dropped it.
    game().FinishLevel();
    EXPECT_EQ(g.trace().Matching("CTouchController::ClearAll").size(), 1u)
        << "the finish line was not hit: only the skater's menu state clears them";
    EXPECT_EQ(g.trace().Matching("CMenuHud::Finish"), Calls{"CMenuHud::Finish(false)"});
}

struct EndCase {
    CGame::eGameMode mode;
    bool practice;
    CGame::eContinueContext context;
    // True when the level itself is taken down at the end of the run.
    bool unloads;
    // True when the special pickups are put away; a run that goes on keeps them where they are.
    bool parksPickups;
};

TEST_F(Run, OnEndRunFansOutByModeContextAndPractice) {
    using G = CGame;
    // Five contexts for each of endless, career and practice. DRINK and AD carry the run on, so
    // level and pickups stay. GETREWARDS puts the pickups away but keeps the level, and NONE and
    // RETRY drop both. Practice does not unload its level in any context.
    const EndCase cases[] = {
        {G::MODE_ENDLESS, false, G::NONE, true, true},
        {G::MODE_ENDLESS, false, G::GETREWARDS, false, true},
        {G::MODE_ENDLESS, false, G::DRINK, false, false},
        {G::MODE_ENDLESS, false, G::AD, false, false},
        {G::MODE_ENDLESS, false, G::RETRY, true, true},
        {G::MODE_CAREER, false, G::NONE, true, true},
        {G::MODE_CAREER, false, G::GETREWARDS, false, true},
        {G::MODE_CAREER, false, G::DRINK, false, false},
        {G::MODE_CAREER, false, G::AD, false, false},
        {G::MODE_CAREER, false, G::RETRY, true, true},
        {G::MODE_CAREER, true, G::NONE, false, true},
        {G::MODE_CAREER, true, G::GETREWARDS, false, true},
        {G::MODE_CAREER, true, G::DRINK, false, false},
        {G::MODE_CAREER, true, G::AD, false, false},
        {G::MODE_CAREER, true, G::RETRY, false, true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode == G::MODE_ENDLESS ? "endless" : "career") +
                     (c.practice ? " practice" : "") + " context " + std::to_string(c.context));
        // A new run for each row, because the row before has ended its own.
        Play(c.mode, c.practice);
        auto& drink = *game().EndlessSpecialPickups[zandrel::CTriggerPickup::DRINK];
        // Has to come after Play, since beginning a run puts the pickups away again.
        game().ActivateEndlessSpecialPickup(zandrel::CTriggerPickup::DRINK,
                                            *game().skateshop.SkateshopInfoNode);
        game().SetContinueContext(c.context);
        g.trace().Clear();
        game().OnEndRun();
        const std::string manager =
            c.mode == G::MODE_ENDLESS ? "CEndlessManager" : "CCareerManager";
        // The first four calls are the same for each row, then the mode's own manager follows. A
        // career RETRY, for example, goes on with CCareerManager::OnEndRun and
        // CCareerManager::UnloadLevel, and the achievements come last.
        Calls expected = {"CScoreManager::OnEndRun", "CInventoryManager::OnEndRun",
                          "CRewardManager::OnEndRun", "CGoalManager::OnEndRun",
                          manager + "::OnEndRun"};
        // The endless run end refreshes the progression after banking its checks.
        if (c.mode == G::MODE_ENDLESS)
            expected.push_back("CRewardManager::UpdateGlobalProgression");
        // The unload comes after the manager's OnEndRun, so the manager closes its run while the
        // level is still there.
        if (c.unloads) expected.push_back(manager + "::UnloadLevel");
        expected.push_back("CRewardManager::UpdateAchievements");
        EXPECT_EQ(ManagerCalls(), expected);
        EXPECT_EQ(drink.spawnedPickup->gameObject().activeSelf(), !c.parksPickups);
    }
}

struct ContinueCase {
    CGame::eGameMode mode;
    bool practice;
    CGame::eContinueContext context;
    // Seconds on the timer just before the continue; timeAfter is what must be left directly after
    // it.
    float timeBefore;
    Calls calls;
    // Stands for the finished and the time-ended flag together. They are cleared by a drink or an
    // ad outside practice and kept in the other rows.
    bool clearsFlags;
    float timeAfter;
};

TEST_F(Run, OnContinueResumesByModeContextAndPractice) {
    using G = CGame;
    // These three calls end the list for each row, whatever the mode and context.
    const Calls tail = {"CRewardManager::ResetGotAllLettersThisRun",
                        "CRewardManager::ResetCratesPickedUp", "CGoalManager::OnBeginRun"};
    const Calls endless = {"CEndlessManager::ResetUnlocksUnlockedThisRun",
                           "CCasManager::RandomizePedestrians"};
    // The restore time's seconds pop on the HUD's plus-time label.
    const Calls career = {"CCareerManager::OnContinue", "UIPopScale::Pop",
                          "CCareerManager::ResetUnlocksUnlockedThisRun"};
    const Calls careerRewards = {"CCareerManager::ResetUnlocksUnlockedThisRun"};
    // Outside practice, a career drink or ad takes the timer from 0 to 20 s, while the rewards
    // leave 12 s alone. In practice a drink turns 0.5 s into 3.5 s, an ad leaves 0 s at 0, and the
    // rewards set the clock to 60 s.
    const ContinueCase cases[] = {
        {G::MODE_ENDLESS, false, G::GETREWARDS, 0.0f, endless, false, 0.0f},
        {G::MODE_ENDLESS, false, G::DRINK, 0.0f, endless, true, 0.0f},
        {G::MODE_ENDLESS, false, G::AD, 0.0f, endless, true, 0.0f},
        {G::MODE_CAREER, false, G::GETREWARDS, 12.0f, careerRewards, false, 12.0f},
        // A career continue adds the career's restore time (20 s).
        {G::MODE_CAREER, false, G::DRINK, 0.0f, career, true, 20.0f},
        {G::MODE_CAREER, false, G::AD, 0.0f, career, true, 20.0f},
        // The rewards start the practice clock again, after the continue added its seconds.
        {G::MODE_CAREER, true, G::GETREWARDS, 12.0f, careerRewards, false, 60.0f},
        {G::MODE_CAREER, true, G::DRINK, 0.5f, careerRewards, false, 3.5f},
        {G::MODE_CAREER, true, G::AD, 0.0f, careerRewards, false, 0.0f},
    };
    for (const ContinueCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode == G::MODE_ENDLESS ? "endless" : "career") +
                     (c.practice ? " practice" : "") + " context " + std::to_string(c.context));
        Play(c.mode, c.practice);
        game().SetContinueContext(c.context);
        // Flags and time are set after Play, because beginning the run would clear the flags
        // again.
        game().finished = true;
        game().timeEnded = true;
        game().SetTimeRemaining(c.timeBefore);
        g.trace().Clear();
        game().OnContinue();
        // The row's own calls come first, then the common tail.
        Calls expected = c.calls;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(ManagerCalls(), expected);
        EXPECT_EQ(game().Finished(), !c.clearsFlags);
        EXPECT_EQ(game().TimeEnded(), !c.clearsFlags);
        EXPECT_FLOAT_EQ(game().TimeRemaining(), c.timeAfter);
    }
}

TEST_F(Run, OnEndUnlocksPostsCratesEarnedThisRun) {
    // Beginning the run notes the crates earned so far, so the first OnEndUnlocks finds no
    // difference and posts nothing.
    Play(CGame::MODE_ENDLESS);
    auto& save = *game().SaveManager->Save;
    g.trace().Clear();
    game().OnEndUnlocks();
    EXPECT_TRUE(g.trace().Matching("CRewardManager::ReportSocialLeaderboard").empty())
        << "no crate this run";
    save.EarnedRareCrates = 2;
    save.EarnedEpicCrates = 1;
    // 2 rare and 1 epic crate since the run began make the 3 that is posted: one number over all
    // kinds.
    game().OnEndUnlocks();
    EXPECT_EQ(g.trace().Matching("CRewardManager::ReportSocialLeaderboard"),
              Calls{"CRewardManager::ReportSocialLeaderboard(CRATES, 3)"});

    Play(CGame::MODE_CAREER, true);
    // Five more crates would be worth a post in a normal run, so the empty result comes from
    // practice alone.
    save.EarnedCommonCrates = 5;
    g.trace().Clear();
    game().OnEndUnlocks();
    EXPECT_TRUE(g.trace().Matching("CRewardManager::ReportSocialLeaderboard").empty())
        << "not in practice";
}

TEST_F(Run, TheCareerTimerEndsARunOnTheGround) {
    Play(CGame::MODE_CAREER);
    skater().SetState(CSkater::SKATER_ROLLING);
    game().SetTimeRemaining(0.5f);
    game().SetTimeRemaining(0.5f);
    // Half of the 0.5 s is used up. The tolerance leaves room for frame steps that don't add up to
    // exactly a quarter second.
    g.test().RunFor(0.25);
    EXPECT_NEAR(game().TimeRemaining(), 0.25f, 0.02f);
    EXPECT_FALSE(game().TimeEnded());
    g.test().RunFor(0.5);
    EXPECT_TRUE(game().TimeEnded());
    // 0.75 s have run against 0.5 s, yet the timer shows exactly zero: it stops there and does not
    // go negative.
    EXPECT_EQ(game().TimeRemaining(), 0.0f);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_FINISH);
}

TEST_F(Run, WithAComboPendingOrInTheAirTheLandingDecides) {
    Play(CGame::MODE_CAREER);
    skater().SetState(CSkater::SKATER_ROLLING);
    // A base score above zero means that a combo is pending. Time runs out at 0.1 s, but the
    // skater goes on rolling until the combo is settled.
    game().ScoreManager->baseScore = 250;
    game().SetTimeRemaining(0.1f);
    g.test().RunFor(0.5);
    EXPECT_TRUE(game().TimeEnded());
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
    // No frame runs between this line and the change to the air state. A frame here would find a
    // rolling skater without a combo and could end the run on the ground.
    game().ScoreManager->baseScore = 0;
    // High above the floor: the flight goes on past the end of time, the landing ends the run.
    skater().transform().SetPosition(skater().transform().position() +
                                     engine::Vector3{0.0f, 20.0f, 0.0f});
    skater().SetState(CSkater::SKATER_AIR);
    g.test().RunFor(0.3);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_AIR);
    // Runs up to the landing, with at most 300 frames, so a skater that never lands fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 300 && skater().SkaterState == CSkater::SKATER_AIR; ++i)
        g.test().Frames(1);
    EXPECT_EQ(skater().SkaterState, CSkater::SKATER_FINISH);
}

TEST_F(Run, TheTimerRunsOnlyInCareerPlayAndOnScaledTime) {
    struct Case {
        CGame::eGameMode mode;
        CSkater::eSkaterState state;
        bool counts;
    };
    // The timer stands still while the skater starts, continues or finishes, and in endless mode.
    // The counting row has to stay last, because the checks after the loop go on with its run and
    // its 29 seconds.
    const Case cases[] = {{CGame::MODE_CAREER, CSkater::SKATER_RUNSTART, false},
                          {CGame::MODE_CAREER, CSkater::SKATER_CONTINUE, false},
                          {CGame::MODE_CAREER, CSkater::SKATER_FINISH, false},
                          {CGame::MODE_ENDLESS, CSkater::SKATER_ROLLING, false},
                          {CGame::MODE_CAREER, CSkater::SKATER_AIR, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Play(c.mode);
        // Gives the continue state a checkpoint to put the skater back at.
        if (c.state == CSkater::SKATER_CONTINUE) game().RespawnPoint = checkpoint;
        skater().SetState(c.state);
        skater().transitionTime = 1.0e6f;  // the timed states hold for the whole second
        game().SetTimeRemaining(30.0f);
        g.test().RunFor(1.0);
        EXPECT_NEAR(game().TimeRemaining(), c.counts ? 29.0f : 30.0f, 0.02f);
    }
    skater().SlowTime();
    // One second at a time scale of 0.2 takes 0.2 s off the timer: 29 - 0.2 = 28.8.
    g.test().RunFor(1.0);
    EXPECT_NEAR(game().TimeRemaining(), 28.8f, 0.02f) << "slow motion slows the timer";
    menus().SetState(CMenuManager::MENU_PAUSE);
    g.test().RunFor(1.0);
    EXPECT_NEAR(game().TimeRemaining(), 28.8f, 0.02f) << "the pause screen stops it";
}

TEST_F(Run, OpenMinutesCountInMenusAndPlay) {
    auto& save = *game().SaveManager->Save;
    const int before = game().openMinutes.openTime;
    // 61 seconds go past one full minute and stay well short of a second, so the counter rises by
    // exactly one.
    g.test().RunFor(61.0, 0.25);
    EXPECT_EQ(game().openMinutes.openTime, before + 1);
    EXPECT_EQ(save.OpenTime, game().openMinutes.openTime);
    Play(CGame::MODE_ENDLESS);
    // Wiped by hand, so the check below passes only if leaving play writes the counter into the
    // record again.
    save.OpenTime = 0;
    menus().SetState(CMenuManager::MENU_END);
    EXPECT_EQ(save.OpenTime, game().openMinutes.openTime) << "leaving play writes the counter back";
}

TEST_F(Run, GoingToTheBackgroundSavesAndComingBackPausesAPlayingRun) {
    auto& ads = g.Service<engine::LocalAdMediation>();
    Play(CGame::MODE_ENDLESS);
    skater().SetState(CSkater::SKATER_ROLLING);
    g.trace().Clear();
    g->SendApplicationPause(true);
    // Going to the background saves once, and the ad service is told in the same event.
    EXPECT_EQ(g.trace().Matching("CSaveManager::SaveGame").size(), 1u);
    EXPECT_TRUE(ads.paused());
    g->SendApplicationPause(false);
    EXPECT_FALSE(ads.paused());
    // The run doesn't simply go on when the app returns: it comes back in the pause menu and waits
    // for the player.
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_PAUSE);
    EXPECT_EQ(game().GameState(), CGame::GAME_MENU);

    // Coming back to a menu changes nothing.
    const int reports = ads.pauseReports();
    g->SendApplicationPause(false);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_PAUSE);
    // The ad service hears of this return too, even though the menu stays as it is.
    EXPECT_EQ(ads.pauseReports(), reports + 1);
}

TEST_F(Run, QuittingSavesLikeGoingToTheBackground) {
    g.trace().Clear();
    // An app that quits may not get a pause event first, so quitting has to save by itself.
    g->SendApplicationQuit();
    EXPECT_EQ(g.trace().Matching("CSaveManager::SaveGame").size(), 1u);
}

TEST(AppEvents, AreIgnoredWhileLoading) {
    GameWorld g;
    // Three frames leave the game in the middle of its loading chain, which the next line makes
    // sure of.
    g.test().Frames(3);
    ASSERT_EQ(g.game().GameState(), CGame::GAME_LOAD);
    g->SendApplicationPause(true);
    g->SendApplicationPause(false);
    g->SendApplicationQuit();
    // A save at this point would come from a game that has not finished loading, so neither the
    // pause nor the quit may cause one.
    EXPECT_TRUE(g.trace().Matching("CSaveManager::SaveGame").empty());
    EXPECT_EQ(g.Service<engine::LocalAdMediation>().pauseReports(), 0);
}

TEST_F(Run, TheShopMovesBetweenScenery) {
    auto& model = *game().CasManager->skateshopCasModel;
    // A profile other than the shop's 0, so that both the change to the shop and the way back can
    // be seen.
    game().AmbienceManager->SetProfile(4);
    game().ReturnToSkateshop(true);
    EXPECT_FALSE(game().sceneRoots.LevelRoot->gameObject().activeSelf());
    EXPECT_TRUE(game().skateshop.SkateshopObject->activeSelf());
    EXPECT_EQ(game().AmbienceManager->profileIndex, 0);
    game().ReturnToSkating(true);
    EXPECT_TRUE(game().sceneRoots.LevelRoot->gameObject().activeSelf());
    EXPECT_EQ(game().AmbienceManager->profileIndex, 4) << "back to the profile before the crate";

    game().SetGameMode(CGame::MODE_ENDLESS);
    // On this layer the shop must not stand in the level, so going back to skating hides its
    // scenery as well as the model.
    game().EndlessManager->CurrentLayer = zandrel::CEndlessManager::SUBWAYS;
    game().ReturnToSkateshop(false);
    EXPECT_TRUE(model.gameObject().activeSelf());
    game().ReturnToSkating(false);
    EXPECT_FALSE(game().skateshop.SkateshopObject->activeSelf())
        << "the shop stands only on the streets";
    EXPECT_FALSE(model.gameObject().activeSelf());
    // Back on the streets, the same call shows the shop again.
    game().EndlessManager->CurrentLayer = zandrel::CEndlessManager::STREETS;
    game().ReturnToSkating(false);
    EXPECT_TRUE(game().skateshop.SkateshopObject->activeSelf());
}

TEST_F(Run, SetSkateshopStatePlacesTheShopModel) {
    auto& model = *game().CasManager->skateshopCasModel;
    auto& blob = model.BlobShadow->gameObject();
    using Cam = zandrel::CCameraManager;
    using Action = zandrel::CSkaterActionManager;
    // Switched off first, so that a call without an action would be caught if it turned the blob
    // shadow on.
    blob.SetActive(false);
    game().SetSkateshopState(game().skateshop.SkateshopOutfitsNode.get(), Action::ACTION_NONE,
                             Cam::CAM_SHOPOUTFITS, 0.5f, true);
    EXPECT_EQ(model.transform().parent(), game().skateshop.SkateshopOutfitsNode.get());
    // The distance is compared with a small tolerance, since a position worked out through a
    // parent may be off by float rounding.
    EXPECT_LT(glm::distance(model.transform().position(),
                            game().skateshop.SkateshopOutfitsNode->position()),
              1e-4f);
    EXPECT_EQ(model.transform().localScale(), engine::math::kOne);
    EXPECT_FALSE(blob.activeSelf()) << "no action leaves the blob shadow alone";
    const Cam& camera = *game().CameraManager;
    EXPECT_EQ(camera.cameraProfile, Cam::OVERRIDE) << "the shop's view";
    // The shop's view is not a profile of its own: the node's position is copied into the override
    // node, and the camera uses that.
    EXPECT_EQ(camera.data->OverrideNode.Position, camera.data->ShopOutfitsNode.Position);

    skater().Stance = CSkater::GOOFY;
    // With the real shadows off, the blob shadow is needed, and the call below has to switch it
    // on.
    game().CameraManager->ToggleShadows(false);
    game().SetSkateshopState(game().skateshop.SkateshopMainNode.get(),
                             static_cast<Action::eSkaterAction>(3), Cam::CAM_MAINMENU, 0.0f, true);
    // A goofy skater is the mirror image of a regular one, made by a scale of -1 along z together
    // with a half turn.
    EXPECT_EQ(model.transform().localScale(), engine::Vector3(1.0f, 1.0f, -1.0f));
    const float turn =
        model.transform().eulerAngles().y - game().skateshop.SkateshopMainNode->eulerAngles().y;
    // The added 720 keeps the value positive before fmod: a difference of -180 becomes 540 and
    // then 180, the same as a difference of +180.
    EXPECT_NEAR(std::fmod(turn + 720.0f, 360.0f), 180.0f, 0.01f) << "half round from the node";
    EXPECT_TRUE(blob.activeSelf());
    // The stance is still goofy, yet this call puts the scale back to one. The node is null here,
    // so no new place is given for the model.
    game().SetSkateshopState(nullptr, static_cast<Action::eSkaterAction>(3), Cam::CAM_SHOPTRICKS,
                             0.0f, false);
    EXPECT_EQ(model.transform().localScale(), engine::math::kOne);
    EXPECT_FALSE(blob.activeSelf()) << "the tricks camera hides it";
    game().CameraManager->ToggleShadows(true);
    // Switched on by hand, so the check below shows that the call turns it off when real shadows
    // are drawn.
    blob.SetActive(true);
    game().SetSkateshopState(nullptr, static_cast<Action::eSkaterAction>(3), Cam::CAM_MAINMENU,
                             0.0f, false);
    EXPECT_FALSE(blob.activeSelf()) << "real shadows replace it";
}

// The shop model strikes the pose of the action it is given, body and board.
TEST_F(Run, SetSkateshopStatePlaysTheActionOnTheShopModel) {
    using Action = zandrel::CSkaterActionManager;
    auto& model = *game().CasManager->skateshopCasModel;
    // The shop's copy, shown as the shop's pages show it, with its own animators.
    game().ReturnToSkateshop(false);
    ASSERT_TRUE(model.SkaterAnimator && model.BoardAnimator);
    // Two actions one after the other, so a pose left over from the first can't pass for the
    // second.
    for (const Action::eSkaterAction action : {Action::ACTION_SHOPLOOP01, Action::ACTION_INDY}) {
        game().SetSkateshopState(game().skateshop.SkateshopMainNode.get(), action,
                                 zandrel::CCameraManager::CAM_MAINMENU, 0.0f, false);
        // Body and board are checked against one hash, so both animators need a state of the same
        // name for an action.
        const int state = game().SkaterActionManager->GetAnimStateHash(action);
        // No frame runs after the call, so the new state has to be the current one at once.
        EXPECT_EQ(model.SkaterAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash, state);
        EXPECT_EQ(model.BoardAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash, state);
    }
}

TEST(Names, StripNameKeepsTheFirstWordBeforeAnyBracket) {
    // The name ends at the first blank or opening bracket, whichever comes first: here the blank
    // before "(Clone)", in the next case the bracket right after "Board". Without either the name
    // stays whole.
    EXPECT_EQ(CGame::stripName("Kickflip (Clone)"), "Kickflip");
    EXPECT_EQ(CGame::stripName("Board(Clone) extra"), "Board");
    EXPECT_EQ(CGame::stripName("Plain"), "Plain");
    EXPECT_EQ(CGame::stripName(""), "");
}

}  // namespace
