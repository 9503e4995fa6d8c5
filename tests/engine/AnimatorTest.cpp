/*
 * Checks that named animation states, parsed from text or loaded from clip files, play on an
 * Animator with the right timing and move the right transforms. Most tests start a state, let the
 * world run for a set time, then compare the reported state info with the figures worked out from
 * the clip's length, and often the pose of the object as well. Each test builds its own world, so
 * no playback state carries over between them. The controller is set while the animated object is
 * inactive, and the object is switched on afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/SceneObject.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "support/TestWorld.h"

namespace {

// A row gives the name, the length in seconds, loop or once, then channels with evenly spaced
// keys: posY=0:0.5:0 peaks half way through. The last row has no number for its length, so the
// parser drops it and three states remain.
const char* kClips =
    "# test clips\n"
    "Idle      1.0  loop  posY=0:0.5:0\n"
    "KickFlip  0.4  once  rotX=0:360\n"
    "Crouch    0.2  once  scaleY=1:0.5\n"
    "Broken    x    once\n";

// A board with a deck below it, whose deck takes the pose. The members are initialised in the
// order declared, so the world must stay first: both objects are created in it.
struct Rig {
    zandrel::testing::TestWorld w;
    engine::SceneObject& root = w->CreateObject("Board");
    engine::SceneObject& deck = w->CreateObject("Deck", &root.transform());
    engine::Animator* anim = nullptr;
    Rig() {
        // Kept inactive until the controller and the pose target are set, so the animator is not
        // switched on half configured.
        root.SetActive(false);
        anim = &root.AddComponent<engine::Animator>();
        anim->SetController(engine::AnimatorController::Parse(kClips, "test.anim"));
        anim->poseTarget = "Deck";
        root.SetActive(true);
    }
    void Seconds(double s) { w.RunFor(s, 0.02); }
};

}  // namespace

TEST(Animator, StatesByNameOrHashWithLengthLoopAndNormalisedTime) {
    Rig r;
    ASSERT_EQ(r.anim->controllerData()->states().size(), 3u) << "the malformed line is skipped";
    const int kickflip = engine::Animator::StringToHash("KickFlip");
    EXPECT_EQ(kickflip, engine::Animator::StringToHash(std::string("Kick") + "Flip")) << "stable";
    EXPECT_TRUE(r.anim->HasState(kickflip));
    EXPECT_FALSE(r.anim->HasState(engine::Animator::StringToHash("Spin")));

    r.anim->Play(kickflip);
    r.Seconds(0.2);
    auto info = r.anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("KickFlip"));
    EXPECT_EQ(info.shortNameHash, kickflip);
    EXPECT_FLOAT_EQ(info.length, 0.4f);
    EXPECT_FALSE(info.loop);
    // 0.2 s of a 0.4 s clip is 0.5, where rotX has reached 180 of its 360 degrees and the deck's
    // up axis points down.
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3f);
    EXPECT_NEAR((r.deck.transform().localRotation() * engine::math::kUp).y, -1.0f, 1e-3f)
        << "half a flip: upside down";

    // Starts a quarter of the way in. At double speed, 1 s adds two passes of the 1 s clip, giving
    // 2.25; the fraction 0.25 lies half way to the 0.5 key, so posY is 0.25.
    r.anim->Play("Idle", -1, 0.25f);
    r.anim->speed = 2;
    r.Seconds(1.0);
    info = r.anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_NEAR(info.normalizedTime, 2.25f, 1e-3f) << "a loop counts its passes";
    EXPECT_NEAR(r.deck.transform().localPosition().y, 0.25f, 1e-3f);
}

TEST(Animator, PlainPlayContinuesAPlayingStateAndRestartsAFinishedOne) {
    Rig r;
    r.anim->Play("KickFlip");
    r.Seconds(0.1);
    r.anim->Play("KickFlip");
    // Had the second Play restarted the clip this would read 0; instead the 0.1 s already played
    // still counts, 0.1 / 0.4 = 0.25.
    EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);
    // An explicit start time moves even a playing state, and it shows at once, with no frame in
    // between.
    r.anim->Play("KickFlip", 0, 0.15f);
    EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.15f, 1e-6f)
        << "an air flip's start";
    // 0.6 s is one and a half lengths of KickFlip, enough to run past its end from 0.15. A
    // finished state is what makes the plain Play below start again from 0.
    r.Seconds(0.6);
    EXPECT_GT(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    r.anim->Play("KickFlip");
    EXPECT_FLOAT_EQ(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    r.anim->Play("NoSuchState");
    EXPECT_TRUE(r.anim->GetCurrentAnimatorStateInfo(0).IsName("KickFlip"))
        << "an unknown state is ignored";
}

TEST(Animator, CrossFadeBlendsFromTheCurrentState) {
    Rig r;
    r.anim->Play("Crouch");
    r.Seconds(0.4);  // held at the end: scale 0.5
    EXPECT_NEAR(r.deck.transform().localScale().y, 0.5f, 1e-3f);
    r.anim->CrossFadeInFixedTime(engine::Animator::StringToHash("Idle"), 0.2f);
    EXPECT_TRUE(r.anim->IsInTransition(0));
    // During a fade the target already counts as the current state, and the one being left is the
    // previous state.
    EXPECT_TRUE(r.anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(r.anim->GetPreviousAnimatorStateInfo(0).IsName("Crouch"));
    r.Seconds(0.1);
    // 0.1 s of a 0.2 s fade gives a weight of 0.5. Idle has no scaleY key and so stands for the
    // rest scale of 1: 0.5 x 0.5 + 0.5 x 1 = 0.75.
    EXPECT_NEAR(r.anim->TransitionWeight(0), 0.5f, 0.01f);
    EXPECT_NEAR(r.deck.transform().localScale().y, 0.75f, 0.01f)
        << "half way from crouched to standing";
    r.Seconds(0.2);
    EXPECT_FALSE(r.anim->IsInTransition(0));
    EXPECT_NEAR(r.deck.transform().localScale().y, 1.0f, 1e-3f);
    // A share of the current state's length: 0.5 of Idle's 1 s.
    r.anim->CrossFade(engine::Animator::StringToHash("KickFlip"), 0.5f);
    // The fade lasts 0.5 s, so it is still running at 0.26 s and over at 0.52 s. Measured by
    // KickFlip's own 0.4 s it would last 0.2 s and the first check would fail.
    r.Seconds(0.26);
    EXPECT_TRUE(r.anim->IsInTransition(0));
    r.Seconds(0.26);
    EXPECT_FALSE(r.anim->IsInTransition(0));
}

TEST(Animator, ClipFilesHoldTheSameStatesForSkaterAndBoard) {
    zandrel::testing::TestWorld w;
    auto* system = w->GetSystem<engine::AnimationSystem>();
    const auto skater = system->LoadController(w.world(), "Skater");
    const auto board = system->LoadController(w.world(), "Board");
    EXPECT_EQ(skater, system->LoadController(w.world(), "Skater")) << "read once";
    ASSERT_EQ(skater->states().size(), 113u) << "118 trick rows, the six spins sharing one state";
    std::set<std::string> names;
    for (const auto& s : skater->states())
        names.insert(s.name);
    for (const auto& s : board->states())
        EXPECT_TRUE(names.count(s.name)) << s.name;
    // With every board name found among the skater's, equal counts rule out a state that only the
    // skater has, as long as no name repeats within a file.
    EXPECT_EQ(board->states().size(), skater->states().size());
    // Some of these names begin with a digit or contain a hyphen, and must still be found whole.
    for (const char* n :
         {"Idle", "Crouch", "Ollie", "Land", "KickFlip", "KickFlipAir", "360FlipAir", "5050", "5-0",
          "BSCasperSlide", "IndyIdle", "MadonnaOut", "Spin", "BackRoll", "GrabtricksIn"}) {
        EXPECT_NE(skater->Find(n), nullptr) << n;
    }
    const auto* kickflip = board->Find("KickFlip");
    ASSERT_NE(kickflip, nullptr);
    EXPECT_FLOAT_EQ(kickflip->length, 0.4f);
    EXPECT_FLOAT_EQ(board->Find("KickFlipAir")->length, 0.34f);
    EXPECT_FLOAT_EQ(kickflip->Sample(engine::AnimatorController::RotX, 1.0f), 360.0f)
        << "the deck turns over";
    EXPECT_TRUE(skater->Find("Idle")->loop);
}

TEST(Animator, LayersPlayTheirOwnStatesSideBySide) {
    Rig r;
    r.anim->Play("Idle", 0, 0.0f);
    // Layer 1 starts at 0.5 and gains 0.1 / 0.4 = 0.25, reaching 0.75, while Idle on layer 0 gains
    // only 0.1 / 1.0 = 0.1.
    r.anim->Play(engine::Animator::StringToHash("KickFlip"), 1, 0.5f);
    r.Seconds(0.1);
    EXPECT_TRUE(r.anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-3f);
    EXPECT_TRUE(r.anim->GetCurrentAnimatorStateInfo(1).IsName("KickFlip"));
    EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.75f, 1e-3f);
    EXPECT_EQ(r.anim->GetCurrentAnimatorStateInfo(2).shortNameHash, 0)
        << "an unused layer plays nothing";
    r.anim->Play("Crouch", engine::Animator::kLayers, 0.0f);  // no such layer: logged and ignored
    EXPECT_TRUE(r.anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// "Joint.channel" keys move a joint below the pose target from its own rest
// pose; a state that does not name the joint returns it to rest, blended.
TEST(Animator, JointKeysMoveNamedJointsBelowThePoseTarget) {
    zandrel::testing::TestWorld w;
    engine::SceneObject& body = w->CreateObject("Body");
    engine::SceneObject& hips = w->CreateObject("Hips", &body.transform());
    engine::SceneObject& arm = w->CreateObject("LeftArm", &hips.transform());
    // This is the rest pose that the joint's keys add to, so it is set before the animator exists:
    // posY ends at 0.5 + 0.1 = 0.6, and x, which has no key, stays 0.2.
    arm.transform().SetLocalPosition({0.2f, 0.5f, 0.0f});
    body.SetActive(false);
    auto& anim = body.AddComponent<engine::Animator>();
    // No pose target is named here, so the plain posY key moves the body itself, while the LeftArm
    // keys reach a joint two levels down.
    anim.SetController(engine::AnimatorController::Parse(
        "Reach  0.2  once  LeftArm.rotZ=0:90 LeftArm.posY=0:0.1 posY=0:-0.3\n"
        "Rest   0.2  once\n"
        "Lost   0.2  once  Nobody.rotX=10\n",
        "joints.anim"));
    body.SetActive(true);
    // LeftArm has two channels but is listed once. Nobody is listed too, although the model has no
    // such joint.
    EXPECT_EQ(anim.controllerData()->joints(), (std::vector<std::string>{"LeftArm", "Nobody"}));
    anim.Play("Reach");
    // Twice the length of Reach, so the pose is held at its last keys.
    w.RunFor(0.4, 0.02);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 90.0f, 0.1f);
    EXPECT_NEAR(arm.transform().localPosition().y, 0.6f, 1e-4f) << "from its rest height";
    EXPECT_NEAR(arm.transform().localPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(body.transform().localPosition().y, -0.3f, 1e-4f) << "the target's own keys";
    // Rest has no keys at all, so the arm blends back to its rest pose: half way through the fade,
    // 90 degrees has become about 45.
    anim.CrossFadeInFixedTime(engine::Animator::StringToHash("Rest"), 0.2f);
    w.RunFor(0.1, 0.02);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 45.0f, 3.0f) << "half way back";
    w.RunFor(0.3, 0.02);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 0.0f, 0.1f);
    EXPECT_NEAR(arm.transform().localPosition().y, 0.5f, 1e-4f);
    anim.Play("Lost");  // a joint the model lacks was logged and is skipped
    w.RunFor(0.1, 0.02);
    EXPECT_NEAR(arm.transform().localPosition().y, 0.5f, 1e-4f);
}
