/*
 * Checks what a single piece makes of its name, its checkpoint records, its pickup spots and its
 * pedestrian markers, without streaming a row around it. A test writes the piece as a fixture or
 * as raw text, has it built, and then reads the exits and spawned objects of the component it gets
 * back. Where the skater's arrival matters the test calls OnEnter by hand. The pickup slots and
 * the pedestrian pool belong to the game and not to the piece, so entering one piece can change
 * what an earlier one put on show.
 */
#include <gtest/gtest.h>

#include <string>

#include "EndlessTest.h"
#include "economy/CCasManager.h"
#include "engine/Log.h"
#include "progression/rewards/CRewardManager.h"
#include "world/ambient/CPedestrian.h"
#include "world/level/CSpecialPickup.h"

namespace {

using zandrel::CCheckpoint;
using zandrel::CEndlessPiece;
using zandrel::CTriggerPickup;
using zandrel::testing::EndlessFixtures;
using zandrel::testing::EndlessTest;
using M = zandrel::CEndlessManager;

class Piece : public EndlessTest {
protected:
    // A slot that is empty, or that has spawned no pickup yet, counts as not showing, so the
    // checks below need no null tests. Activity is read through the hierarchy, because a pickup
    // whose parent is switched off is out of sight too.
    bool Showing(CTriggerPickup::ePickupType type) {
        const auto& slot = game().EndlessSpecialPickups[type];
        return slot && slot->spawnedPickup && slot->spawnedPickup->gameObject().activeInHierarchy();
    }
};

TEST_F(Piece, ATierTransitionIsKnownByTheMarkerInItsName) {
    // The names with a tier range, T1-2 and T3-4, are closing pieces. T2LU, T0 and plain T2 are
    // not, even when more digits follow later in the name.
    for (const auto& [name, closing] :
         {std::pair{"endless_Streets_T1-2_245x-20BigStairset", true},
          std::pair{"endless_Rooftops_T3-4_180x-7KickerAcid", true},
          std::pair{"endless_Streets_T2LU_150", false},
          std::pair{"endless_Streets_T0_40Skateshop", false},
          std::pair{"endless_Subways_T2_285RailsTo25Hazard", false}}) {
        CEndlessPiece* piece = endless().addPiece(name);
        ASSERT_TRUE(piece) << name;
        EXPECT_TRUE(piece->gameObject().name().ends_with(" (Clone)"));
        EXPECT_EQ(piece->isTierTransition, closing) << name;
    }
}

TEST_F(Piece, CheckpointsAreFiledAsExitsTheLaterOfALocationWinning) {
    EndlessFixtures::Piece p;
    p.name = "fixture_Exits";
    p.width = 60.0f;
    // Two records claim LEFT, at heights 1 and 3. The second one takes the exit, so leftExit reads
    // 3.
    p.exits = {{"LEFT", 0, 1}, {"LEFT", 0, 3}, {"RIGHT", 60, 2}, {"UP_RIGHT", 60, 8}};
    CEndlessPiece* piece = Make(p);
    ASSERT_TRUE(piece);
    ASSERT_TRUE(piece->leftExit);
    EXPECT_FLOAT_EQ(piece->leftExit->OffsetY, 3.0f);
    EXPECT_FLOAT_EQ(piece->rightExit->OffsetY, 2.0f);
    EXPECT_FLOAT_EQ(piece->upperRightExit->OffsetY, 8.0f);
    EXPECT_FALSE(piece->upperLeftExit);
    EXPECT_TRUE(piece->isLayerTransition);
    // The LEFT checkpoint that lost its place is still spawned and tracked: four records give four
    // objects, though they fill three exits.
    EXPECT_EQ(piece->spawnedObjects.size(), 4u);
    EXPECT_EQ(piece->rightExit->endlessPiece.get(), piece);
    EXPECT_FLOAT_EQ(piece->width, 60.0f);
    // A reload makes them again, with no copies left over.
    piece->Load(true);
    // Counting waits a frame, so that a removal put off to the end of the frame cannot pass for a
    // leftover copy.
    g.test().Frames(1);
    EXPECT_EQ(piece->spawnedObjects.size(), 4u);
    EXPECT_EQ(piece->gameObject().Find("checkpoints")->children().size(), 4u);
    // The authoring unload also clears what the records did not make.
    g->CreateObject("Stray", &piece->gameObject().Find("checkpoints")->transform());
    engine::LogCapture log;
    piece->BtnUnload();
    g.test().Frames(1);
    EXPECT_TRUE(piece->isTreeEmpty());
    EXPECT_EQ(log.Count("REMOVING UNTRACKED OBJECT: Stray, FROM CONTAINER: fixture_Exits (Clone)"),
              1);
}

TEST_F(Piece, ACheckpointRecordWithoutAScaleIsPlacedAtScaleOneAndRepaired) {
    // The record carries an explicit scale of zero, which would make the checkpoint vanishingly
    // small if it were applied as written.
    const std::string text =
        "object fixture_Scale\n"
        "  component CEndlessPiece width=40\n"
        "    record CheckpointsData ObjectName=Checkpoint Path=\"Prefabs/Fixtures/\" "
        "Position=0,0,0 Scale=0,0,0 CheckpointLocation=LEFT\n"
        "  object checkpoints\n";
    EndlessFixtures::Piece any;
    any.name = "fixture_Any";
    ASSERT_TRUE(fixtures.Write(any));  // the checkpoint template
    CEndlessPiece* piece = MakeRaw("fixture_Scale", text);
    ASSERT_TRUE(piece);
    ASSERT_TRUE(piece->leftExit);
    EXPECT_EQ(piece->leftExit->transform().localScale(), engine::math::kOne);
    // The stored record is corrected along with the placed object, so a later load from the same
    // record starts from scale one.
    EXPECT_EQ(piece->CheckpointsData.front().Scale, engine::math::kOne);
}

TEST_F(Piece, MissingCheckpointsAreLoggedAndTheOthersStillMade) {
    engine::LogCapture log;
    // This piece is never built. Writing it puts the Checkpoint template on hand, without which
    // the RIGHT record would fail as well and the test could not show that loading goes on after a
    // miss.
    EndlessFixtures::Piece any;
    any.name = "fixture_Any";
    ASSERT_TRUE(fixtures.Write(any));
    const std::string records =
        "  component CEndlessPiece width=40\n"
        "    record CheckpointsData ObjectName=Nope Path=\"Prefabs/Fixtures/\" "
        "CheckpointLocation=LEFT\n"
        "    record CheckpointsData ObjectName=Checkpoint Path=\"Prefabs/Fixtures/\" "
        "CheckpointLocation=RIGHT Position=40,0,0\n";
    CEndlessPiece* piece = MakeRaw(
        "fixture_OneMissing", "object fixture_OneMissing\n" + records + "  object checkpoints\n");
    ASSERT_TRUE(piece);
    EXPECT_EQ(
        log.Count("# # # CAN'T FIND: Prefabs/Fixtures/Nope in container: fixture_OneMissing !!!"),
        1);
    EXPECT_FALSE(piece->leftExit);
    EXPECT_TRUE(piece->rightExit);
    // The same records without a checkpoints child have no parent to go under. One error covers
    // the whole set, and even the RIGHT record, which loaded a moment ago, spawns nothing.
    CEndlessPiece* bare = MakeRaw("fixture_NoParent", "object fixture_NoParent\n" + records);
    ASSERT_TRUE(bare);
    EXPECT_EQ(log.Count("Load ERROR: 'checkpoints' child object not found."), 1);
    EXPECT_TRUE(bare->spawnedObjects.empty());
}

TEST_F(Piece, AFirstVisitShowsTheNextSpecialPickupAtOneOfItsSpots) {
    EndlessFixtures::Piece p;
    p.name = "fixture_Spots";
    p.specialPickupSpots = 2;
    CEndlessPiece* first = Make(p);
    // Only the name changes, so this piece has two spots as well.
    p.name = "fixture_MoreSpots";
    CEndlessPiece* second = Make(p);
    EndlessFixtures::Piece plain;
    plain.name = "fixture_NoSpots";
    CEndlessPiece* none = Make(plain);
    ASSERT_TRUE(first && second && none);
    ASSERT_EQ(first->specialPickupsSpots.size(), 2u);
    // Moving the piece off the origin shows that the spot is taken in world space: spots 4 and 8
    // along the piece give 104 or 108. Either is accepted, since the choice between them is not
    // fixed.
    first->transform().SetPosition({100.0f, 0.0f, 0.0f});
    zandrel::CRewardManager& rewards = *game().RewardManager;
    rewards.LetterIndex = 0;

    first->OnEnter();
    EXPECT_TRUE(first->hasVisited);
    EXPECT_TRUE(Showing(CTriggerPickup::LETTER_S));
    const float x =
        game().EndlessSpecialPickups[CTriggerPickup::LETTER_S]->transform().position().x;
    EXPECT_TRUE(x == 104.0f || x == 108.0f) << x;

    // The index moves on before the second visit. Had OnEnter run its pickup step again, K would
    // be showing instead of S.
    rewards.LetterIndex = 1;
    first->OnEnter();  // a second visit changes nothing
    none->OnEnter();   // nor does a piece without spots
    EXPECT_TRUE(Showing(CTriggerPickup::LETTER_S));
    EXPECT_FALSE(Showing(CTriggerPickup::LETTER_K));

    second->OnEnter();  // the one left behind goes, the next letter shows
    EXPECT_FALSE(Showing(CTriggerPickup::LETTER_S));
    EXPECT_TRUE(Showing(CTriggerPickup::LETTER_K));

    // With nothing to show the slots are parked all the same, and the piece counts as visited.
    rewards.LetterIndex = 5;
    // A new piece is needed here, because the first two count as visited and would skip the pickup
    // step.
    p.name = "fixture_CoinSpots";
    CEndlessPiece* coin = Make(p);
    ASSERT_TRUE(coin);
    coin->OnEnter();
    EXPECT_TRUE(coin->hasVisited);
    // K was still showing from the second piece, so this also proves that the old pickup is put
    // away when no new one follows.
    for (int type = 0; type < CTriggerPickup::NUM_PICKUPTYPES; ++type)
        EXPECT_FALSE(Showing(static_cast<CTriggerPickup::ePickupType>(type))) << type;
}

TEST_F(Piece, EnteringFillsThePedestrianSlotsInTheFirstTwoTiersOnly) {
    zandrel::CCasManager& pool = *game().CasManager;
    auto actor = [&](const char* name) {
        return &g->CreateObject(name).AddComponent<zandrel::CPedestrian>();
    };
    zandrel::CPedestrian* person = actor("Person");
    zandrel::CPedestrian* bird = actor("Bird");
    pool.pedestrians = {person};
    pool.birds = {bird};
    // With one person and one bird to hand out, the nodes 0, 0, 1 come down to two: the first
    // takes the person, the second is dropped and the third takes the bird.
    pool.maxPedestrians = pool.maxBirds = 1;
    pool.ClearPedestrians();
    EndlessFixtures::Piece p;
    p.name = "fixture_Peds";
    p.pedestrianNodes = {0, 0, 1};  // the second person is one more than the pool holds
    CEndlessPiece* piece = Make(p);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->pedestrianNodes.size(), 2u);
    EXPECT_FALSE(piece->gameObject().Find("peds/Ped0")->activeSelf()) << "markers never show";
    piece->transform().SetPosition({100.0f, 0.0f, 0.0f});

    endless().CurrentTier = M::TIER_02;
    piece->OnEnter();
    EXPECT_EQ(person->State, zandrel::CPedestrian::STANDING);
    EXPECT_EQ(person->transform().position(), engine::Vector3(102.0f, 0.0f, 2.0f));
    EXPECT_EQ(bird->State, zandrel::CPedestrian::STANDING);
    EXPECT_EQ(bird->transform().position(), engine::Vector3(104.0f, 0.0f, 2.0f));

    endless().CurrentTier = M::TIER_03;
    // Unlike the special pickup, pedestrians are handled again on a repeated visit, so the same
    // piece can be entered once more to see them cleared.
    piece->OnEnter();
    EXPECT_EQ(person->State, zandrel::CPedestrian::NONE);
    EXPECT_EQ(bird->State, zandrel::CPedestrian::NONE);
    EXPECT_FALSE(person->gameObject().activeSelf());

    pool.SpawnPedestrians = false;
    // Back in a tier that does allow pedestrians, so the switch above is what keeps them away.
    endless().CurrentTier = M::TIER_01;
    piece->OnEnter();
    EXPECT_EQ(person->State, zandrel::CPedestrian::NONE) << "pedestrians are off";
}

}  // namespace
