/*
 * Checks the effects manager on a small rig whose effect files and skeleton the tests create
 * themselves. Starting it loads the effects and trails and links them to bones found by name;
 * after that, actions and skater states decide which sparks, bursts and trails are seen. File
 * contents, resource names and bones have to be in place before the rig starts, since loading and
 * linking happen then. The last tests leave out a bone or a resource and expect a log line and
 * skipped plays, while the rest goes on working.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsRig.h"
#include "engine/Log.h"

namespace zandrel::testing {
namespace {

using A = CSkaterActionManager;
using Fx = CFxManager;

// An empty slot counts as not playing, and so does a system under an inactive object, whatever it
// reports itself.
bool Playing(const engine::Ref<engine::ParticleSystem>& p) {
    return p && p->gameObject().activeInHierarchy() && p->isPlaying();
}

// Writes all effect files and builds the full skeleton, but leaves the start to each test, because
// one of them starts with the effects switched off.
struct FxTest : ::testing::Test {
    EffectsRig rig;
    Fx& fx = *rig.fx;
    void SetUp() override {
        rig.WriteAll();
        rig.BuildSkeleton();
    }
    // The order front, back, centre is the same as in the rows of the action table, so the arrays
    // compare directly.
    std::array<bool, 3> Sparks() const {
        return {Playing(fx.boardParticleSystems[Fx::GRIND_FRONT]),
                Playing(fx.boardParticleSystems[Fx::GRIND_BACK]),
                Playing(fx.boardParticleSystems[Fx::GRIND_CENTER])};
    }
};

TEST_F(FxTest, LinkingPutsEveryTrailAndEffectOnItsBone) {
    rig.Start();
    // Gives an empty name for a missing component or parent, so a failed link shows as a wrong
    // name instead of a crash.
    const auto parentName = [](const engine::Component* c) {
        return c && c->transform().parent() ? c->transform().parent()->gameObject().name() : "";
    };
    // The order has to follow the manager's bone numbering, because entry i is compared with trail
    // i. The names are read from the manager's own fields, so changing one there needs no change
    // here.
    const std::array<const std::string*, Fx::NUM_BONES> bones{
        &fx.SkaterRootBone, &fx.HeadBone,     &fx.HipsBone,     &fx.LeftHandBone,
        &fx.RightHandBone,  &fx.LeftFootBone, &fx.RightFootBone};
    for (int i = 0; i < Fx::NUM_BONES; ++i)
        EXPECT_EQ(parentName(fx.skaterTrailRenderers[i].get()), *bones[i]) << "bone " << i;
    EXPECT_EQ(parentName(fx.boardRootTrail.get()), fx.BoardRootBone);
    EXPECT_EQ(parentName(fx.deckTrail.get()), fx.DeckBone);
    EXPECT_EQ(parentName(fx.frontTruckTrail.get()), fx.FrontTruckBone);
    EXPECT_EQ(parentName(fx.backTruckTrail.get()), fx.BackTruckBone);
    EXPECT_EQ(parentName(fx.skaterParticleSystems[Fx::SPEED_UP].get()), fx.HipsBone);
    EXPECT_EQ(parentName(fx.skaterParticleSystems[Fx::BAIL].get()), fx.SkaterRootBone);
    EXPECT_EQ(parentName(fx.boardParticleSystems[Fx::GRIND_FRONT].get()), fx.FrontTruckBone);
    EXPECT_EQ(parentName(fx.boardParticleSystems[Fx::GRIND_CENTER].get()), fx.DeckBone);
    ASSERT_TRUE(fx.ES_Board);
    EXPECT_EQ(fx.ES_Board->gameObject().name(), "Ride");
    // Placed on the bone itself: the hips trail stands where the hips are.
    EXPECT_NEAR(fx.skaterTrailRenderers[Fx::HIPS]->transform().position().y, 0.9f, 1e-5f);
    // The environment effects stay with the manager until played.
    EXPECT_EQ(fx.environmentParticleTransforms[Fx::OLLIE_CONCRETE]->parent(), &fx.transform());
}

// Each grind or slide lights the sparks at its trucks or its deck; everything else none.
TEST_F(FxTest, BoardEffectsFollowTheActionTable) {
    rig.Start();
    struct Row {
        A::eSkaterAction action;
        std::array<bool, 3> sparks;  // front, back, centre
    };
    // clang-format off
    const Row rows[] = {
        {A::ACTION_5050,             {true,  true,  false}},
        {A::ACTION_50,               {false, true,  false}},
        {A::ACTION_NOSEGRIND,        {true,  false, false}},
        {A::ACTION_FSOVERCROOKED,    {true,  false, false}},
        {A::ACTION_BSSALAD,          {false, true,  false}},
        {A::ACTION_BSBOARDSLIDE,     {false, false, true}},
        {A::ACTION_FSLIPLIDE,        {false, false, true}},
        {A::ACTION_FSDARKSLIDE,      {false, false, true}},
        {A::ACTION_BSTAILSLIDE,      {false, true,  false}},
        {A::ACTION_FSCASPERSLIDE,    {false, true,  false}},
        {A::ACTION_BSNOSESLIDE,      {true,  false, false}},
        {A::ACTION_FSNOSEBLUNTSLIDE, {true,  false, false}},
        {A::ACTION_MANUAL,           {false, false, false}},
        {A::ACTION_KICKFLIP,         {false, false, false}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The 50-50 lights both trucks. Before a boardslide, for example, front and back are on
        // and have to go out while the centre lights, so a row also fails if old sparks are left
        // burning.
        fx.SetBoardEffectsForAction(A::ACTION_5050);  // something to stop first
        fx.SetBoardEffectsForAction(row.action);
        EXPECT_EQ(Sparks(), row.sparks) << "action " << row.action;
    }
    // Every grind and slide shows sparks somewhere; the markers between them none.
    for (int a = 0; a < A::ACTION_FLIPTRICKS + 30; ++a) {
        // Walks the plain numbers from 0 to 29 past the flip trick marker, so values that are not
        // tricks are tried too.
        const auto action = static_cast<A::eSkaterAction>(a);
        const bool sliding = A::IsGrindTrick(action) || A::IsSlideTrick(action);
        const auto effects = Fx::BoardEffectsFor(action);
        // An empty first entry stands for no effects at all. The comparison works both ways: a
        // grind or slide without sparks fails, and so does any other action with them.
        EXPECT_EQ(effects[0] != Fx::BOARD_NONE, sliding) << "action " << a;
    }
}

TEST_F(FxTest, GrindSparksTurnAlongTheirTruck) {
    rig.Start();
    fx.SetBoardEffectsForAction(A::ACTION_5050);
    const engine::Transform& front = fx.boardParticleSystems[Fx::GRIND_FRONT]->transform();
    // The angle is local, measured against the bone the sparks hang on, so the skater's heading
    // does not enter into it.
    EXPECT_NEAR(front.localEulerAngles().y, 90.0f, 1e-3f);
}

// A darkslide is the board upside down: its centre sparks turn half a turn
// against a boardslide's under the same heading and lane.
TEST_F(FxTest, DarkslideTurnsTheCentreSparksHalfATurn) {
    rig.Start();
    engine::Transform& centre = fx.boardParticleSystems[Fx::GRIND_CENTER]->transform();
    // Plays the sparks for an action and gives their world yaw. The action is stored in the action
    // manager as well as passed on, so the two agree as the turn is worked out.
    const auto yawOf = [&](A::eSkaterAction action) {
        fx.actionManager->currentSkaterActionEnum = action;
        fx.SetBoardEffectsForAction(action);
        // Adding a full turn before the remainder brings negative angles into range: -90 becomes
        // 270.
        return std::fmod(centre.eulerAngles().y + 360.0f, 360.0f);
    };
    struct Row {
        float heading, grindZ, boardslideYaw;
    };
    // Either a heading of 90 or a lane at 1.5 turns the boardslide's sparks to 180. A heading of
    // 180 together with the lane at 1.5 gives 0 again.
    for (const Row& row : {Row{0.0f, 0.0f, 0.0f}, Row{90.0f, 0.0f, 180.0f}, Row{0.0f, 1.5f, 180.0f},
                           Row{180.0f, 1.5f, 0.0f}}) {
        fx.ES_Board->SetRotation(engine::math::Euler(0.0f, row.heading, 0.0f));
        rig.game->skater->grindZ = row.grindZ;
        const float slide = yawOf(A::ACTION_BSBOARDSLIDE);
        const float dark = yawOf(A::ACTION_FSDARKSLIDE);
        EXPECT_NEAR(slide, row.boardslideYaw, 1e-3f) << row.heading << " " << row.grindZ;
        // Wrapped before comparing, since the order of the two angles varies. With the slide at
        // 180 and the darkslide at 0, 0 - 180 + 360 gives 180.
        EXPECT_NEAR(std::fmod(dark - slide + 360.0f, 360.0f), 180.0f, 1e-3f)
            << row.heading << " " << row.grindZ;
        // The sparks stand upright whatever the board does.
        EXPECT_NEAR(centre.up().y, 1.0f, 1e-4f);
    }
}

TEST_F(FxTest, TrailsHideInTheMenuAndShowOnceWhenSkating) {
    rig.Start();
    // Counts the skater's trails that are enabled. There is one for each of the seven bones, so 7
    // means that all show.
    const auto enabled = [&] {
        int n = 0;
        for (const auto& t : fx.skaterTrailRenderers)
            n += t->enabled() ? 1 : 0;
        return n;
    };
    fx.SetTrailsForState(CSkater::SKATER_MENU);
    EXPECT_EQ(fx.trailProfile, Fx::MENU);
    EXPECT_EQ(enabled(), 0);
    fx.SetTrailsForState(CSkater::SKATER_ROLLING);
    EXPECT_EQ(fx.trailProfile, Fx::SKATING);
    EXPECT_EQ(enabled(), 7);
    // Enabled once: a second skating state leaves what happened since alone.
    fx.skaterTrailRenderers[Fx::HEAD]->SetEnabled(false);
    // The profile is already SKATING, so the trails are not enabled again and the head's stays
    // off, which leaves 6.
    fx.SetTrailsForState(CSkater::SKATER_ROLLING);
    EXPECT_EQ(enabled(), 6);
    // The menu changes the profile, so the air state after it is a real change and enables all
    // seven, the head's included.
    fx.SetTrailsForState(CSkater::SKATER_MENU);
    fx.SetTrailsForState(CSkater::SKATER_AIR);
    EXPECT_EQ(enabled(), 7) << "after the menu the next state shows them again";
    // The board's trails are not the state's business.
    EXPECT_TRUE(fx.deckTrail->enabled());
}

TEST_F(FxTest, PlaysWaitForTheSwitchWhileBoardStopsStillWork) {
    // Starts with the effects switched off, so the four plays below have to be ignored.
    rig.Start(false);
    engine::ParticleSystem& ollie = *fx.environmentParticleSystems[Fx::OLLIE_CONCRETE];
    fx.DoEnvironmentEffect(Fx::OLLIE_CONCRETE, {0.0f, 1.0f, 0.0f});
    fx.DoSkaterEffect(Fx::LAND_COMBO);
    fx.DoBoardEffect(Fx::GRIND_BACK);
    fx.PlayParticleSystem(&ollie);
    EXPECT_FALSE(ollie.isPlaying());
    EXPECT_FALSE(fx.skaterParticleSystems[Fx::LAND_COMBO]->isPlaying());
    EXPECT_EQ(Sparks(), (std::array<bool, 3>{false, false, false}));

    // Played on the system itself, past the manager and its switch, so that there is something to
    // stop.
    fx.boardParticleSystems[Fx::GRIND_BACK]->Play(true);
    fx.StopBoardEffects();
    EXPECT_FALSE(fx.boardParticleSystems[Fx::GRIND_BACK]->isEmitting());
    // Stopping a board effect also deactivates its object, not just its emission.
    EXPECT_FALSE(fx.boardParticleSystems[Fx::GRIND_BACK]->gameObject().activeSelf());

    fx.ToggleEffects(true);
    fx.DoSkaterEffect(Fx::LAND_COMBO);
    EXPECT_TRUE(fx.skaterParticleSystems[Fx::LAND_COMBO]->isPlaying());
    // Switching off deactivates the trails' objects, those of the board as well as those of the
    // skater.
    fx.ToggleEffects(false);
    EXPECT_FALSE(fx.deckTrail->gameObject().activeSelf());
    EXPECT_FALSE(fx.skaterTrailRenderers[Fx::HEAD]->gameObject().activeSelf());
}

TEST_F(FxTest, EnvironmentEffectsPlayAtTheSkaterAlongTheGround) {
    rig.Start();
    // Moved after linking, so the effect has to take the skater's place at the time it is played.
    rig.body->SetPosition({12.0f, 3.0f, -1.0f});
    engine::ParticleSystem& land = *fx.environmentParticleSystems[Fx::LAND_WOOD];
    // A slope about 17 degrees off level, enough to tell an effect that follows the ground from
    // one that stays upright.
    const engine::Vector3 normal = glm::normalize(engine::Vector3{0.3f, 1.0f, 0.0f});
    fx.DoEnvironmentEffect(Fx::LAND_WOOD, normal);
    EXPECT_TRUE(land.isPlaying());
    const engine::Vector3 at = land.transform().position();
    EXPECT_NEAR(glm::distance(at, fx.skaterRootXform->position()), 0.0f, 1e-4f);
    // Two unit vectors have a dot product of 1 when they point the same way, so the effect's up
    // axis lies along the normal.
    EXPECT_NEAR(glm::dot(land.transform().up(), normal), 1.0f, 1e-4f);
    // With its children: the burst and its sparkle both fly.
    rig.w.Frames(2);
    // Frames have to run before particles exist. In the list below, entry 0 is the burst itself
    // and entry 1 its child.
    EXPECT_GT(land.particleCount(), 0);
    EXPECT_GT(
        land.gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)[1]->particleCount(),
        0);
}

TEST_F(FxTest, TheReadyGlowShowsOnlyWhilePlaying) {
    rig.Start();
    ASSERT_TRUE(fx.maxOllieReadyParticleSystem);
    fx.DoSkaterEffect(Fx::MAX_OLLIEREADY);
    EXPECT_TRUE(fx.maxOllieReadyParticleSystem->activeSelf());
    fx.StopSkaterEffect(Fx::MAX_OLLIEREADY);
    // The glow is an object of its own beside the particle system, so stopping has to deal with
    // both.
    EXPECT_FALSE(fx.maxOllieReadyParticleSystem->activeSelf());
    EXPECT_FALSE(fx.skaterParticleSystems[Fx::MAX_OLLIEREADY]->isEmitting());
}

// A name met twice in the skeleton takes the node met first, parent before
// children, children in their order.
TEST(FxBones, ADuplicateBoneNameTakesTheFirstDepthFirstMatch) {
    EffectsRig rig;
    rig.WriteAll();
    // Builds the tree by hand instead of using the rig's skeleton, so that the name Hips occurs
    // three times in known places.
    engine::Transform& ref = EffectsRig::Child(*rig.body, "Skater_Reference");
    engine::Transform& first = EffectsRig::Child(ref, "Upper");
    engine::Transform& deep = EffectsRig::Child(EffectsRig::Child(first, "Arm"), "Hips");
    EffectsRig::Child(ref, "Hips");   // shallower, but in a later branch
    EffectsRig::Child(deep, "Hips");  // below the first match
    rig.Start();
    // The search goes Skater_Reference, Upper, Arm and then this Hips. A search level by level
    // would have met the one directly under Skater_Reference first.
    EXPECT_EQ(rig.fx->hipsXform.get(), &deep);
    EXPECT_EQ(rig.fx->skaterTrailRenderers[CFxManager::HIPS]->transform().parent(), &deep);
}

// A resource that does not load leaves its slot empty: the load logs it, and
// its plays and stops are skipped with one line for the slot.
TEST(FxFaults, AnEffectThatFailedToLoadIsLoggedOnceAndSkipped) {
    EffectsRig rig;
    rig.WriteAll();
    rig.BuildSkeleton();
    // The names are changed before the start, because that is when the resources are loaded.
    rig.fx->LandCombo = "NoSuchEffect";
    // This file can be read but holds a mesh and no particle system, so it fails at a later stage
    // than the name without a file and gets a different message.
    rig.Write("Prefabs/Effects/Broken", "object Broken\n  component MeshRenderer mesh=box\n");
    rig.fx->Grind = "Broken";
    engine::LogCapture logs;
    rig.Start();
    EXPECT_EQ(logs.Count("# # # CAN'T FIND: Resources/Prefabs/Effects/NoSuchEffect !!!"), 1);
    // The grind resource fills three slots, front, back and centre, so it is tried and logged
    // three times.
    EXPECT_EQ(logs.Count("# # # CAN'T INSTANTIATE: Resources/Prefabs/Effects/Broken !!!"), 3);
    EXPECT_FALSE(rig.fx->skaterParticleSystems[CFxManager::LAND_COMBO]);
    EXPECT_FALSE(rig.fx->boardParticleSystems[CFxManager::GRIND_FRONT]);
    // Gives the world a frame to finish removing the copies before the search by name.
    rig.w.Frames(1);
    EXPECT_EQ(rig.w->Find("Broken (Clone)"), nullptr) << "the unusable copy is removed";

    // Drops the lines from loading, so the counts below see those from plays and stops alone.
    logs.Clear();
    for (int i = 0; i < 3; ++i) {
        rig.fx->DoSkaterEffect(CFxManager::LAND_COMBO);
        rig.fx->StopSkaterEffect(CFxManager::LAND_COMBO);
        rig.fx->SetBoardEffectsForAction(CSkaterActionManager::ACTION_5050);
    }
    // Three plays and three stops of the same slot leave a single line.
    EXPECT_EQ(logs.Count("EFFECT NOT LOADED: Prefabs/Effects/NoSuchEffect"), 1);
    // A 50-50 needs both the front and the back slot, yet the resource they share is named once.
    EXPECT_EQ(logs.Count("EFFECT NOT LOADED: Prefabs/Effects/Broken"), 1);
    // The rest plays.
    rig.fx->DoSkaterEffect(CFxManager::BAIL);
    EXPECT_TRUE(rig.fx->skaterParticleSystems[CFxManager::BAIL]->isPlaying());
    // Out-of-range values from a caller are ignored.
    rig.fx->DoSkaterEffect(static_cast<CFxManager::eSkaterEffect>(9));
    rig.fx->DoBoardEffect(CFxManager::BOARD_NONE);
    rig.fx->DoEnvironmentEffect(CFxManager::ENVIRONMENT_NONE, {0.0f, 1.0f, 0.0f});
}

// A missing bone leaves its trail where it was and its effects unattached,
// each logged; the bones that are there still link.
TEST(FxFaults, AMissingBoneIsLoggedAndSkipped) {
    EffectsRig rig;
    rig.WriteAll();
    engine::Transform& ref = EffectsRig::Child(*rig.body, "Skater_Reference");
    // The head is linked while the hips and the board's bones are absent, so one start shows both
    // outcomes.
    EffectsRig::Child(ref, rig.fx->HeadBone);
    engine::LogCapture logs;
    rig.Start();
    EXPECT_TRUE(logs.Contains("bone not found: " + rig.fx->HipsBone));
    EXPECT_TRUE(logs.Contains("NO PARENT SET FOR: " + rig.fx->SpeedUp));
    EXPECT_TRUE(logs.Contains("NO PARENT SET FOR: " + rig.fx->Grind));
    EXPECT_FALSE(rig.fx->hipsXform);
    EXPECT_EQ(
        rig.fx->skaterTrailRenderers[CFxManager::HEAD]->transform().parent()->gameObject().name(),
        rig.fx->HeadBone);
    // Without a bone the trail stays at the top of the scene, with no parent.
    EXPECT_EQ(rig.fx->skaterTrailRenderers[CFxManager::HIPS]->transform().parent(), nullptr);
    // Playing an unattached effect is harmless.
    rig.fx->DoSkaterEffect(CFxManager::SPEED_UP);
    // These calls have no expectation of their own; it is enough that they return.
    rig.fx->SetBoardEffectsForAction(CSkaterActionManager::ACTION_BSBOARDSLIDE);
    rig.fx->DoEnvironmentEffect(CFxManager::OLLIE_WOOD, {0.0f, 1.0f, 0.0f});
}

}  // namespace
}  // namespace zandrel::testing
