// The pages between spot selection and the HUD: the loading page and the
// career intro cameras, on the booted game with its own pages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuEntryCareerCameras.h"
#include "screens/CMenuEntryLoading.h"
#include "skater/CSkater.h"
#include "support/CareerFixtures.h"
#include "support/GameWorld.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::CCareerCamera;
using zandrel::CGame;
using zandrel::CMenuEntry;
using zandrel::CMenuManager;
using zandrel::CSpot;
using zandrel::testing::GameWorld;
using Cameras = zandrel::CMenuEntryCareerCameras;
using Loading = zandrel::CMenuEntryLoading;
using F = zandrel::CCameraManager::efunction;

// Each test starts on spot 3 of a five-spot city, the first one past the three training spots,
// because training spots get a fixed tip and no intro.
class EntryPages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // With the bypass on, the intro is passed over, as the last row of the final test shows.
        game().BypassEntryMenus = false;
        // One city: three training spots and two more.
        career().Cities = {zandrel::testing::OpenCity("Harbour", 5)};
        Choose(0, 3);
    }
    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *game().MenuManager; }
    zandrel::CCareerManager& career() { return *game().CareerManager; }
    Loading& loading() { return *menus().menuEntry->menuEntryLoading; }
    Cameras& cameras() { return *menus().menuEntry->menuEntryCareerCameras; }
    CSpot& spot() { return *career().CurrentSpot(); }
    // Indices of -1 for both city and spot stand for practice. The helper spot() dereferences the
    // current spot, so it is for use after a real spot has been chosen.
    void Choose(int city, int spot) {
        game().SetGameMode(CGame::MODE_CAREER);
        career().CurrentCityIndex = city;
        career().CurrentSpotIndex = spot;
    }
    void Enter(CMenuEntry::eEntryState state) {
        // Cleared before the page opens, so that Count covers this opening alone, including calls
        // made while the state is being set.
        g.trace().Clear();
        // Set before the menu changes state, because entering MENU_ENTRY goes to the page named
        // here.
        menus().NextEntryState = state;
        menus().SetState(CMenuManager::MENU_ENTRY);
    }
    std::size_t Count(const std::string& call) { return g.trace().Matching(call).size(); }
    // Runs at 60 frames to the second and drops any fraction of a frame: 2.5 gives 150 frames.
    void Seconds(double s) { g.test().Frames(static_cast<int>(s * 60.0)); }
    // A missing label reads "-", which tells it apart from a label that is present but empty.
    static std::string Text(const engine::Ref<engine::UiText>& t) { return t ? t->text() : "-"; }
    // Set to start, which the HUD takes on to the run start.
    bool Starting() {
        const auto state = game().skater->SkaterState;
        return state == zandrel::CSkater::SKATER_START ||
               state == zandrel::CSkater::SKATER_RUNSTART;
    }
    static bool Shown(const engine::Ref<engine::UiText>& t) {
        return t && t->gameObject().activeSelf();
    }

    GameWorld g;
};

// The load has happened by 2.5 s, while the page is still open; at 3.5 s the page has closed,
// passed through an intro without shots and reached the HUD.
TEST_F(EntryPages, LoadingLoadsOnceThenStepsASecondEachToTheIntro) {
    Enter(CMenuEntry::ENTRY_LOADING);
    ASSERT_EQ(loading().LoadingState(), Loading::LOADING_OPEN);
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(MENU_STARTLOADING)"), 1u) << "MENU_STARTLOADING";
    EXPECT_EQ(Text(loading().LocationText), "Harbour: Spot 3");
    EXPECT_TRUE(Shown(loading().TipText)) << "a finish-line spot shows a tip";
    EXPECT_FALSE(loading().SessionPanel->activeSelf());
    Seconds(2.5);
    EXPECT_EQ(Count("CCareerManager::LoadLevel"), 1u);
    EXPECT_EQ(loading().LoadingState(), Loading::LOADING_OPEN) << "about 3 s after the load";
    Seconds(1.0);
    // Counted again after the page has closed, since a step that repeated the load would show up
    // as 2.
    EXPECT_EQ(Count("CCareerManager::LoadLevel"), 1u);
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(MENU_STOPLOADING)"), 1u) << "MENU_STOPLOADING";
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD)
        << "through the intro, which has no shots";
    EXPECT_EQ(Count("CMenuEntry::SetState(ENTRY_CAREERCAMERAS)"), 1u);
}

// Spot 1 is a training spot, so it shows the instruction tip and no session panel even though its
// type is set to SESSION.
TEST_F(EntryPages, LoadingNamesThePlaceAndPicksItsTip) {
    const struct {
        int spot;
        CSpot::eLevelType type;
        bool session;
        const char* tip;  // none: a random one
    } rows[] = {
        {3, CSpot::SESSION, true, nullptr},
        {4, CSpot::FINISHLINE, false, nullptr},
        {1, CSpot::SESSION, false, "Follow the Instructions to Learn the Game"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spot);
        Choose(0, row.spot);
        // Written over the fixture's own type, so the row alone decides which panel is expected.
        spot().LevelType = row.type;
        Enter(CMenuEntry::ENTRY_LOADING);
        EXPECT_EQ(loading().SessionPanel->activeSelf(), row.session);
        EXPECT_EQ(Shown(loading().SessionTipText), row.session);
        EXPECT_EQ(Shown(loading().TipText), !row.session);
        // A random tip has no fixed text to compare, so for those rows just the visibility is
        // checked.
        if (row.tip) {
            EXPECT_EQ(Text(loading().TipText), row.tip);
        }
        // Closed before the next row, so that each row opens the page from its off state.
        loading().SetState(Loading::LOADING_OFF);
    }
    // Endless before the run: the start layer and tier; during it, an unknown next tier hides it.
    game().SetGameMode(CGame::MODE_ENDLESS);
    game().EndlessManager->StartLayer = zandrel::CEndlessManager::SUBWAYS;
    // The index counts from zero, so 2 reads as "Tier Three".
    game().skater->SetStartSpeedIndex(2);
    Enter(CMenuEntry::ENTRY_LOADING);
    EXPECT_EQ(Text(loading().LocationText), "Subways: Tier Three");
    EXPECT_EQ(Text(loading().LoadingText), "Generating...");
    EXPECT_TRUE(loading().RecordsDistancePanel->activeSelf());
    loading().SetState(Loading::LOADING_OFF);
    // On the HUD the page takes its place name from the next tier and layer instead of the start
    // values. The values -1 and 99 try both ends of the tier names.
    menus().SetState(CMenuManager::MENU_HUD);
    loading().NextEndlessTier = -1;
    loading().NextEndlessLayer = 3;
    // Set on the page itself rather than through Enter, which would leave the HUD and so lose the
    // state being tested.
    loading().SetState(Loading::LOADING_OPENING);
    EXPECT_FALSE(Shown(loading().LocationText));
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD) << "nothing loads for the HUD";
    loading().NextEndlessTier = 99;  // past the names: hidden, not read
    loading().SetState(Loading::LOADING_OPENING);
    EXPECT_FALSE(Shown(loading().LocationText));
    loading().SetState(Loading::LOADING_CLOSING);
    EXPECT_EQ(loading().LoadingState(), Loading::LOADING_OFF);
}

// A single digit must come out without padding or separator, and 12345 as "12,345". A career spot
// shows the score records and hides the distance panel that endless uses.
TEST_F(EntryPages, LoadingRecordsReadPlainBelowTenAndSeparatedAbove) {
    spot().HighScore = 9;
    spot().HighCombo = 12345;
    Enter(CMenuEntry::ENTRY_LOADING);
    EXPECT_EQ(Text(loading().HighScore), "9");
    EXPECT_EQ(Text(loading().HighCombo), "12,345");
    EXPECT_FALSE(loading().RecordsDistancePanel->activeSelf());
    EXPECT_TRUE(loading().RecordsPanel->activeSelf());
}

// The stop sound is still expected once although no start sound was played, and the HUD is reached
// without a single frame being run.
TEST_F(EntryPages, PracticeLoadsNothingAndGoesStraightToTheRun) {
    Choose(-1, -1);
    Enter(CMenuEntry::ENTRY_LOADING);
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(MENU_STARTLOADING)"), 0u);
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(MENU_STOPLOADING)"), 1u);
    EXPECT_EQ(Count("CCareerManager::LoadLevel"), 0u);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD);
    EXPECT_TRUE(Starting()) << game().skater->SkaterState;
}

// At one half, ease-in gives 1 - cos(45 degrees) = 0.29289 and ease-out gives 0.70711. An unknown
// function value behaves as linear at the two points tested, and each function must end at 1.
TEST(CareerCameras, TheEasings) {
    const struct {
        F function;
        float half;  // at p = 0.5
    } rows[] = {
        {F::F_LINEAR, 0.5f},       {F::F_EASEIN, 1.0f - std::cos(0.25f * 3.1415927f)},
        {F::F_EASEOUT, 0.70711f},  {F::F_EXPONENTIAL, 0.25f},
        {F::F_SMOOTHSTEP, 0.5f},   {F::F_SMOOTHERSTEP, 0.5f},
        {static_cast<F>(9), 0.5f},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(Cameras::getModifiedPercent(0.5f, row.function), row.half, 1e-4f);
        EXPECT_NEAR(Cameras::getModifiedPercent(1.0f, row.function), 1.0f, 1e-4f);
    }
    // Smoother-step passes through 0.5 at the middle just as linear and smooth-step do, so a
    // quarter tells them apart: 10(0.25^3) - 15(0.25^4) + 6(0.25^5) = 0.15625 - 0.05859 + 0.00586
    // = 0.10352.
    EXPECT_NEAR(Cameras::getModifiedPercent(0.25f, F::F_SMOOTHERSTEP), 0.103516f, 1e-5f);
}

class Intro : public EntryPages {
protected:
    // `n` shots of a second's move and a second's hold each, the goals given.
    void Shots(int n, int goals) {
        // Writes to the spot that is current at the time of the call, so a real spot must be
        // chosen first.
        auto& shots = spot().TierCameras[0];
        shots.clear();
        for (int i = 0; i < n; ++i) {
            CCareerCamera shot;
            shot.TransitionTime = 1.0f;
            shot.DelayTime = 1.0f;
            shot.Text = "Shot " + std::to_string(i);
            // Positions differ from shot to shot by one unit in x, and the linear function keeps
            // the movement even.
            shot.Position = {static_cast<float>(i), 10.0f, -20.0f};
            shot.Function = F::F_LINEAR;
            shots.push_back(shot);
        }
        auto& active = game().GoalManager->activeGoals;
        active.assign(static_cast<std::size_t>(goals), zandrel::CGoal{});
        for (int i = 0; i < goals; ++i)
            active[static_cast<std::size_t>(i)].Description = "Goal " + std::to_string(i);
    }
    // Steps through the intro by hand: one frame to let the shot set its caption, then the next
    // button. A shot lasts two seconds, so a single frame cannot end it, and the list holds one
    // caption per shot. Pressing next on the last shot leaves the open state and ends the loop.
    std::vector<std::string> Captions() {
        std::vector<std::string> seen;
        while (cameras().CareerCamerasState() == Cameras::CAREERCAMERAS_OPEN) {
            g.test().Frames(1);
            seen.push_back(Text(cameras().ShotText));
            cameras().btnNext();
        }
        return seen;
    }
};

// The first shot keeps its own text and the last two say "Get Ready", so the shots between them
// carry goals. Five shots leave two places for three goals and Goal 0 drops out; six shots have
// room for all three. With two goals in two places, Goal 0 is expected in both.
TEST_F(Intro, CaptionsAreTheTextThenTheGoalsThenGetReady) {
    using Seen = std::vector<std::string>;
    Shots(5, 3);
    Enter(CMenuEntry::ENTRY_CAREERCAMERAS);
    EXPECT_EQ(Captions(), (Seen{"Shot 0", "Goal 1", "Goal 2", "Get Ready", "Get Ready"}));
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD);
    Shots(6, 3);
    Enter(CMenuEntry::ENTRY_CAREERCAMERAS);
    EXPECT_EQ(Captions(), (Seen{"Shot 0", "Goal 0", "Goal 1", "Goal 2", "Get Ready", "Get Ready"}));
    Shots(5, 2);
    Enter(CMenuEntry::ENTRY_CAREERCAMERAS);
    EXPECT_EQ(Captions(), (Seen{"Shot 0", "Goal 0", "Goal 0", "Get Ready", "Get Ready"}));
}

// One second of movement and one of holding: at 0.5 s the shot is moving, at 1.1 s it holds at its
// target, and at 2.2 s the intro is over.
TEST_F(Intro, AShotMovesHoldsAndHandsOverKeepingTheCamerasWorldPose) {
    Shots(1, 3);
    spot().TierCameras[0][0].Position = {30.0f, 12.0f, -8.0f};
    Enter(CMenuEntry::ENTRY_CAREERCAMERAS);
    ASSERT_EQ(cameras().CareerCamerasState(), Cameras::CAREERCAMERAS_OPEN);
    EXPECT_FALSE(cameras().NextButton->activeSelf()) << "a single shot has no next";
    engine::Transform& camera = *game().CameraManager->CameraTransform;
    engine::Transform* rig = camera.parent();
    EXPECT_EQ(rig, nullptr) << "detached during the intro";
    Seconds(0.5);
    EXPECT_EQ(cameras().ShotState(), Cameras::TRANSITIONING);
    Seconds(0.6);
    EXPECT_EQ(cameras().ShotState(), Cameras::DELAYING);
    // The camera has no parent during the intro, so its position can be compared directly with the
    // shot's world position.
    EXPECT_NEAR(glm::length(camera.position() - engine::Vector3{30, 12, -8}), 0.0f, 1e-4f);
    Seconds(1.1);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD);
    ASSERT_NE(camera.parent(), nullptr) << "back under its rig";
}

TEST_F(Intro, ReattachingKeepsTheWorldPoseUnderATurnedRig) {
    Shots(1, 0);
    // Without movement time the shot is already holding after the first frame, so the camera
    // stands still at its target when the pose is taken.
    spot().TierCameras[0][0].TransitionTime = 0.0f;  // a cut
    spot().TierCameras[0][0].Position = {5.0f, 6.0f, 7.0f};
    engine::Transform& camera = *game().CameraManager->CameraTransform;
    ASSERT_NE(camera.parent(), nullptr);
    // The turn makes local and world positions differ; a camera reattached with its local values
    // kept would jump, and the comparison below would catch it.
    camera.parent()->SetRotation(engine::math::Euler({0.0f, 90.0f, 0.0f}));
    Enter(CMenuEntry::ENTRY_CAREERCAMERAS);
    g.test().Frames(1);
    EXPECT_EQ(cameras().ShotState(), Cameras::DELAYING) << "a cut only holds";
    // Copied before closing, since the closing step is what puts the camera back under its rig.
    const engine::Vector3 world = camera.position();
    cameras().SetState(Cameras::CAREERCAMERAS_CLOSING);
    EXPECT_NEAR(glm::length(camera.position() - world), 0.0f, 1e-4f);
}

TEST_F(Intro, SkipEndsAtOnceAndTheCameraSnapsBack) {
    Shots(4, 3);
    Enter(CMenuEntry::ENTRY_CAREERCAMERAS);
    // Half a second in, the first of four shots is still moving, so the skip has to cut a movement
    // short.
    Seconds(0.5);
    ASSERT_TRUE(g.Press("Skip"));
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD);
    const auto states = g.trace().Matching("CCameraManager::SetState");
    ASSERT_FALSE(states.empty());
    // Looks at the first camera state call since the trace was cleared; its last argument of 0
    // means no time is spent on the way back.
    EXPECT_NE(states.front().find(", 0)"), std::string::npos) << "at once: " << states.front();
    EXPECT_GE(Count("CMusicManager::PauseGameMusic(false)"), 1u);
}

TEST_F(Intro, NoIntroForPracticeTrainingNoShotsOrABypass) {
    const struct {
        const char* what;
        int city, spot;
        int shots;
        bool bypass;
    } rows[] = {{"practice", -1, -1, 3, false},
                {"training", 0, 1, 3, false},
                {"no shots", 0, 3, 0, false},
                {"bypass", 0, 3, 3, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Choose(0, 3);
        // Shots are laid on spot 3 before the row's own choice is made, because the practice row
        // selects no spot to write to.
        Shots(row.shots, 3);
        Choose(row.city, row.spot);
        // The training spot gets a copy of the shots, so that being a training spot, and not an
        // empty shot list, is what keeps the intro away.
        if (row.spot == 1) spot().TierCameras[0] = career().Cities[0].Spots[3].TierCameras[0];
        game().BypassEntryMenus = row.bypass;
        Enter(CMenuEntry::ENTRY_CAREERCAMERAS);
        EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD);
        EXPECT_TRUE(Starting()) << game().skater->SkaterState;
        // The HUD is also where a finished intro ends; that the music was not paused shows that
        // none was started.
        EXPECT_EQ(Count("CMusicManager::PauseGameMusic(true)"), 0u);
    }
}

}  // namespace
