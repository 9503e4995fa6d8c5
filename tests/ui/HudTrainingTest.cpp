// The training HUD in the three training spots, on the game's own HUD
// template: the steps count what the skater reports, move on after their
// pause, and the last one completes the spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuHud;
using zandrel::CMenuManager;
using zandrel::CSkater;
using T = zandrel::CMenuHudTraining;
using zandrel::testing::GameWorld;

// Drives the training steps without real tricks. Tests call TrackAction as the skater would and
// then let frames pass, because counting happens in the call while pauses and step changes happen
// in the frame update.
class Training : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Boot()); }

    CGame& game() { return g.game(); }
    CSkater& skater() { return *g.game().skater; }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuHud& hud() { return *menus().menuHud; }
    T& training() { return *hud().menuHudTraining; }
    int Count(const std::string& call) { return static_cast<int>(g.trace().Matching(call).size()); }
    // A missing label comes back as "(none)" and not as a crash, so a renamed part fails its
    // comparison with a readable text.
    std::string Text(const char* name) {
        const engine::UiText* label = training().Label(name);
        return label ? label->text() : "(none)";
    }
    // An unknown name reads as not shown, and so does a part whose parent is hidden.
    bool Shown(const char* name) {
        const engine::SceneObject* o = training().Part(name);
        return o && o->activeInHierarchy();
    }

    // A training run from the entry pages, the skater rolling on the ground.
    void Start(int spot) {
        // City 0 holds the three training spots: 0 for the basics, 1 for street and 2 for airs.
        // The spot is set before the run begins, since it decides which step the HUD starts with.
        game().SetGameMode(CGame::MODE_CAREER);
        game().CareerManager->CurrentCityIndex = 0;
        game().CareerManager->CurrentSpotIndex = spot;
        g.AddFloor("Floor", 0.0f, 0.0f, {400.0f, 1.0f, 20.0f});
        menus().SetState(CMenuManager::MENU_ENTRY);
        game().OnBeginRun();
        menus().SetState(CMenuManager::MENU_HUD);
        game().SetTimeRemaining(1000.0f);
        // Comes after the HUD is up, so the skater is on the ground with no action running when
        // the first step looks at it.
        Roll();
        g.trace().Clear();
    }
    // The steps look at what the skater does; the tests say it.
    void Roll() {
        // Both values matter. Some steps wait for the ground by the skater's state and others by
        // the current action, so resetting one alone could leave a step waiting.
        skater().SkaterState = CSkater::SKATER_ROLLING;
        game().SkaterActionManager->currentSkaterActionEnum =
            zandrel::CSkaterActionManager::ACTION_NONE;
    }
    // Frames in which the skater keeps doing what the test set.
    void Hold(double seconds, CSkater::eSkaterState state = CSkater::SKATER_ROLLING) {
        // The state is written again before each frame because the skater's own update may change
        // it. At 0.05 s a frame, Hold(0.05) is exactly one frame. The current action is left
        // alone, so a test can keep one running through the wait.
        for (double t = 0.0; t < seconds; t += 0.05) {
            skater().SkaterState = state;
            g.test().Frames(1, 0.05);
        }
    }

    GameWorld g;
};

TEST_F(Training, ThreeOlliesCountWithTheirSoundsAndTheFliptricksFollow) {
    Start(0);
    ASSERT_TRUE(Shown("BasicsPanel"));
    ASSERT_EQ(training().state, T::OLLIE);
    EXPECT_EQ(Text("HeaderText"), "Ollies");
    EXPECT_EQ(Text("OlliesGoalText"), "0/3 Ollies");
    // Each ollie writes the same text to the step's row and to the message, and plays the sound
    // with its own number. Each sound must have been heard exactly once.
    for (int n = 1; n <= 3; ++n) {
        training().TrackAction(T::OLLIE);
        const std::string label = std::to_string(n) + "/3 Ollies";
        EXPECT_EQ(Text("OlliesGoalText"), label);
        EXPECT_EQ(Text("GotObjectiveText"), label);
        EXPECT_EQ(Count("CSoundManager::SoundEvent(GOALCOMPLETE0" + std::to_string(n) + ")"), 1)
            << n;
    }
    EXPECT_TRUE(Shown("OlliesGoalCheck"));
    // The step pauses for 1.5 s after its last ollie. 1.4 s is still inside and 0.2 s more is past
    // it.
    Hold(1.4);
    EXPECT_EQ(training().state, T::OLLIE) << "the step's pause";
    Hold(0.2);
    EXPECT_EQ(training().state, T::KICKFLIP);
    EXPECT_EQ(Text("HeaderText"), "Fliptricks");
    EXPECT_EQ(Text("KickflipsGoalText"), "0/3 Flip Tricks");
}

// A trick past the step's target counts nothing and plays nothing, but its name still shows.
TEST_F(Training, AFliptrickPastTheTargetOnlyShowsItsName) {
    Start(0);
    // Jumps straight to the step, so the ollies don't have to be played first.
    training().SetState(T::KICKFLIP);
    auto& actions = *game().SkaterActionManager;
    actions.currentSkaterActionEnum = zandrel::CSkaterActionManager::ACTION_KICKFLIP;
    for (int n = 0; n < 3; ++n)
        training().TrackAction(T::KICKFLIP);
    // Uses up 1.0 s of the step's 1.5 s, so the extra trick comes while the step is complete but
    // not yet left.
    Hold(1.0);
    g.trace().Clear();
    // Named again after the frames above, because the text shown is looked up from the current
    // action and not from what TrackAction is given.
    actions.currentSkaterActionEnum = zandrel::CSkaterActionManager::ACTION_KICKFLIP;
    training().TrackAction(T::KICKFLIP);
    EXPECT_EQ(training().currentNumber, 3);
    EXPECT_EQ(Count("CSoundManager::SoundEvent"), 0);
    EXPECT_TRUE(Shown("FliptrickInfoText"));
    EXPECT_EQ(Text("FliptrickInfoText"),
              actions.GetAction(zandrel::CSkaterActionManager::ACTION_KICKFLIP).DisplayName + "!");
    Hold(0.4);
    EXPECT_TRUE(Shown("FliptrickInfoText"));
    EXPECT_EQ(training().state, T::KICKFLIP) << "still in the step's 1.5 s";
    // The name has now been up for 1.0 s, past its 0.9 s. The check before this came at 0.4 s.
    Hold(0.6);
    EXPECT_FALSE(Shown("FliptrickInfoText")) << "0.9 s";
}

TEST_F(Training, AfterTheSecondGrindTheNextStepWaitsForTheGround) {
    Start(0);
    training().SetState(T::GRIND);
    auto& actions = *game().SkaterActionManager;
    training().TrackAction(T::GRIND);
    training().TrackAction(T::GRIND);
    EXPECT_EQ(Text("GrindsGoalText"), "2/2 Grinds");
    // Hold doesn't touch the current action, so this one lasts through the whole wait and keeps
    // the step from moving on, however long its pause is over.
    actions.currentSkaterActionEnum = static_cast<zandrel::CSkaterActionManager::eSkaterAction>(33);
    Hold(2.5);
    EXPECT_EQ(training().state, T::GRIND) << "still on the rail";
    actions.currentSkaterActionEnum = zandrel::CSkaterActionManager::ACTION_NONE;
    // Two frames are enough, since the pause has long run out and only the ground was missing.
    Hold(0.1);
    EXPECT_EQ(training().state, T::TRANSFER);
}

TEST_F(Training, TheTransferEndsTheBasicsWithItsEventsOnceAndTheGoalsASecondLater) {
    Start(0);
    auto& goals = game().GoalManager->activeGoals;
    // Three blank goals, none completed, so any completion seen below comes from the end of
    // training.
    goals.assign(3, zandrel::CGoal{});
    training().SetState(T::TRANSFER);
    auto& analytics = g.Service<engine::LocalAnalytics>();
    auto& attribution = g.Service<engine::LocalAttribution>();
    // Booting and starting the run may have logged events already, so the test compares with the
    // numbers from before the step.
    const std::size_t analyticsBefore = analytics.events().size();
    const std::size_t attributionBefore = attribution.events().size();
    training().TrackAction(T::TRANSFER);
    // A second report of the same transfer must not send the events again. allCompleted is set by
    // then.
    training().TrackAction(T::TRANSFER);
    EXPECT_TRUE(training().allCompleted);
    ASSERT_EQ(analytics.events().size(), analyticsBefore + 1);
    EXPECT_EQ(analytics.events().back().name, "tutorial_complete");
    EXPECT_EQ(attribution.events().size(), attributionBefore + 1);
    // Nothing but the events happens at once. The goals and the clock wait a second: at 0.9 s they
    // are untouched and at 1.1 s they are done.
    Hold(0.9);
    EXPECT_FALSE(goals[0].Completed);
    EXPECT_GT(game().TimeRemaining(), 0.0f);
    Hold(0.2);
    for (const auto& goal : goals)
        EXPECT_TRUE(goal.Completed);
    // Emptying the clock is how the training run ends, so the goals must be completed by the same
    // moment.
    EXPECT_FLOAT_EQ(game().TimeRemaining(), 0.0f);
    EXPECT_EQ(training().state, T::DEFAULT);
    EXPECT_FALSE(Shown("Header")) << "the training HUD hides itself";
    EXPECT_EQ(analytics.events().size(), analyticsBefore + 1) << "once";
}

TEST_F(Training, ATurnaroundDuringTheCooldownPopsTheButtonButDoesNotCount) {
    Start(1);
    ASSERT_EQ(training().state, T::TURNAROUND);
    EXPECT_EQ(Text("TurnaroundGoalText"), "0/2 Turn Around");
    // A cooldown above zero means the turnaround isn't ready yet. The attempt still gets its pop
    // as an answer, but the count stays at 0. With -1 the same call counts.
    skater().turnAroundCooldownTime = 2.0f;
    training().TrackAction(T::TURNAROUND);
    EXPECT_EQ(training().currentNumber, 0);
    EXPECT_EQ(Count("UIPopScale::Pop"), 1);
    skater().turnAroundCooldownTime = -1.0f;
    training().TrackAction(T::TURNAROUND);
    EXPECT_EQ(Text("TurnaroundGoalText"), "1/2 Turn Arounds");
}

TEST_F(Training, TheLastStepsOfStreetAndAirsEndTheirTypesAfterTheirPauses) {
    struct Row {
        int spot;
        T::eState last;
        double pause;
    };
    // Each last step has a pause of its own. The checks stand 0.2 s to either side of it: 3.3 s
    // and 3.7 s for the boardslide, 0.8 s and 1.2 s for the flip.
    for (const Row& r : {Row{1, T::BOARDSLIDE, 3.5}, Row{2, T::FLIP, 1.0}}) {
        SCOPED_TRACE(r.spot);
        // Starts again in the same world, which also puts the clock back to 1000 s after the
        // previous row ran it to zero.
        Start(r.spot);
        training().SetState(r.last);
        // Three reports are enough to finish either step. Any beyond its target count nothing.
        for (int n = 0; n < 3; ++n)
            training().TrackAction(r.last);
        Hold(r.pause - 0.2);
        EXPECT_GT(game().TimeRemaining(), 0.0f);
        Hold(0.4);
        EXPECT_FLOAT_EQ(game().TimeRemaining(), 0.0f);
    }
}

TEST_F(Training, ABoostDuringTheGrabStepIsNotedNotCountedAndTheGroundClearsIt) {
    Start(2);
    training().SetState(T::GRAB);
    // The report names another step than the current one. It is kept in didBoost, because a grab
    // needs the boost before it, and leaves the grab count at 0.
    training().TrackAction(T::BOOST);
    EXPECT_TRUE(training().didBoost);
    EXPECT_EQ(training().currentNumber, 0);
    // Landing ends the jump that the boost was for, so two frames on the ground must drop the
    // note.
    Hold(0.1, CSkater::SKATER_ROLLING);
    EXPECT_FALSE(training().didBoost);
}

TEST_F(Training, ABailAndTheFreeContinueResumeTheSameStep) {
    Start(1);
    training().SetState(T::MANUAL);
    training().TrackAction(T::MANUAL);
    ASSERT_EQ(training().currentNumber, 1);
    game().Bail(CGame::BAIL_BALANCE, {0.0f, 1.0f, 0.0f});
    g.test().Frames(1);
    ASSERT_EQ(hud().HudState, CMenuHud::HUD_BAIL);
    // The training panel gives way to the bail panel, but its step and count are kept underneath.
    EXPECT_FALSE(hud().TrainingPanel->activeSelf());
    EXPECT_TRUE(hud().BailContinueFreeTrainingPanel->activeInHierarchy());
    hud().btnBailContinue();
    // The way back to the HUD takes some frames, so the test waits for the menu state, for two
    // seconds at most.
    ASSERT_TRUE(g.RunUntil([&] { return menus().MenuState() == CMenuManager::MENU_HUD; }, 2.0));
    EXPECT_TRUE(hud().TrainingPanel->activeSelf());
    EXPECT_EQ(training().state, T::MANUAL);
    // Entering the step afresh would set the count back to 0. Still being 1 shows that the run
    // resumed and the step was not started over.
    EXPECT_EQ(training().currentNumber, 1);
    EXPECT_EQ(Text("ManualsGoalText"), "1/3 Manuals");
}

// A frame of a step on the ground shows that step's instructions, by the trigger it is in.
TEST_F(Training, EachStepShowsItsInstructionsOnTheGround) {
    struct Row {
        int spot;
        T::eState step;
        bool inTrigger;  // the grind or boost trigger
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // clang-format off
    const Row rows[] = {
        {0, T::OLLIE, false, {"OllieInstructionText01", "OllieInstructionPanel"}, {"OllieInstructionText02"}},
        {0, T::KICKFLIP, false, {"FliptrickInstructionText01", "FliptrickInstructionPanel"},
         {"FliptrickInstructionText02"}},
        {0, T::MAXOLLIE, false, {"MaxOllieInstructionText01", "MaxOllieInstructionPanel"},
         {"MaxOllieInstructionText02"}},
        {0, T::GRIND, false, {"GrindInstructionText", "GrindInstructionPanel"}, {"BalanceInstructionText"}},
        {0, T::TRANSFER, false, {}, {"TransferInstructionText", "TransferButton"}},
        {1, T::TURNAROUND, false, {"TurnaroundInstructionText01", "TurnaroundButton"},
         {"TurnaroundInstructionText02", "TurnaroundCooldownPanel"}},
        {1, T::MANUAL, false, {"ManualInstructionText01", "OllieInstructionPanel"},
         {"BalanceInstructionText", "ManualInstructionText02"}},
        {1, T::NOSEGRIND, false, {"NosegrindInstructionText01", "OllieInstructionPanel"},
         {"NosegrindInstructionText03"}},
        {1, T::SPIN, false, {"SpinInstructionText01", "OllieInstructionPanel"},
         {"SpinInstructionText02", "SpinButton"}},
        {1, T::BOARDSLIDE, false, {"BoardslideInstructionText01", "OllieInstructionPanel"},
         {"BoardslideInstructionText02", "SpinButton"}},
        {2, T::BOOST, false, {"BoostInstructionText01"}, {"BoostInstructionText02"}},
        {2, T::BOOST, true, {"BoostInstructionText02"}, {"BoostInstructionText01"}},
        {2, T::GRAB, false, {"GrabInstructionText01"}, {"GrabInstructionText02", "GrabInstructionText04"}},
        {2, T::FLIP, false, {"FlipInstructionText01"}, {"FlipInstructionText02", "FlipInstructionPanel"}},
    };
    // clang-format on
    for (const Row& r : rows) {
        // The step prints as its number, so a failure is matched to its row by that number and the
        // trigger flag.
        SCOPED_TRACE(testing::Message() << "step " << r.step << ", in trigger " << r.inTrigger);
        Start(r.spot);
        // Has to follow Start, which puts the HUD on the spot's own first step.
        training().SetState(r.step);
        // Both flags get the row's value, since a step looks only at the trigger it cares about.
        // The two boost rows differ in nothing else and must swap their instruction texts.
        training().SetInGrindTrigger(r.inTrigger);
        training().SetInBoostTrigger(r.inTrigger);
        Hold(0.05);
        for (const char* name : r.shown)
            EXPECT_TRUE(Shown(name)) << name;
        // The rows share one world, so this also catches parts left on by an earlier step.
        for (const char* name : r.hidden)
            EXPECT_FALSE(Shown(name)) << name;
    }
}

}  // namespace
