// The skater's figure: its joints, the bones the effects attach to by name,
// and the poses its states strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/CCasModel.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"

namespace {

using zandrel::testing::GameWorld;

constexpr float kAnkleToSole = 0.07f;  // the foot bone to the sole of the shoe
constexpr float kGrip = 0.0185f;       // the deck's centre to its grip

// Depth first, as the effects search.
engine::Transform* Find(engine::Transform& under, const std::string& name) {
    for (const auto& child : under.gameObject().children()) {
        if (child->name() == name) return &child->transform();
        if (engine::Transform* t = Find(child->transform(), name)) return t;
    }
    return nullptr;
}

TEST(SkaterFigure, TheEffectsFindTheSevenBonesAndTheBoardsFourParts) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    zandrel::CCasModel& model = *g.game().skater->CasModel;
    ASSERT_TRUE(model.SkaterRoot && model.BoardRoot);
    engine::Transform* reference = model.SkaterTransform->Find("Skater_Reference");
    ASSERT_NE(reference, nullptr);
    for (const char* bone :
         {"Root", "Head", "Hips", "LeftHand", "RightHand", "LeftFoot", "RightFoot"}) {
        EXPECT_NE(Find(*reference, bone), nullptr) << bone;
    }
    engine::Transform* boardRoot = Find(*model.BoardRoot, "BoardRoot");
    ASSERT_NE(boardRoot, nullptr);
    EXPECT_EQ(boardRoot->parent(), model.BoardTransform.get()) << "the board effects' parent";
    for (const char* part : {"Deck", "FrontTruck", "BackTruck"})
        EXPECT_NE(Find(*boardRoot, part), nullptr) << part;
    // Hands above the feet, the head above all, the trucks either side of the middle.
    auto y = [&](const char* bone) { return Find(*reference, bone)->position().y; };
    EXPECT_GT(y("Head"), y("LeftHand"));
    EXPECT_GT(y("LeftHand"), y("LeftFoot"));
    EXPECT_GT(Find(*boardRoot, "FrontTruck")->localPosition().x, 0.0f);
    EXPECT_LT(Find(*boardRoot, "BackTruck")->localPosition().x, 0.0f);
}

// Every joint a state of the clip file moves is a joint of the figure, and
// the families read apart: a crouch bends the knees and lowers the hips, a
// grind holds the arms out, a grab reaches a hand down.
TEST(SkaterFigure, TheStatesBendTheFiguresJoints) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    zandrel::CCasModel& model = *g.game().skater->CasModel;
    engine::Animator& body = *model.SkaterAnimator;
    ASSERT_NE(body.controllerData(), nullptr);
    for (const std::string& joint : body.controllerData()->joints())
        EXPECT_NE(Find(*model.SkaterRoot, joint), nullptr) << joint;

    engine::Transform& reference = *model.SkaterTransform->Find("Skater_Reference");
    auto strike = [&](const char* state) {
        body.Play(state, 0, 0.999f);
        body.ApplyPose();
    };
    strike("Idle");
    const float standing = Find(reference, "Hips")->position().y;
    const float handStanding = Find(reference, "LeftHand")->position().y;
    strike("Crouch");
    EXPECT_LT(Find(reference, "Hips")->position().y, standing - 0.2f);
    EXPECT_GT(std::fabs(Find(reference, "LeftLowerLeg")->localEulerAngles().x - 0.0f), 30.0f);
    strike("5050");
    EXPECT_GT(Find(reference, "LeftHand")->position().y, handStanding + 0.2f) << "arms out";
    strike("IndyIdle");
    EXPECT_LT(Find(reference, "LeftHand")->position().y, Find(reference, "Hips")->position().y)
        << "a hand down at the board";
}

// Where the soles are against the deck's grip, read from the scene after the
// body and the board strike the same state: metres above the grip (negative:
// into it) of the lower sole, and how far along and across the deck each
// foot stands.
struct Stance {
    float gap = 0.0f;
    float along = 0.0f, across = 0.0f;
    float overCentre = 0.0f;  // the lower sole over the deck's centre, up the rig
};

Stance StanceOf(zandrel::CCasModel& model, const char* state, float t) {
    model.SkaterAnimator->Play(state, 0, t);
    model.BoardAnimator->Play(state, 0, t);
    model.SkaterAnimator->ApplyPose();
    model.BoardAnimator->ApplyPose();
    engine::Transform& reference = *model.SkaterTransform->Find("Skater_Reference");
    engine::Transform* deck = Find(*model.BoardRoot, "Deck");
    Stance out{1e9f, 0.0f, 0.0f, 1e9f};
    for (const char* foot : {"LeftFoot", "RightFoot"}) {
        engine::Transform* bone = Find(reference, foot);
        const engine::Vector3 world = bone->TransformPoint({0.0f, -kAnkleToSole, 0.0f});
        const engine::Vector3 sole = deck->InverseTransformPoint(world);
        out.gap = std::min(out.gap, sole.y - kGrip);
        out.along = std::max(out.along, std::fabs(sole.x));
        out.across = std::max(out.across, std::fabs(sole.z));
        out.overCentre = std::min(out.overCentre, world.y - deck->position().y);
    }
    return out;
}

// The feet stand on the grip in every state the board does not spin in, and
// on the board's length and width; while a flip turns the board they are
// above it, clear of it.
TEST(SkaterFigure, TheFeetStandOnTheDeck) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    zandrel::CCasModel& model = *g.game().skater->CasModel;
    ASSERT_TRUE(model.SkaterAnimator && model.BoardAnimator);
    const char* onDeck[] = {"Idle",         "Crouch",     "Ollie",   "OllieIdle",    "Land",
                            "Manual",       "NoseManual", "5050",    "BSBoardSlide", "IndyIdle",
                            "TailGrabIdle", "Spin",       "WallPush"};
    for (const char* state : onDeck) {
        for (const float t : {0.0f, 0.5f, 0.999f}) {
            const Stance s = StanceOf(model, state, t);
            EXPECT_NEAR(s.gap, 0.0f, 0.04f)
                << state << " at " << t << " along " << s.along << " across " << s.across;
            EXPECT_LT(s.along, 0.42f) << state << " at " << t;
            EXPECT_LT(s.across, 0.16f) << state << " at " << t;
        }
    }
    for (const char* flip : {"KickFlip", "KickFlipAir", "HeelFlip", "PopShoveIt", "360Flip"}) {
        EXPECT_NEAR(StanceOf(model, flip, 0.0f).gap, 0.0f, 0.04f) << flip << " pops off the deck";
        EXPECT_NEAR(StanceOf(model, flip, 0.999f).gap, 0.0f, 0.04f) << flip << " lands on it";
        for (const float t : {0.25f, 0.5f, 0.75f}) {
            EXPECT_GT(StanceOf(model, flip, t).overCentre, kGrip + 0.03f)
                << flip << " turns under the feet at " << t;
        }
    }
}

}  // namespace
