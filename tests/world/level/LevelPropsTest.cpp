/*
 * Exercises breakable props, moving props, stairs and use-limited ramps through gtest cases. Each
 * rig extends TriggerRig: its constructor builds a template text, has Make turn it into objects
 * and keeps a pointer to the component under test. A test then sets what the component reads, such
 * as skater position, game state or time scale, calls its entry point directly where one is
 * needed, runs frames and checks what is shown, what plays and which calls the trace holds.
 * ShatterRig and RampRig run the first frame in their constructors; MoverRig and StairsRig leave
 * it to the test, so state that matters at the start can still be changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TriggerRig.h"
#include "engine/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "presentation/audio/CSoundManager.h"
#include "skater/CSkaterColliderBoard.h"
#include "ui/CMenuEntry.h"
#include "world/ambient/AirplaneNode.h"
#include "world/ambient/AirplanePath.h"
#include "world/level/CContainer.h"
#include "world/level/CTriggerMoveObject.h"
#include "world/level/CTriggerShatter.h"
#include "world/level/CTriggerStairs.h"
#include "world/level/CUseLimit.h"
#include "world/level/CUseLimitCollision.h"

using zandrel::CGame;
using zandrel::CSoundManager;
using zandrel::CTriggerMoveObject;
using zandrel::CTriggerShatter;
using zandrel::testing::TriggerRig;

namespace {

// A breakable prop with sparks on either side, a piece to hide and debris;
// with `pieces`, a chain of that many pieces one unit apart from x 0, and
// `effects` chain effects in a parent of their own.
struct ShatterRig : TriggerRig {
    engine::SceneObject* root = nullptr;
    CTriggerShatter* prop = nullptr;

    explicit ShatterRig(int pieces, int effects = -1, bool autoReset = false) {
        // A negative count means one effect per piece, so ShatterRig(5) gets five of each while
        // ShatterRig(2, 4) gets two pieces and four effects. An explicit 0 stays 0.
        if (effects < 0) effects = pieces;
        std::string text =
            "object Prop tag=shatter\n"
            "  component CTriggerShatter particlesLeft=@SparksLeft particlesRight=@SparksRight "
            "ObjectToHide=@Whole containerToLoad=@Debris triggerSound=2 TrackedObjectType=0";
        if (autoReset) text += " AutoReset=true";
        // Without pieces the prop gets no chain parents at all, though the empty Pieces and
        // Effects objects are still created below.
        if (pieces > 0) text += " ObjectsToHide=@Pieces EffectsToPlay=@Effects";
        text +=
            "\n  object SparksLeft\n    component ParticleSystem playOnAwake=false\n"
            "  object SparksRight\n    component ParticleSystem playOnAwake=false\n"
            "  object Whole\n"
            "  object Debris\n    component CContainer\n"
            "  object Pieces\n";
        for (int i = 0; i < pieces; ++i) {
            text += "    object Piece" + std::to_string(i + 1) + " position=" + std::to_string(i) +
                    ",0,0\n";
        }
        text += "  object Effects\n";
        for (int i = 0; i < effects; ++i) {
            text += "    object Effect" + std::to_string(i + 1) +
                    "\n      component ParticleSystem playOnAwake=false\n";
        }
        root = Make(text);
        prop = root->GetComponent<CTriggerShatter>();
        Frame();  // start: the chain is built, the debris loaded and hidden
    }
    // Names count from 1 while positions and orderedElements count from 0: Piece4 stands at x 3
    // and is orderedElements[3].
    engine::SceneObject& Piece(int n) { return *root->Find("Pieces/Piece" + std::to_string(n)); }
    bool Hidden(int n) { return !Piece(n).activeSelf(); }
    engine::ParticleSystem& Effect(int n) {
        return *root->Find("Effects/Effect" + std::to_string(n))
                    ->GetComponent<engine::ParticleSystem>();
    }
    bool Whole() { return root->Find("Whole")->activeSelf(); }
    bool DebrisShown() { return root->Find("Debris")->activeSelf(); }
};

}  // namespace

// The rig's constructor has already run the first frame, so these checks see the result of the
// start with no further step. Index 2 is compared with Piece3 and Effect3, which pins the pairing
// of the two parents by child order.
TEST(BreakableProps, StartLoadsTheDebrisHiddenAndBuildsTheChainInChildOrder) {
    ShatterRig rig(3);
    EXPECT_EQ(rig.Count("CContainer::Load"), 1);
    EXPECT_FALSE(rig.DebrisShown());
    ASSERT_EQ(rig.prop->orderedElements.size(), 3u);
    EXPECT_TRUE(rig.prop->hasAdditionalElements);
    EXPECT_TRUE(rig.prop->hasAdditionalElementsToHide);
    EXPECT_EQ(rig.prop->orderedElements[2].ObjectToHide.get(), &rig.Piece(3));
    EXPECT_EQ(rig.prop->orderedElements[2].EffectsToPlay.get(), &rig.Effect(3));
    // There is one routine slot per chain element.
    EXPECT_EQ(rig.prop->triggerElementRoutines.size(), 3u);
}

// Five pieces hit nearest the fourth: the fourth at once, then one ring per
// chain delay outwards, in real time whatever the time scale.
TEST(BreakableProps, TheChainBreaksInRingsOfOneChainDelayAtTimeScaleOneAndInSlowMotion) {
    // A fresh rig is built for each scale, because a prop that has broken stays broken without
    // AutoReset. At scale 0.2 a ring of 0.1 real seconds lasts only 0.02 s of game time; a plain
    // 0.1 s wait in game time would stretch to 0.5 real seconds and miss the expected times.
    for (const float scale : {1.0f, 0.2f}) {
        SCOPED_TRACE(scale);
        ShatterRig rig(5);
        rig.SetTimeScale(scale);
        // The pieces stand at x 0 to 4, so from 3.1 the nearest is Piece4 at x 3, 0.1 away; Piece5
        // is 0.9 away.
        rig.skater.transform().SetPosition({3.1f, 0, 0});
        // The hit is timed on the unscaled clock before the call, so the differences below are
        // real seconds whatever the time scale.
        const double hit = rig.w->clock().preciseUnscaledTime();
        rig.prop->DoShatter();
        // Slot 0 is unused so that the index matches the piece name. The -1 marks a piece not yet
        // seen hidden, and keeps only the first frame in which it is.
        std::vector<double> hidden(6, -1.0);
        for (int frame = 0; frame < 200; ++frame) {
            rig.Frame(0.005);
            for (int n = 1; n <= 5; ++n) {
                if (hidden[n] < 0 && rig.Hidden(n))
                    hidden[n] = rig.w->clock().preciseUnscaledTime() - hit;
            }
        }
        // Each time is the distance from Piece4 in the chain times 0.1 s: Piece1 is three steps
        // away and goes at 0.3, Piece3 and Piece5 are one step away and go together at 0.1. The
        // tolerance of 0.006 is just above one 0.005 s frame, since a break is only noticed at the
        // end of a frame.
        const double expected[] = {0, 0.3, 0.2, 0.1, 0.0, 0.1};
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            EXPECT_NEAR(hidden[n], expected[n], 0.006);
            EXPECT_TRUE(rig.Effect(n).isPlaying());
        }
        EXPECT_FALSE(rig.Whole());
        EXPECT_TRUE(rig.DebrisShown());
        EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(SHATTERGLASS)"), 5) << "once per piece";
    }
}

// No chain is needed here, only the prop itself with AutoReset. The two runs add up to 3.1 real
// seconds, so the reset must fall between 2.9 and 3.1. Three seconds counted in game time at scale
// 0.2 would take 15 real seconds and fail the second check.
TEST(BreakableProps, AnAutoResetInSlowMotionComesAfterThreeRealSecondsAndTheBreakRepeats) {
    ShatterRig rig(0, 0, true);
    rig.SetTimeScale(0.2f);
    rig.prop->DoShatter();
    EXPECT_FALSE(rig.Whole());
    EXPECT_TRUE(rig.prop->HasShattered);
    rig.w.RunFor(2.9, 0.02);
    EXPECT_TRUE(rig.prop->HasShattered) << "0.58 s of game time";
    rig.w.RunFor(0.2, 0.02);
    EXPECT_FALSE(rig.prop->HasShattered) << "0.6 s of game time, 3 s of real time";
    EXPECT_TRUE(rig.Whole());
    EXPECT_FALSE(rig.DebrisShown());
    rig.prop->DoShatter();
    EXPECT_FALSE(rig.Whole()) << "it breaks again";
}

// The second DoShatter comes while HasShattered is still set, so neither the sound nor the donut
// achievement may count twice. The 5 s run goes well past the three seconds after which a prop
// with AutoReset would be whole again.
TEST(BreakableProps, ABrokenPropIgnoresHitsUntilItResets) {
    ShatterRig rig(0);
    rig.prop->TrackedObjectType = CTriggerShatter::DONUT;
    rig.prop->DoShatter();
    rig.prop->DoShatter();
    EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(SHATTERGLASS)"), 1);
    EXPECT_EQ(rig.rewards.AchievementCount(zandrel::CAchievement::DONUTSSMASHED), 1);
    rig.w.RunFor(5.0);
    EXPECT_FALSE(rig.Whole()) << "without AutoReset it stays broken";
}

// Direction -1 selects particlesLeft, which is cleared here while particlesRight stays set. The
// camera is scored even so, but the prop stays whole and HasShattered stays false; that is why the
// second call gets through and raises the count to 2.
TEST(BreakableProps, ATrackedCameraWithoutParticlesOnTheSideOfTravelScoresButDoesNotBreak) {
    ShatterRig rig(0);
    rig.prop->TrackedObjectType = CTriggerShatter::CAMERA;
    rig.prop->particlesLeft = nullptr;
    rig.skater.horizontalDirection = -1;
    rig.prop->DoShatter();
    EXPECT_EQ(rig.rewards.AchievementCount(zandrel::CAchievement::CAMERASSMASHED), 1);
    EXPECT_NE(rig.score.ActiveTrick().find("CAMERA SMASHED!"), std::string::npos);
    EXPECT_TRUE(rig.Whole());
    EXPECT_FALSE(rig.prop->HasShattered);
    rig.prop->DoShatter();
    EXPECT_EQ(rig.rewards.AchievementCount(zandrel::CAchievement::CAMERASSMASHED), 2)
        << "the next hit counts again";
}

// The skater's horizontalDirection is left at its initial value, for which the right-hand
// particles are the ones expected to play. Turning effects off silences the particles only and
// must not stop the break.
TEST(BreakableProps, ParticlesPlayOnTheSideOfTravelOnlyWithEffectsOn) {
    for (const bool effects : {true, false}) {
        ShatterRig rig(0);
        rig.fx.effectsEnabled = effects;
        rig.prop->DoShatter();
        EXPECT_EQ(rig.prop->particlesRight->isPlaying(), effects);
        EXPECT_FALSE(rig.prop->particlesLeft->isPlaying());
        EXPECT_FALSE(rig.Whole()) << "it breaks either way";
    }
}

// Pieces to hide at x 0 and 1, and effects for four elements: the last two
// only play their effect and have no place for the nearest search.
TEST(BreakableProps, AChainElementWithNothingToHideIsSkippedInTheNearestSearch) {
    // The chain is as long as the longer of the two lists, four elements here, and elements 3 and
    // 4 have an effect but no object to hide.
    ShatterRig rig(2, 4);
    ASSERT_EQ(rig.prop->orderedElements.size(), 4u);
    // From x 50 the nearest piece is Piece2 at x 1, so element 2 starts the chain. Element 1 and
    // element 3 follow at 0.1 s, element 4 at 0.2 s.
    rig.skater.transform().SetPosition({50, 0, 0});
    rig.prop->DoShatter();
    rig.Frame(0.005);
    EXPECT_TRUE(rig.Hidden(2)) << "the nearest piece to hide breaks first";
    EXPECT_FALSE(rig.Hidden(1));
    EXPECT_TRUE(rig.Effect(2).isPlaying());
    EXPECT_FALSE(rig.Effect(4).isPlaying());
    // With the frame above this makes 0.115 s, past the first ring and short of the second; the
    // next run reaches 0.215 s and passes that one too.
    rig.w.RunFor(0.11, 0.005);
    EXPECT_TRUE(rig.Hidden(1));
    EXPECT_TRUE(rig.Effect(3).isPlaying()) << "one ring out on the other side";
    EXPECT_FALSE(rig.Effect(4).isPlaying());
    rig.w.RunFor(0.1, 0.005);
    EXPECT_TRUE(rig.Effect(4).isPlaying());
}

namespace {

// A mover from x 0 to x `length` at 10 units per second.
struct MoverRig : TriggerRig {
    CTriggerMoveObject* mover = nullptr;
    engine::SceneObject* root = nullptr;

    // The moving Thing is placed at 5,5,5, away from both nodes, so finding it at x 0 shows that
    // the mover put it on its start node. The type goes into the template as its number, and
    // `extra` holds further fields for the component line. No frame is run here, so a test can
    // still set up the world before the mover starts.
    explicit MoverRig(CTriggerMoveObject::eMoveType type, float length = 1.0f,
                      const std::string& extra = "MoveOnStart=true", int children = 0) {
        std::string text =
            "object Mover\n"
            "  component CTriggerMoveObject MoveObject=@Thing StartNode=@Start EndNode=@End "
            "Speed=10 MoveType=" +
            std::to_string(type) + " " + extra +
            "\n  component BoxCollider isTrigger=true\n"
            "  object Start position=0,0,0\n"
            "  object End position=" +
            std::to_string(length) + ",0,0\n  object Thing position=5,5,5\n";
        // Children of Thing matter only to the sub-object move type; the default of 0 leaves it
        // without any.
        for (int i = 0; i < children; ++i)
            text += "    object Car" + std::to_string(i) + "\n";
        root = Make(text);
        mover = root->GetComponent<CTriggerMoveObject>();
    }
    engine::Transform& Thing() { return root->Find("Thing")->transform(); }
    float X() { return Thing().position().x; }
};

}  // namespace

TEST(MovingProps, TheEndOfAMoveByType) {
    using M = CTriggerMoveObject;
    // One case: the move type and extra template fields, then the state expected after the frames
    // below.
    struct Row {
        const char* name;
        M::eMoveType type;
        std::string extra;
        bool moving;  // still moving after 0.15 s (it arrives at 0.1 s)
        float x;      // where the object is then
        bool shown;
    };
    // clang-format off
    const Row rows[] = {
        {"ONCE stops at the end",             M::ONCE,      "MoveOnStart=true",                     false, 1.0f, true},
        {"ONCE hides at the end",             M::ONCE,      "MoveOnStart=true DestroyOnEnd=true",   false, 1.0f, false},
        {"ONCERESET stops at the end",        M::ONCERESET, "MoveOnStart=true",                     false, 1.0f, true},
        {"LOOP starts over",                  M::LOOP,      "MoveOnStart=true",                     true,  0.55f, true},
        {"PINGPONG turns back",               M::PINGPONG,  "MoveOnStart=true",                     true,  0.45f, true},
        {"idle until the board comes",        M::ONCE,      "",                                     false, 0.0f, true},
        {"hidden until the board comes",      M::ONCE,      "CreateOnEnter=true",                   false, 0.0f, false},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // At 10 units per second a 0.01 s frame moves the object 0.1, so 15 moving frames cover
        // 1.5 lengths. LOOP has then arrived at x 1 and gone about 0.5 from the start again;
        // PINGPONG has come about 0.5 back from the end. The tolerance of 0.11 allows for one
        // frame step spent at the turn.
        MoverRig rig(r.type, 1.0f, r.extra);
        rig.w->clock().SetTimeScale(1.0f);
        for (int i = 0; i < 16; ++i)
            rig.Frame(0.01);  // start, then 0.15 s of moving
        EXPECT_EQ(rig.mover->isMoving, r.moving);
        EXPECT_NEAR(rig.X(), r.x, 0.11f);
        EXPECT_EQ(rig.Thing().gameObject().activeSelf(), r.shown);
    }
}

// Sixty frames of 0.1 units cover about six lengths of the one-unit track, so asking for four
// turns leaves room for frames spent starting and turning.
TEST(MovingProps, APingPongMoverHeadsBackAndForthForEver) {
    MoverRig rig(CTriggerMoveObject::PINGPONG, 1.0f);
    std::vector<int> turns;
    float last = rig.X();
    int heading = 0;
    for (int i = 0; i < 60; ++i) {
        rig.Frame(0.01);
        // A frame without movement keeps the old heading, so a pause at a node is not taken for a
        // turn. Heading 0 means no movement has been seen yet, and the first heading found is not
        // counted either.
        const int now = rig.X() > last ? 1 : rig.X() < last ? -1 : heading;
        if (heading != 0 && now != heading) turns.push_back(i);
        heading = now;
        last = rig.X();
        EXPECT_GE(rig.X(), -1e-4f);
        EXPECT_LE(rig.X(), 1.0f + 1e-4f);
    }
    EXPECT_GE(turns.size(), 4u) << "turned at both ends, again and again";
    EXPECT_TRUE(rig.mover->isMoving);
}

// Both nodes lie at x 0, so the vector between them has length zero. Dividing by that length would
// give NaN, which would spread to the position and make every arrival comparison false.
TEST(MovingProps, AMoverWhoseNodesCoincideArrivesAtOnce) {
    MoverRig rig(CTriggerMoveObject::ONCE, 0.0f);
    rig.Frame(0.01);
    rig.Frame(0.01);
    const engine::Vector3 p = rig.Thing().position();
    EXPECT_TRUE(std::isfinite(rig.mover->direction.x)) << "no direction to normalise";
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_FALSE(rig.mover->isMoving) << "arrived, not stuck moving";
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
}

// What counts is the CSkaterColliderBoard on the collider's object: Ball and Board both have a
// box, but only Board has that component. OnTriggerEnter is called directly, so no physics step is
// involved.
TEST(MovingProps, TheBoardStartsAnIdleMoverAndNothingElseDoes) {
    MoverRig rig(CTriggerMoveObject::ONCERESET, 1.0f, "CreateOnEnter=true");
    rig.Frame();
    engine::SceneObject& other = rig.Object("Ball");
    auto& ball = other.AddComponent<engine::BoxCollider>();
    engine::SceneObject& board = rig.Object("Board");
    auto& boardBox = board.AddComponent<engine::BoxCollider>();
    board.AddComponent<zandrel::CSkaterColliderBoard>();
    rig.mover->OnTriggerEnter(ball);
    EXPECT_FALSE(rig.mover->isMoving);
    rig.mover->OnTriggerEnter(boardBox);
    EXPECT_TRUE(rig.mover->isMoving);
    EXPECT_TRUE(rig.Thing().gameObject().activeSelf()) << "shown when started";
    // Twenty frames allow two units of travel on a one-unit track, so the mover has surely stopped
    // at its end before the board enters again. The return to x 0 is then checked without running
    // a frame, as the restart itself must place the object.
    for (int i = 0; i < 20; ++i)
        rig.Frame(0.01);
    EXPECT_FALSE(rig.mover->isMoving);
    EXPECT_NEAR(rig.X(), 1.0f, 1e-4f);
    rig.mover->OnTriggerEnter(boardBox);
    EXPECT_NEAR(rig.X(), 0.0f, 1e-4f) << "ONCERESET starts again from its start node";
}

// The track is 100 units long so that the loop cannot wrap within these few frames and X can only
// grow while the prop moves. The menu check compares for exact equality, since even one small step
// would be wrong.
TEST(MovingProps, PropsMoveInPlayAndUnderTheCareerIntroCamerasOnly) {
    MoverRig rig(CTriggerMoveObject::LOOP, 100.0f);
    rig.Frame(0.01);
    rig.game.gameState = CGame::GAME_MENU;
    const float x = rig.X();
    rig.Frame(0.01);
    EXPECT_EQ(rig.X(), x) << "the menus hold it";
    rig.menus.SetState(zandrel::CMenuManager::MENU_ENTRY);
    rig.menus.menuEntry = &rig.Object("Entry").AddComponent<zandrel::CMenuEntry>();
    // The game is still in GAME_MENU here; the prop moves again only with the menu manager in
    // MENU_ENTRY and its entry menu in ENTRY_CAREERCAMERAS.
    rig.menus.menuEntry->SetState(zandrel::CMenuEntry::ENTRY_CAREERCAMERAS);
    rig.Frame(0.01);
    EXPECT_GT(rig.X(), x) << "the career intro cameras show it moving";
}

// The mover is idle at first, and the path is told not to play at start, so the board's entry
// alone sets both going. The mover starts the path and is recorded in it as triggerMoveObject; a
// second entry during the flight must not start it again, and StopPath clears the mover's
// isMoving.
TEST(MovingProps, AnAircraftPathTakesOverAndItsStopFreesTheProp) {
    MoverRig rig(CTriggerMoveObject::ONCE, 1.0f, "");
    auto& path = rig.Object("Path").AddComponent<zandrel::AirplanePath>();
    path.playAtStart = false;
    path.loopingType = zandrel::AirplanePath::Once;
    path.plane = &rig.Object("Plane").transform();
    for (const float x : {0.0f, 50.0f}) {
        engine::SceneObject& node = rig.Object("Node");
        node.transform().SetPosition({x, 10.0f, 0.0f});
        path.nodes.emplace_back(&node.AddComponent<zandrel::AirplaneNode>());
    }
    path.SetControlPoints();
    rig.mover->AirplanePathScript = &path;
    engine::SceneObject& board = rig.Object("Board");
    auto& box = board.AddComponent<engine::BoxCollider>();
    board.AddComponent<zandrel::CSkaterColliderBoard>();
    rig.mover->OnTriggerEnter(box);
    EXPECT_TRUE(rig.mover->isMoving);
    EXPECT_TRUE(path.Playing);
    EXPECT_EQ(path.triggerMoveObject.get(), rig.mover);
    rig.mover->OnTriggerEnter(box);
    EXPECT_EQ(rig.Count("AirplanePath::StartPath(0)"), 1) << "not again while it flies";
    path.StopPath(false);
    EXPECT_FALSE(rig.mover->isMoving);
}

// The gap between two cars may be 0.9 to 1.2 times 0.4 s, that is 0.36 to 0.48 s, with 0.011 s
// added on either side because a car is only noticed at a 0.01 s frame. At 10 units per second the
// 100-unit track takes 10 s, so no car reaches the end within the 2 s the loop may run.
TEST(MovingProps, SubObjectsLeaveOneAtATimeAtAboutTheSpawnDelay) {
    MoverRig rig(CTriggerMoveObject::SUBOBJECT_LOOP, 100.0f, "MoveOnStart=true", 3);
    std::vector<double> shownAt;
    int shown = 0;
    for (int i = 0; i < 200 && shownAt.size() < 3; ++i) {
        rig.Frame(0.01);
        int now = 0;
        for (int c = 0; c < 3; ++c)
            now += rig.root->Find("Thing/Car" + std::to_string(c))->activeSelf() ? 1 : 0;
        EXPECT_LE(now - shown, 1) << "at most one new car a frame";
        if (now > shown) shownAt.push_back(rig.w->clock().preciseTime());
        shown = now;
    }
    ASSERT_EQ(shownAt.size(), 3u);
    for (std::size_t i = 1; i < shownAt.size(); ++i) {
        const double gap = shownAt[i] - shownAt[i - 1];
        EXPECT_GE(gap, 0.9 * 0.4 - 0.011);
        EXPECT_LE(gap, 1.2 * 0.4 + 0.011);
    }
}

namespace {

// Stairs with two planks and their particles.
struct StairsRig : TriggerRig {
    engine::SceneObject* root = nullptr;
    zandrel::CTriggerStairs* stairs = nullptr;

    // No frame is run here, because the cases below change the game state or empty the plank list
    // before the stairs start.
    StairsRig() {
        root = Make(
            "object Stairs tag=stairs\n"
            "  component CTriggerStairs ToggleObjects=[@Plank1 @Plank2] Particles=@Dust Sound=18\n"
            "  object Plank1\n  object Plank2\n"
            "  object Dust\n    component ParticleSystem playOnAwake=false\n");
        stairs = root->GetComponent<zandrel::CTriggerStairs>();
    }
    bool Shown(int n) { return root->Find("Plank" + std::to_string(n))->activeSelf(); }
};

}  // namespace

// Three rigs live side by side: one for normal play, one whose first frame comes in GAME_LOAD and
// so leaves the planks shown, and one with no planks, where entering makes no sound.
TEST(Stairs, PlanksHideAtTheStartOfPlayAndAppearOnceWhenEntered) {
    StairsRig rig;
    rig.Frame();
    EXPECT_FALSE(rig.Shown(1));
    EXPECT_FALSE(rig.Shown(2));
    rig.stairs->EnterStairs(true);
    EXPECT_TRUE(rig.Shown(1) && rig.Shown(2));
    EXPECT_TRUE(rig.root->Find("Dust")->GetComponent<engine::ParticleSystem>()->isPlaying());
    rig.stairs->EnterStairs(true);
    EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(STAIRPLANKS)"), 1) << "heard once";

    StairsRig loading;
    loading.game.gameState = CGame::GAME_LOAD;
    loading.Frame();
    EXPECT_TRUE(loading.Shown(1)) << "nothing at a start while loading";

    StairsRig empty;
    empty.stairs->ToggleObjects.clear();
    empty.stairs->EnterStairs(true);
    EXPECT_EQ(empty.Count("CSoundManager::DoSoundTrigger(STAIRPLANKS)"), 0);
}

namespace {

// A use-limited ramp under "Park": its deck, label, broken version and effects.
struct RampRig : TriggerRig {
    engine::SceneObject* park = nullptr;
    zandrel::CUseLimit* ramp = nullptr;

    // The template gives Deck no CUseLimitCollision, yet Use() finds one there, so the ramp must
    // have added it by the end of the first frame. That frame also moves Broken and Smash from
    // Ramp up to Park, where hiding the ramp cannot hide them with it.
    RampRig() {
        park = Make(
            "object Park\n"
            "  object Ramp\n"
            "    component CUseLimit CollisionObjects=[@Ramp/Deck] NumberText=@Ramp/Label "
            "ContainerToLoad=@Ramp/Broken UseEffect=@Ramp/Dust FinalUseEffect=@Ramp/Smash "
            "HideDelay=0.5\n"
            "    object Deck\n"
            "    object Label\n      component TextMesh\n"
            "    object Broken\n      component CContainer\n"
            "    object Dust\n      component ParticleSystem playOnAwake=false\n"
            "    object Smash\n      component ParticleSystem playOnAwake=false\n");
        ramp = park->Find("Ramp")->GetComponent<zandrel::CUseLimit>();
        Frame();
    }
    std::string Label() { return park->Find("Ramp/Label")->GetComponent<engine::TextMesh>()->text; }
    // The skater's probe ray meets the deck.
    void Use() { park->Find("Ramp/Deck")->GetComponent<zandrel::CUseLimitCollision>()->Use(); }
};

}  // namespace

// The template sets no limit, so the 3 on the label is the component's own default. No frame runs
// between the uses, which is why the ramp is still shown after the fourth one and its 0.5 s hide
// delay is only spent in the run at the end.
TEST(UseLimitedRamps, ThreeUsesCountDownAndTheThirdBreaksTheRamp) {
    RampRig rig;
    EXPECT_EQ(rig.Label(), "3");
    ASSERT_NE(rig.park->Find("Broken"), nullptr) << "the broken ramp moved under the park";
    EXPECT_FALSE(rig.park->Find("Broken")->activeSelf());
    ASSERT_NE(rig.park->Find("Smash"), nullptr);
    struct Row {
        std::string label;
        std::string sound;
    };
    const Row uses[] = {
        {"2", "CSoundManager::DoSoundTrigger(RAMPDAMAGE01)"},
        {"1", "CSoundManager::DoSoundTrigger(RAMPDAMAGE02)"},
        {"0", "CSoundManager::PlaySound(rampBreak)"},
        {"0", ""},  // a fourth use does nothing
    };
    for (const Row& u : uses) {
        SCOPED_TRACE(u.label + " " + u.sound);
        // Clearing the trace makes each row see the calls of its own use only; for the fourth use
        // the trace must stay entirely empty.
        rig.trace.Clear();
        rig.Use();
        EXPECT_EQ(rig.Label(), u.label);
        if (u.sound.empty()) {
            EXPECT_TRUE(rig.trace.calls().empty());
        } else {
            EXPECT_EQ(rig.Count(u.sound), 1);
        }
    }
    // Counted after four uses, so the one that follows the break has added nothing.
    EXPECT_EQ(rig.rewards.AchievementCount(zandrel::CAchievement::RAMPSSMASHED), 1);
    EXPECT_NE(rig.score.ActiveTrick().find("RAMP THRASHED!"), std::string::npos);
    EXPECT_TRUE(rig.park->Find("Smash")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(rig.park->Find("Ramp")->activeSelf()) << "the ramp stays for its hide delay";
    rig.w.RunFor(0.55, 0.01);
    EXPECT_FALSE(rig.park->Find("Ramp")->activeSelf());
    EXPECT_TRUE(rig.park->Find("Broken")->activeSelf()) << "its broken version shows instead";
}
