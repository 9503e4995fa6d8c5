/*
 * Checks how pedestrians and birds stand, walk, react to a skater and get dressed, and how level
 * markers are turned into places for them. An actor is initialized with the game, placed by Reset
 * on a path or a node, and then driven by stepping frames; React only asks for a reaction, which a
 * later frame in play begins. The tests follow the State field through its changes and read side
 * effects from achievement counts, recorded sound calls and captured log lines. A second fixture
 * fills a small pool by hand to test the caps on markers, and the last test boots a whole game to
 * look at the real pools.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/Log.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/rewards/CRewardManager.h"
#include "support/CasFixtures.h"
#include "support/GameWorld.h"
#include "world/ambient/CBirdAnimator.h"
#include "world/ambient/CBirdModel.h"
#include "world/ambient/CPedSlots.h"
#include "world/ambient/CPedestrian.h"
#include "world/ambient/CPedestrianNode.h"
#include "world/ambient/CPedestrianPath.h"
#include "world/level/LevelRig.h"

namespace {

using zandrel::CAchievement;
using zandrel::CCasManager;
using zandrel::CPedestrian;
using zandrel::testing::CasModelTree;
using zandrel::testing::LevelRig;

constexpr float kFrame = 1.0f / 60.0f;

// A game in play with the generated person and bird, a skater to react to
// and a wardrobe; frames of 1/60 s.
class Pedestrians : public ::testing::Test {
public:
    // The managers are put into the game before any actor is initialized, because actors are
    // handed this game and the tests read the reward counts and wardrobe through it. The skater
    // stands at z 0, which decides the side to which people jump.
    Pedestrians() {
        game.RewardManager =
            &rig.w->CreateObject("Rewards").AddComponent<zandrel::CRewardManager>();
        game.CasManager = &rig.w->CreateObject("Wardrobe").AddComponent<CCasManager>();
        game.CasManager->game = &game;
        skater().transform().SetPosition({10.0f, 0.0f, 0.0f});
    }

    // Takes the prefab's name, such as "Person" or "Bird", and initializes the actor. It is not
    // placed yet: a test must call Reset to give it a path or a node.
    CPedestrian& Actor(const char* kind) {
        engine::SceneObject* made = rig.Make(std::string("Prefabs/Pedestrians/") + kind);
        EXPECT_TRUE(made) << kind;
        CPedestrian* actor = made ? made->GetComponent<CPedestrian>() : nullptr;
        if (actor) actor->Initialize(game);
        return *actor;
    }
    engine::SceneObject& Node(const engine::Vector3& at, float yaw = 180.0f) {
        engine::SceneObject& node = rig.w->CreateObject("Node");
        node.transform().SetPositionAndRotation(at, engine::math::Euler(0.0f, yaw, 0.0f));
        return node;
    }
    zandrel::CSkater& skater() { return *game.skater; }
    int Achievements(CAchievement::eType type) {
        return game.RewardManager->AchievementCount(type);
    }
    // Frames until the actor is in `state`; the frames taken, or -1.
    int FramesUntil(const CPedestrian& actor, CPedestrian::eState state, int most = 2000) {
        // The state is read after a step and not before, so the result is at least 1, and an actor
        // already in the state is seen there only if it still is one frame later.
        for (int i = 1; i <= most; ++i) {
            rig.w.Frames(1);
            if (actor.State == state) return i;
        }
        return -1;
    }

    // Must stay above game: members are initialized in the order they are declared, and game gets
    // its value from rig.Play().
    LevelRig rig;
    zandrel::CGame& game = rig.Play();
};

TEST_F(Pedestrians, AStartledPersonJumpsAsideWatchesForASecondAndGoesBackToItsNode) {
    CPedestrian& person = Actor("Person");
    ASSERT_TRUE(person.casModel);
    EXPECT_EQ(person.State, CPedestrian::NONE);
    EXPECT_FALSE(person.gameObject().activeSelf()) << "hidden until placed";
    engine::SceneObject& node = Node({10.0f, 0.0f, 5.0f});
    // The first argument is the path and the second the node. Without a path the person stands on
    // the node.
    person.Reset(nullptr, &node);
    EXPECT_EQ(person.State, CPedestrian::STANDING);
    rig.w.Frames(3);

    person.React(skater());
    rig.w.Frames(1);
    ASSERT_EQ(person.State, CPedestrian::JUMPING) << "the reaction starts on the next frame";
    EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(PED_STARTLE)"), 1);
    // The assert rejects -1, the answer when the state isn't reached within the frame limit.
    ASSERT_GT(FramesUntil(person, CPedestrian::WATCHING), 0);
    const engine::Vector3 at = person.transform().position();
    // The node is at z 5 and the skater at z 0, so the jump ends at 5 + 0.75 = 5.75, with x
    // unchanged.
    EXPECT_NEAR(at.z, 5.75f, 1e-5f) << "0.75 away from the skater, who passes at lower z";
    EXPECT_NEAR(at.x, 10.0f, 1e-5f);
    EXPECT_EQ(Achievements(CAchievement::PEDESTRIANSSTOKED), 1);
    EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(PED_CHEER)"), 1) << "the cheer";

    // Watching is timed on one frame in three, so the second can end a few frames off; four frames
    // of slack cover it.
    const int watched = FramesUntil(person, CPedestrian::ROTATING);
    EXPECT_NEAR(watched * kFrame, 1.0f, 4 * kFrame)
        << "a second of watching, on one frame in three";
    // Asked while the person is still turning back, so the request is dropped and not kept for
    // later; the count further down stays at 1 for the same reason.
    person.React(skater());
    EXPECT_FALSE(person.skater) << "ignored while the reaction goes on";
    ASSERT_GT(FramesUntil(person, CPedestrian::STANDING), 0);
    EXPECT_NEAR(glm::length(person.transform().position() - node.transform().position()), 0.0f,
                1e-5f);
    EXPECT_LT(engine::math::Angle(person.transform().rotation(), node.transform().rotation()),
              0.01f)
        << "turned back to the node's heading";
    EXPECT_FALSE(person.reacting);
    EXPECT_EQ(Achievements(CAchievement::PEDESTRIANSSTOKED), 1) << "one reaction, one count";

    // A skater level with it in z sends it towards -z.
    skater().transform().SetPosition({10.0f, 0.0f, 5.0f});
    // The jump goes from z 5 to 5 - 0.75 = 4.25. With equal z there is no side to flee from, and
    // the tie goes towards -z.
    person.React(skater());
    ASSERT_GT(FramesUntil(person, CPedestrian::WATCHING), 0);
    EXPECT_NEAR(person.transform().position().z, 4.25f, 1e-5f);
}

TEST_F(Pedestrians, AWalkerGoesBackAndForthBetweenItsEndsWithinTheSpeedRange) {
    CPedestrian& person = Actor("Person");
    // Read once, before the loop. If Reset scaled the previous speed instead of the base, thirty
    // resets in a row would soon drift out of the range.
    const float base = person.baseSpeed;
    std::vector<engine::Ref<engine::SceneObject>> ends = {&Node({0.0f, 0.0f, 3.0f}),
                                                          &Node({4.0f, 0.0f, 3.0f})};
    for (int i = 0; i < 30; ++i) {
        person.Reset(&ends, nullptr);
        // The drawn speed lies within 30 percent of the base either way: a base of 1 would give
        // 0.7 to 1.3. The small term is for rounding.
        EXPECT_GE(person.Speed, 0.7f * base - 1e-5f);
        EXPECT_LE(person.Speed, 1.3f * base + 1e-5f);
    }
    EXPECT_EQ(person.State, CPedestrian::WALKING);
    // Taken after the last Reset, since each one may choose either end; the expected order of
    // arrivals depends on it.
    const float startX = person.transform().position().x;
    EXPECT_TRUE(startX == 0.0f || startX == 4.0f) << "starts at one end";

    std::vector<float> reached;  // x at each arrival
    CPedestrian::eState last = person.State;
    // Stops at the fourth arrival, or after 90 seconds of frames if the person gets stuck, so that
    // a failure ends the test instead of hanging it.
    for (int frame = 0; frame < 60 * 90 && reached.size() < 4; ++frame) {
        rig.w.Frames(1);
        const engine::Vector3 p = person.transform().position();
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 4.0f + 1e-4f);
        // Arriving shows as the change from walking to turning, so comparing with the last frame's
        // state records each arrival once, however long the turn takes.
        if (last == CPedestrian::WALKING && person.State == CPedestrian::ROTATING)
            reached.push_back(p.x);
        last = person.State;
    }
    ASSERT_EQ(reached.size(), 4u);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        // Even arrivals are at the end opposite the start. From x 0 the first is at 4 and the
        // second at 0; from x 4 the two swap, because the second comparison is then false.
        const float end = (i % 2 == 0) == (startX == 0.0f) ? 4.0f : 0.0f;
        EXPECT_FLOAT_EQ(reached[i], end) << "arrival " << i;
    }

    // A path of one end is no walk: it stands on the node, or without one stays hidden.
    ends.pop_back();
    engine::SceneObject& spot = Node({9.0f, 0.0f, 2.0f});
    person.Reset(&ends, &spot);
    EXPECT_EQ(person.State, CPedestrian::STANDING);
    EXPECT_EQ(person.transform().position(), spot.transform().position());
    person.Reset(&ends, nullptr);
    EXPECT_EQ(person.State, CPedestrian::NONE);
}

TEST_F(Pedestrians, TheMenuFreezesThemAndAReactionAskedMeanwhileStartsInPlay) {
    CPedestrian& person = Actor("Person");
    person.Reset(nullptr, &Node({10.0f, 0.0f, 5.0f}));
    game.gameState = zandrel::CGame::GAME_MENU;
    // The request is kept while the menu is open: thirty frames pass with no change of state or
    // place, and the first frame back in play starts the jump.
    person.React(skater());
    rig.w.Frames(30);
    EXPECT_EQ(person.State, CPedestrian::STANDING);
    EXPECT_EQ(person.transform().position(), engine::Vector3(10.0f, 0.0f, 5.0f));
    game.gameState = zandrel::CGame::GAME_PLAY;
    rig.w.Frames(1);
    EXPECT_EQ(person.State, CPedestrian::JUMPING);
}

TEST_F(Pedestrians, AStartledBirdFliesUpAndAsideCallsAndScattersFeathersOnlyWithEffects) {
    CPedestrian& bird = Actor("Bird");
    ASSERT_TRUE(bird.birdModel);
    zandrel::CBirdAnimator* look = bird.birdModel->BirdAnimator.get();
    ASSERT_TRUE(look) << "a visual under its root";
    ASSERT_TRUE(look->FeatherParticles);
    // The call belongs to the visual the bird was given, a pigeon or a seagull, so its name is
    // read from the visual and not written out here.
    const std::string call(zandrel::CSoundManager::NameOf(look->BirdSound));
    engine::SceneObject& node = Node({20.0f, 1.0f, 2.0f});
    skater().transform().SetPosition({20.0f, 0.0f, -3.0f});
    for (int round = 0; round < 12; ++round) {
        // Effects are on in even rounds and off in odd ones, six of each.
        game.FxManager->effectsEnabled = round % 2 == 0;
        // Feathers from the last round are stopped and cleared first; otherwise a round without
        // effects could still find them playing.
        look->FeatherParticles->Stop(true, true);
        bird.Reset(nullptr, &node);
        ASSERT_EQ(bird.State, CPedestrian::STANDING);
        bird.React(skater());
        rig.w.Frames(1);
        ASSERT_EQ(bird.State, CPedestrian::JUMPING);
        EXPECT_EQ(look->FeatherParticles->isPlaying(), game.FxManager->effectsEnabled) << round;
        // Measured on the target and not on the bird, which has only begun to move. The skater is
        // at z -3 and the node at z 2, so the flight must go towards +z. Many rounds are needed
        // because height and distance vary within their ranges.
        const engine::Vector3 off = bird.targetPos - node.transform().position();
        EXPECT_GE(off.y, 1.875f - 1e-4f);
        EXPECT_LE(off.y, 4.5f + 1e-4f);
        EXPECT_GE(off.z, 0.75f - 1e-4f) << "away from the skater";
        EXPECT_LE(off.z, 1.5f + 1e-4f);
        EXPECT_FLOAT_EQ(off.x, 0.0f);
        EXPECT_FLOAT_EQ(look->FlapSpeed, 3.0f);
        ASSERT_GT(FramesUntil(bird, CPedestrian::STANDING), 0) << "back on its spot";
        EXPECT_NEAR(glm::length(bird.transform().position() - node.transform().position()), 0.0f,
                    1e-4f);
    }
    // Every startle counts, with or without effects, and under the birds' achievement and not the
    // people's. The call is likewise heard in all twelve rounds, so switching effects off silences
    // only the feathers.
    EXPECT_EQ(Achievements(CAchievement::BIRDSSTARTLED), 12);
    EXPECT_EQ(Achievements(CAchievement::PEDESTRIANSSTOKED), 0);
    EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(" + call + ")"), 12);
}

TEST_F(Pedestrians, ABirdWithoutVisualsOrWithTooFewRootsShowsNoneAndSaysSo) {
    for (const bool noVisuals : {true, false}) {
        engine::SceneObject& o = rig.w->CreateObject("Bird");
        auto& model = o.AddComponent<zandrel::CBirdModel>();
        // The second case gives two prefabs but a single root. The first leaves both lists as the
        // component made them.
        if (!noVisuals) {
            model.BirdPrefabs = {rig.w->resources().LoadTemplate("Prefabs/Pedestrians/Pigeon"),
                                 rig.w->resources().LoadTemplate("Prefabs/Pedestrians/Seagull")};
            model.BirdRoots = {&o.transform()};
        }
        auto& actor = o.AddComponent<CPedestrian>();
        // Capture must begin before Initialize, which is where the bird picks its visual and logs
        // that it has none.
        engine::LogCapture log;
        actor.Initialize(game);
        EXPECT_FALSE(model.BirdAnimator);
        EXPECT_TRUE(log.Contains("the bird shows none")) << noVisuals;
        actor.Reset(nullptr, &Node({0.0f, 0.0f, 0.0f}));
        actor.React(skater());
        rig.w.Frames(3);
        // A missing visual costs only the looks: the reaction has to run without an animator to
        // call.
        EXPECT_EQ(actor.State, CPedestrian::JUMPING) << "it still reacts";
    }
}

TEST_F(Pedestrians, DressingTakesEachPartFromItsListAndAnEmptyListIsSkippedWithALine) {
    CCasManager& wardrobe = *game.CasManager;
    zandrel::testing::TempDir assets;
    CasModelTree::Textures(rig.w.world(), assets.path());
    // One pedestrian item per part, but none for the pants.
    for (int part = 0; part < CCasManager::NumPedestrianParts; ++part) {
        if (part == CCasManager::CAS_PANTS) continue;
        auto p = static_cast<CCasManager::eCasParts>(part);
        const auto& names = CasModelTree::kDefaultModels[static_cast<std::size_t>(part)];
        // Two items for each part, alike except for texture and index. Item 0 names the texture
        // "missing" and is left off the pedestrians' list, so drawing it by mistake would show up
        // in the log.
        for (int i = 0; i < 2; ++i) {
            auto item = std::make_unique<zandrel::CCasItem>();
            item->part = p;
            item->Index = i;
            // The face has no model of its own and is marked as none; it shows through its texture
            // on the skin mesh, which is why it is checked there below.
            item->model = part == CCasManager::CAS_FACE ? "" : names.front();
            item->IsNone = item->model.empty();
            item->texture = i == 1 ? "t" : "missing";
            item->secondaryTexture = "body";
            wardrobe.Items(p)->push_back(std::move(item));
        }
        // The list holds indexes into the part's items. Pants get neither items nor indexes, which
        // gives the empty list under test.
        wardrobe.PedestrianIndexes(p)->push_back(1);  // only the second may dress pedestrians
    }
    zandrel::CCasModel& model = CasModelTree::Make(rig.w.world(), "Person", false);
    CPedestrian& person = model.gameObject().AddComponent<CPedestrian>();
    person.Initialize(game);
    // Started after Initialize, so the counts below cover the 300 dressings alone.
    engine::LogCapture log;
    int hats = 0, facialHair = 0;
    for (int i = 0; i < 300; ++i) {
        person.Randomize();
        for (const auto part : {CCasManager::CAS_TORSO, CCasManager::CAS_SHOES})
            ASSERT_TRUE(model.Shown(part)) << part;
        ASSERT_TRUE(model.SkinMeshRenderers[CCasManager::SKIN_FACE]->texture) << "the face";
        // Comparing two booleans for inequality demands exactly one of them: a hat or hair, never
        // both and never neither.
        EXPECT_NE(model.Shown(CCasManager::CAS_HAT) != nullptr,
                  model.Shown(CCasManager::CAS_HAIR) != nullptr);
        // Weaker than the rule for hats: facial hair and a facial accessory exclude each other,
        // but a face may have neither.
        EXPECT_FALSE(model.Shown(CCasManager::CAS_FACIALHAIR) &&
                     model.Shown(CCasManager::CAS_FACIALACC));
        EXPECT_FALSE(model.Shown(CCasManager::CAS_PANTS));
        hats += model.Shown(CCasManager::CAS_HAT) ? 1 : 0;
        facialHair += model.Shown(CCasManager::CAS_FACIALHAIR) ? 1 : 0;
    }
    // One in three of 300 is about 100; the tolerance accepts 76 to 123, wide enough for ordinary
    // chance but not for odds of a half or a quarter.
    EXPECT_NEAR(hats / 300.0, 0.333, 0.08);
    EXPECT_NEAR(facialHair / 300.0, 0.333, 0.08);
    // The pants list is found empty on each of the 300 dressings, yet the line may appear only
    // once.
    EXPECT_EQ(log.Count("no pants item may dress pedestrians"), 1) << "said once";
    EXPECT_EQ(log.Count("missing"), 0) << "only the pedestrians' items are drawn";

    CPedestrian& bird = Actor("Bird");
    bird.Randomize();  // birds are not dressed
    EXPECT_FALSE(bird.casModel);
}

// --- slots ---

class PedestrianSlots : public ::testing::Test {
public:
    // The pool is filled by hand with two people and one bird, and the maximums are set to match,
    // since these are the caps the marker tests count against.
    PedestrianSlots() {
        for (int i = 0; i < 2; ++i)
            pool.pedestrians.emplace_back(
                &rig.w->CreateObject("Person").AddComponent<CPedestrian>());
        pool.birds.emplace_back(&rig.w->CreateObject("Bird").AddComponent<CPedestrian>());
        pool.maxPedestrians = 2;
        pool.maxBirds = 1;
    }
    // A marker: 'p' a person node, 'b' a bird node, 'w' a walking person,
    // '-' an object without a marker, 'x' an inactive person node.
    void Marker(engine::SceneObject& parent, char kind) {
        engine::SceneObject& m = rig.w->CreateObject("Marker", &parent.transform());
        if (kind == 'x') m.SetActive(false);
        if (kind == 'p' || kind == 'x' || kind == 'b')
            m.AddComponent<zandrel::CPedestrianNode>().PedestrianType =
                kind == 'b' ? CCasManager::BIRD : CCasManager::HUMAN;
        // A walker is a path with two ends, as a path with one is no walk.
        if (kind == 'w') {
            auto& path = m.AddComponent<zandrel::CPedestrianPath>();
            for (int i = 0; i < 2; ++i)
                path.Waypoints.emplace_back(&rig.w->CreateObject("End", &m.transform()));
        }
    }
    // One letter makes one child, in order, so a marker's place in the string is also its index
    // among the children.
    engine::SceneObject& Markers(const std::string& kinds, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& peds =
            rig.w->CreateObject("peds", parent ? &parent->transform() : nullptr);
        for (const char k : kinds)
            Marker(peds, k);
        return peds;
    }

    LevelRig rig;
    // Needs rig to exist already, so it has to be declared after it.
    CCasManager& pool = rig.w->CreateObject("Wardrobe").AddComponent<CCasManager>();
};

TEST_F(PedestrianSlots, NoMoreOfAKindThanThePoolHoldsAndInactiveMarkersDoNotCount) {
    std::vector<zandrel::CPedPath> paths;
    std::vector<zandrel::CPedNode> nodes;
    // The x is skipped as inactive. The first p and the w use up the two people, and the first b
    // the one bird; the second p, the second b and the plain object find no room.
    engine::SceneObject& peds = Markers("xpbwpb-");
    zandrel::CPedSlots::Collect(peds, pool, paths, nodes);
    EXPECT_EQ(paths.size(), 1u);
    ASSERT_EQ(nodes.size(), 2u) << "the person, the first bird; the later ones are over the caps";
    // Index 1 because the inactive marker at index 0 was passed over, though it remains a child.
    EXPECT_EQ(nodes[0].PedestrianNode.get(), peds.children()[1].get());
    EXPECT_EQ(nodes[1].PedestrianType, CCasManager::BIRD);
    // This covers markers over the caps too: they are hidden even when nobody is placed on them.
    for (const auto& marker : peds.children())
        EXPECT_FALSE(marker->activeSelf()) << "markers never show";
}

TEST_F(PedestrianSlots, ACareerLevelGetsAGroupPerChildEachCappedOnItsOwn) {
    engine::SceneObject& level = rig.w->CreateObject("Level");
    engine::SceneObject& peds = rig.w->CreateObject("Peds", &level.transform());
    // Caps start afresh for each group. The first loses its third person and keeps 2 + 1 nodes;
    // the last loses its second bird and has room for the walker and the plain object as its two
    // people.
    for (const char* kinds : {"pppb", "", "bbw-"}) {
        engine::SceneObject& group = Markers(kinds, &peds);
        group.SetName("Segment");
    }
    const std::vector<zandrel::CPedGroup> groups = zandrel::CPedSlots::CollectGroups(peds, pool);
    // A child without markers still yields a group, an empty one, so groups stay in step with the
    // children by index.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].PedestrianNodes.size(), 3u) << "two people and a bird";
    EXPECT_TRUE(groups[1].PedestrianNodes.empty() && groups[1].PedestrianPaths.empty());
    EXPECT_EQ(groups[2].PedestrianNodes.size(), 2u) << "one bird, and the plain object as a person";
    EXPECT_EQ(groups[2].PedestrianPaths.size(), 1u);
}

}  // namespace

namespace {

TEST(PedestrianPool, TheWardrobeMakesItsPoolsOnceFromTheDocumentsSizesAllHidden) {
    zandrel::testing::GameWorld g;
    ASSERT_TRUE(g.Boot());
    CCasManager& pool = *g.game().CasManager;
    // These sizes come from the data read at boot, so changing them there means changing them
    // here.
    EXPECT_EQ(pool.MaxPedestrians(), 6);
    EXPECT_EQ(pool.MaxBirds(), 4);
    for (const auto& person : pool.pedestrians) {
        ASSERT_TRUE(person);
        EXPECT_TRUE(person->casModel);
        EXPECT_EQ(person->State, CPedestrian::NONE);
        EXPECT_FALSE(person->gameObject().activeSelf());
    }
    for (const auto& bird : pool.birds) {
        ASSERT_TRUE(bird && bird->birdModel);
        EXPECT_TRUE(bird->birdModel->BirdAnimator) << "a pigeon or a seagull";
        EXPECT_FALSE(bird->gameObject().activeSelf());
    }
    // A second call must leave the pool alone; making it again would give more than 6.
    pool.PostInitialize();
    EXPECT_EQ(pool.MaxPedestrians(), 6) << "made once";
    pool.TogglePedestrians(false);
    // While switched off, the pool answers with nothing, so a caller has to be ready for an empty
    // result.
    EXPECT_FALSE(pool.GetPedestrian(CCasManager::HUMAN)) << "nothing handed out while off";
    pool.TogglePedestrians(true);
    EXPECT_TRUE(pool.GetPedestrian(CCasManager::BIRD));
}

}  // namespace
