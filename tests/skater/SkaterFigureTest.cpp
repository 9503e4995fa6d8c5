// The skater's figure: its joints, the bones the effects attach to by name,
// and the poses its states strike.
#include <gtest/gtest.h>

#include <string>

#include "economy/CCasModel.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"

namespace {

using zandrel::testing::GameWorld;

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

}  // namespace
