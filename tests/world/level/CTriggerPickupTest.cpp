/*
 * Checks the life of a pickup, from building its looks through being taken to its delayed hiding,
 * and the slots that create pickups from named templates. The order of calls matters: the names
 * are set first, Initialize builds the looks, Activate shows the idle one, and Pickup() starts a
 * delay in game time after which the object hides. Pickup() is refused outside play, so the tests
 * that expect it to succeed call Play() or set the game state beforehand. The last test boots the
 * whole game and follows its shared slots across three pieces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LevelRig.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/GameWorld.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CContainer.h"
#include "world/level/CSpecialPickup.h"
#include "world/level/CTriggerPickup.h"

using zandrel::CGame;
using zandrel::CSpecialPickup;
using zandrel::CTriggerPickup;
using zandrel::testing::LevelRig;

namespace {

// Pickup looks and pickups under "Prefabs/Items/" of the fixture folder.
struct PickupRig : LevelRig {
    PickupRig() {
        // The position and scale differ from the defaults so that a test can tell a look that was
        // reset from one that stood at the origin anyway.
        Write("Prefabs/Items/TestIdle", "object TestIdle position=3,3,3 scale=2,2,2\n");
        Write("Prefabs/Items/TestSparkle", "object TestSparkle\n");
        Write("Models/Items/TestModel", "object TestModel\n");
        Write("Prefabs/Items/TestBoxed", R"(object TestBoxed
  component CContainer
    record StaticData ObjectName=TestSparkle Path="Prefabs/Items/" ObjectType=PROPS
  object static
    object props
)");
        Write("Prefabs/Items/TestCoin", R"(object TestCoin tag=pickup
  component CTriggerPickup Type=COIN IdleFx=TestIdle PickingUpFx=TestSparkle
)");
        Write("Prefabs/Items/TestDrink", R"(object TestDrink tag=pickup
  component CTriggerPickup Type=DRINK IdleFx=TestIdle PickingUpDuration=0.5
)");
        Write("Prefabs/Items/TestEmpty", "object TestEmpty\n");
        Write("Fixture/Slot", R"(object Slot
  component CSpecialPickup CoinPickup=TestCoin DrinkPickup=TestDrink LetterSPickup=TestEmpty
    LetterKPickup=Missing
)");
    }

    // A pickup with both looks, set up and shown.
    CTriggerPickup& Pickup(const std::string& idle = "TestIdle",
                           const std::string& pickingUp = "TestSparkle") {
        engine::SceneObject& object = w->CreateObject("Pickup");
        auto& pickup = object.AddComponent<CTriggerPickup>();
        pickup.IdleFx = idle;
        pickup.PickingUpFx = pickingUp;
        // The looks are made from IdleFx and PickingUpFx in this call, so both names must be set
        // before it.
        pickup.Initialize();
        pickup.Activate();
        return pickup;
    }
    CSpecialPickup& Slot() { return *Make("Fixture/Slot")->GetComponent<CSpecialPickup>(); }
};

// The first three rows each break one condition, the game state or the practice rule. The last row
// breaks neither, so its first Pickup() succeeds and the refusal comes from the second touch
// alone.
TEST(Pickup, IsRefusedOutsidePlayInPracticeAndWhileBeingPickedUp) {
    struct Row {
        const char* what;
        CGame::eGameState state;
        bool practice;
        bool twice;
    };
    const Row rows[] = {
        {"in the shop", CGame::GAME_MENU, false, false},
        {"loading", CGame::GAME_LOAD, false, false},
        {"in a practice run", CGame::GAME_PLAY, true, false},
        {"a second touch", CGame::GAME_PLAY, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PickupRig rig;
        CGame& game = rig.Play(row.practice ? CGame::MODE_CAREER : CGame::MODE_ENDLESS);
        game.gameState = row.state;
        game.CareerManager->CurrentCityIndex = row.practice ? -1 : 0;
        game.CareerManager->CurrentSpotIndex = row.practice ? -1 : 4;
        CTriggerPickup& pickup = rig.Pickup();
        if (row.twice) {
            ASSERT_TRUE(pickup.Pickup());
        }
        const bool wasPickingUp = pickup.pickingUp;
        EXPECT_FALSE(pickup.Pickup());
        EXPECT_EQ(pickup.pickingUp, wasPickingUp) << "nothing changes";
        EXPECT_EQ(pickup.idleObj->activeSelf(), !row.twice);
    }
}

TEST(Pickup, HidesPickingUpDurationOfGameTimeAfterItWasTaken) {
    for (const float timeScale : {1.0f, 0.2f}) {
        SCOPED_TRACE(timeScale);
        PickupRig rig;
        rig.Play();
        CTriggerPickup& pickup = rig.Pickup();
        rig.w->clock().SetTimeScale(timeScale);
        ASSERT_TRUE(pickup.Pickup());
        EXPECT_FALSE(pickup.idleObj->activeSelf());
        EXPECT_TRUE(pickup.pickingUpObj->activeSelf());
        // RunFor counts unscaled seconds, so dividing by the time scale gives both rounds the same
        // game time. At 0.2 the pickup is still there after 0.9 / 0.2 = 4.5 seconds and gone after
        // one more, at 1.1 seconds of game time. A delay in real time would have ended before the
        // first check.
        rig.w.RunFor(0.9 / timeScale);
        EXPECT_TRUE(pickup.gameObject().activeSelf()) << "still picking up";
        rig.w.RunFor(0.2 / timeScale);
        EXPECT_FALSE(pickup.gameObject().activeSelf());
        EXPECT_FALSE(pickup.pickingUpObj->activeSelf());
    }
}

TEST(Pickup, ActivateDuringTheDelayCancelsTheHide) {
    PickupRig rig;
    rig.Play();
    CTriggerPickup& pickup = rig.Pickup();
    ASSERT_TRUE(pickup.Pickup());
    // The hide is due about one second after the touch. Activate comes halfway, and the full
    // second that follows makes 1.5, so a hide still pending would have struck by then.
    rig.w.RunFor(0.5);
    pickup.Activate();
    EXPECT_TRUE(pickup.idleObj->activeSelf());
    EXPECT_FALSE(pickup.pickingUpObj->activeSelf());
    rig.w.RunFor(1.0);
    EXPECT_TRUE(pickup.gameObject().activeSelf()) << "the hide was cancelled";
    EXPECT_TRUE(pickup.Pickup()) << "collectable again";
    pickup.Deactivate();
    EXPECT_FALSE(pickup.gameObject().activeSelf());
    EXPECT_FALSE(pickup.idleObj->activeSelf());
}

// The idle look is searched for in Prefabs/Items/ and then in Models/Items/, with a log line for
// each miss, while the picking-up look has the first folder alone. That is why TestModel logs one
// line and still appears, and why two unknown names log three.
TEST(Pickup, ItsLooksComeFromTheItemFoldersAtTheOriginHidden) {
    PickupRig rig;
    engine::LogCapture logs;
    CTriggerPickup& pickup = rig.Pickup("TestIdle", "TestBoxed");
    const engine::Transform& idle = pickup.idleObj->transform();
    EXPECT_EQ(idle.localPosition(), engine::math::kZero);
    EXPECT_EQ(idle.localScale(), engine::math::kOne);
    EXPECT_EQ(pickup.pickingUpObj->GetComponent<zandrel::CContainer>()->getAll().size(), 1u)
        << "a look's own container is loaded";
    EXPECT_FALSE(pickup.pickingUpObj->activeSelf());
    EXPECT_TRUE(logs.Lines().empty());

    CTriggerPickup& model = rig.Pickup("TestModel", "");
    EXPECT_EQ(logs.Count("# # # CAN'T FIND: Prefabs/Items/TestModel !!!"), 1);
    ASSERT_TRUE(model.idleObj);
    EXPECT_EQ(model.idleObj->name(), "TestModel (Clone)");
    EXPECT_FALSE(model.pickingUpObj) << "no picking-up look named";

    logs.Clear();
    CTriggerPickup& bare = rig.Pickup("Nowhere", "Nothing");
    EXPECT_EQ(logs.Lines(),
              (std::vector<std::string>{"# # # CAN'T FIND: Prefabs/Items/Nowhere !!!",
                                        "# # # CAN'T FIND: Models/Items/Nowhere !!!",
                                        "# # # CAN'T FIND: Prefabs/Items/Nothing !!!"}));
    rig.Play();
    ASSERT_TRUE(bare.Pickup()) << "without looks it still collects";
    rig.w.RunFor(1.1);
    EXPECT_FALSE(bare.gameObject().activeSelf()) << "and hides";
}

TEST(Pickup, InitializingAgainReplacesTheLooks) {
    PickupRig rig;
    CTriggerPickup& pickup = rig.Pickup();
    // The rig has initialised the pickup once already, so these are the second and third times.
    // The frame below lets the replaced looks leave the child list before it is counted.
    pickup.Initialize();
    pickup.Initialize();
    rig.w.Frames(1);
    EXPECT_EQ(pickup.gameObject().children().size(), 2u) << "one idle and one picking-up look";
}

// Initialize is not called here: the component's own start does it during the frame, so Type and
// IdleFx must be set by then. While the game is loading the start does nothing, and idleObj stays
// null.
TEST(Pickup, SetsItselfUpAsItStartsUnlessTheGameIsLoading) {
    for (const CGame::eGameState state : {CGame::GAME_LOAD, CGame::GAME_MENU, CGame::GAME_PLAY}) {
        SCOPED_TRACE(state);
        PickupRig rig;
        CGame& game = rig.Play(CGame::MODE_CAREER);
        game.gameState = state;
        engine::SceneObject& object = rig.w->CreateObject("Token");
        auto& token = object.AddComponent<CTriggerPickup>();
        token.Type = CTriggerPickup::CAREER;
        token.IdleFx = "TestIdle";
        rig.w.Frames(1);
        EXPECT_EQ(token.initialized, state != CGame::GAME_LOAD);
        EXPECT_EQ(token.idleObj && token.idleObj->activeSelf(), state != CGame::GAME_LOAD);
        EXPECT_EQ(game.CareerManager->LevelStokens.size(), state != CGame::GAME_LOAD ? 1u : 0u)
            << "a career token registers with the career in a career run";
    }
}

// The second argument parks the pickup: true sets it up at once and leaves it hidden. With false a
// coin is set up at once and shown, but a drink is just made active and waits for its own start,
// one frame later.
TEST(SpecialPickup, ADrinkShowsToSetItselfUpAndACoinIsSetUpAtOnce) {
    PickupRig rig;
    rig.Play();
    CSpecialPickup& drinkSlot = rig.Slot();
    ASSERT_TRUE(drinkSlot.Initialize(CTriggerPickup::DRINK, false));
    CTriggerPickup& drink = *drinkSlot.spawnedPickup;
    EXPECT_EQ(drink.Type, CTriggerPickup::DRINK) << "the type comes from the template";
    EXPECT_TRUE(drink.gameObject().activeSelf());
    EXPECT_FALSE(drink.initialized);
    rig.w.Frames(1);
    EXPECT_TRUE(drink.initialized) << "at its own start";

    CSpecialPickup& coinSlot = rig.Slot();
    ASSERT_TRUE(coinSlot.Initialize(CTriggerPickup::CAREER, false));  // the coin template
    EXPECT_TRUE(coinSlot.spawnedPickup->initialized);
    EXPECT_TRUE(coinSlot.spawnedPickup->idleObj->activeSelf());

    CSpecialPickup& parked = rig.Slot();
    ASSERT_TRUE(parked.Initialize(CTriggerPickup::DRINK, true));
    EXPECT_TRUE(parked.spawnedPickup->initialized);
    EXPECT_FALSE(parked.spawnedPickup->gameObject().activeSelf());
}

TEST(SpecialPickup, InitializingAgainNeverLeavesASecondChildOrSecondLooks) {
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play" : "authoring");
        PickupRig rig;
        if (play) rig.Play();
        CSpecialPickup& slot = rig.Slot();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(slot.Initialize(CTriggerPickup::DRINK, true));
        rig.w.Frames(1);
        ASSERT_EQ(slot.gameObject().children().size(), 1u);
        EXPECT_EQ(slot.spawnedPickup->gameObject().children().size(), 1u) << "one idle look";

        CTriggerPickup* drink = slot.spawnedPickup.get();
        ASSERT_TRUE(slot.Initialize(CTriggerPickup::COIN, true));
        EXPECT_NE(slot.spawnedPickup.get(), drink);
        rig.w.Frames(1);
        ASSERT_EQ(slot.gameObject().children().size(), 1u) << "the drink went";
        EXPECT_EQ(slot.spawnedPickup->Type, CTriggerPickup::COIN);
        EXPECT_EQ(slot.spawnedPickup->gameObject().children().size(), 2u);
    }
}

TEST(SpecialPickup, AMissingOrEmptyTemplateLeavesTheSlotAsItWas) {
    PickupRig rig;
    rig.Play();
    engine::LogCapture logs;
    CSpecialPickup& slot = rig.Slot();
    EXPECT_FALSE(slot.Initialize(CTriggerPickup::LETTER_K, true));
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: Prefabs/Items/Missing !!!"));
    // Here the template exists and can be instantiated, so the useless copy has to be removed
    // again; the child list is checked after a frame for that reason.
    EXPECT_FALSE(slot.Initialize(CTriggerPickup::LETTER_S, true)) << "a template without a pickup";
    rig.w.Frames(1);
    EXPECT_TRUE(slot.gameObject().children().empty()) << "and nothing left behind";

    ASSERT_TRUE(slot.Initialize(CTriggerPickup::DRINK, true));
    // The result tells whether the slot holds a pickup afterwards, not whether the requested one
    // was made. The same request returned false above, when the slot was empty.
    EXPECT_TRUE(slot.Initialize(CTriggerPickup::LETTER_K, true)) << "it still has the drink";
    EXPECT_EQ(slot.spawnedPickup->Type, CTriggerPickup::DRINK);
    slot.Activate();
    EXPECT_TRUE(slot.spawnedPickup->gameObject().activeSelf());
    slot.Deactivate();
    EXPECT_FALSE(slot.spawnedPickup->gameObject().activeSelf());
}

// The game's twelve endless slots as the pieces of a run use them: parked,
// then at most one moved to a spot of the piece entered first.
TEST(SpecialPickup, TheTwelveEndlessSlotsFollowThePiecesOfARun) {
    // Declared before the game world and so destroyed after it, which keeps the folder in place
    // for as long as the world can read from it.
    zandrel::testing::TempDir fixtures;
    zandrel::testing::GameWorld g;
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    g->resources().AddRoot(fixtures.path());
    const std::string file = fixtures.File("Fixture/Piece.tpl");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    engine::files::WriteAll(file, R"(object Piece
  component CEndlessPiece
  component CContainer
    record StaticData ObjectName=SpecialPickupSlot Path="Prefabs/Items/" Position=4,1,0
    record StaticData ObjectName=SpecialPickupSlot Path="Prefabs/Items/" Position=9,1,0
  object static
    object items
)");
    game.gameState = CGame::GAME_PLAY;
    game.SetGameMode(CGame::MODE_ENDLESS);
    game.DeactivateEndlessSpecialPickups();

    std::vector<zandrel::CEndlessPiece*> pieces;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* object = g->resources().Instantiate("Fixture/Piece");
        ASSERT_TRUE(object);
        // The pieces stand 100 units apart, so a slot's position tells which piece it was moved
        // to: the spot at x = 9 lies at 109 in the second piece.
        object->transform().SetPosition({100.0f * i, 0.0f, 0.0f});
        auto* piece = object->GetComponent<zandrel::CEndlessPiece>();
        object->GetComponent<zandrel::CContainer>()->Load(true, piece);
        ASSERT_EQ(piece->specialPickupsSpots.size(), 2u);
        pieces.push_back(piece);
    }
    // What a piece entered for the first time does with the slots.
    auto enter = [&](const zandrel::CEndlessPiece& piece, CTriggerPickup::ePickupType type) {
        // Parking the slots first keeps a pickup left on the previous piece from staying visible
        // beside the new one. A COIN answer ends after this step.
        game.DeactivateEndlessSpecialPickups();
        if (type != CTriggerPickup::COIN)
            game.ActivateEndlessSpecialPickup(type, *piece.specialPickupsSpots[1]);
    };
    auto shown = [&] {
        std::vector<int> out;
        for (int slot = 0; slot < CTriggerPickup::NUM_PICKUPTYPES; ++slot) {
            // Slots are told apart by index and not by the pickup's Type, because several of them
            // hold a coin, as the last check shows for LARGECOIN and CAREER.
            if (game.EndlessSpecialPickups[slot]->spawnedPickup->gameObject().activeInHierarchy())
                out.push_back(slot);
        }
        return out;
    };
    CSpecialPickup& drinkSlot = *game.EndlessSpecialPickups[CTriggerPickup::DRINK];
    CSpecialPickup& letterSlot = *game.EndlessSpecialPickups[CTriggerPickup::LETTER_K];

    enter(*pieces[0], CTriggerPickup::DRINK);
    EXPECT_EQ(shown(), std::vector<int>{CTriggerPickup::DRINK});
    EXPECT_EQ(drinkSlot.transform().position(), engine::Vector3(9.0f, 1.0f, 0.0f));
    EXPECT_EQ(drinkSlot.spawnedPickup->Type, CTriggerPickup::DRINK);

    enter(*pieces[1], CTriggerPickup::LETTER_K);
    EXPECT_EQ(shown(), std::vector<int>{CTriggerPickup::LETTER_K}) << "the drink left behind goes";
    EXPECT_EQ(letterSlot.transform().position(), engine::Vector3(109.0f, 1.0f, 0.0f));
    EXPECT_EQ(drinkSlot.transform().position(), engine::math::kZero);
    ASSERT_TRUE(letterSlot.spawnedPickup->Pickup());
    g.test().RunFor(1.1);
    EXPECT_TRUE(shown().empty()) << "taken and hidden";

    enter(*pieces[2], CTriggerPickup::COIN);
    EXPECT_TRUE(shown().empty()) << "a coin answer shows nothing";

    // The letter was taken and hid itself earlier. Placing it again must also clear the picked-up
    // state, or the Pickup() below would be refused as a second touch.
    enter(*pieces[0], CTriggerPickup::LETTER_K);
    EXPECT_EQ(shown(), std::vector<int>{CTriggerPickup::LETTER_K}) << "a taken slot shows again";
    EXPECT_TRUE(letterSlot.spawnedPickup->Pickup());
    for (const int slot : {CTriggerPickup::LARGECOIN, CTriggerPickup::CAREER})
        EXPECT_EQ(game.EndlessSpecialPickups[slot]->spawnedPickup->Type, CTriggerPickup::COIN);
}

}  // namespace
