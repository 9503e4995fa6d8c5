// The skater in the air and at landing, moved only by its real fixed step on
// the test park; input arrives through the action handlers the input map calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SkaterOnParkFixture.h"
#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "presentation/audio/CSoundManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/level/CTriggerLayerTransition.h"

namespace {

using engine::Vector3;
using zandrel::CGame;
using zandrel::CSkater;
using zandrel::testing::GameWorld;
using A = zandrel::CSkaterActionManager;

class FlightOnPark : public zandrel::testing::SkaterOnParkFixture {
protected:
    A& tricks() { return *g.game().skater->skaterActionManager; }
    Vector3 pos() { return skater().transform().position(); }
    // Steps until `done` holds (true) or `limit` steps pass (false).
    bool StepUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    void Ollie() {
        skater().OnOllieButtonDown();
        Steps(1);
        skater().OnOllieButtonUp();
        Steps(1);
    }
    bool In(CSkater::eSkaterState s) { return skater().SkaterState == s; }
    // The HUD's balance meter, which the skater shows outside a training level.
    engine::SceneObject* meter() { return game().MenuManager->menuHud->BalanceMeterPanel.get(); }
};

TEST_F(FlightOnPark, AnOllieOnTheFlatLandsBackRolling) {
    RollFrom({-10.0f, 0.0f, 0.0f});
    Ollie();
    ASSERT_TRUE(In(CSkater::SKATER_AIR));
    float apex = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        apex = std::max(apex, pos().y);
        return !In(CSkater::SKATER_AIR);
    }));
    EXPECT_TRUE(In(CSkater::SKATER_ROLLING));
    EXPECT_NEAR(pos().y, 0.0f, 1e-3f) << "back on the deck";
    EXPECT_GT(apex, 1.0f);
    EXPECT_GT(skater().Airtime, 0.5f);
    EXPECT_EQ(Count("CGoalManager::OnEndJump"), 1u);
    EXPECT_EQ(skater().PreviousSkaterState, CSkater::SKATER_AIR) << "no bail in between";
}

TEST_F(FlightOnPark, AKickflipScoresWhenItStartsAndEndsBeforeTheLanding) {
    RollFrom({-10.0f, 0.0f, 0.0f});
    Ollie();
    skater().OnTrickEastButtonUp();  // the kickflip slot
    Steps(2);
    ASSERT_TRUE(In(CSkater::SKATER_AIR));
    EXPECT_EQ(tricks().currentSkaterActionEnum, A::ACTION_KICKFLIP_AIR);
    EXPECT_GT(game().ScoreManager->BaseScore(), 0) << "scored in the air, as it starts";
    ASSERT_TRUE(StepUntil([&] { return !In(CSkater::SKATER_AIR); }));
    EXPECT_TRUE(In(CSkater::SKATER_ROLLING)) << "the flip ended before the landing";
}

TEST_F(FlightOnPark, AVertFaceSnapsWithinThreeTenthsOfASecondAndIsAWallLater) {
    // Take-off right at the quarter pipe: the face comes within 0.3 s.
    RollFrom({181.7f, -2.0f, 0.0f});
    Ollie();
    ASSERT_TRUE(StepUntil([&] { return !In(CSkater::SKATER_AIR); }));
    EXPECT_TRUE(In(CSkater::SKATER_VERT));
    EXPECT_LT(skater().Airtime, 0.3f);

    // Take-off far back: the face comes after 0.3 s, a wall plant.
    RollFrom({176.0f, -2.0f, 0.0f});
    Steps(2);
    Ollie();
    ASSERT_TRUE(StepUntil([&] { return !In(CSkater::SKATER_AIR); }));
    EXPECT_TRUE(In(CSkater::SKATER_WALLPLANT));
    EXPECT_GT(skater().Airtime, 0.3f);
}

TEST_F(FlightOnPark, TheTransferCourseLandsOnItsFarSide) {
    struct Case {
        bool ollie;
        bool press;
        bool farSide;
    };
    // The kicker's lip throws a board rolled off it high enough; an ollie there adds to it.
    for (const Case c :
         {Case{true, true, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "ollie " << c.ollie << " press " << c.press);
        RollFrom({205.0f, -2.0f, 0.0f});
        ASSERT_TRUE(StepUntil([&] { return pos().x > 212.8f; }));
        if (c.ollie) Ollie();
        ASSERT_TRUE(StepUntil([&] { return In(CSkater::SKATER_AIR) && pos().x > 214.3f; }));
        if (c.press) skater().OnTransferButtonDown();
        Steps(1);
        EXPECT_EQ(In(CSkater::SKATER_TRANSFER), c.press);
        // Short of the far deck, its edge is a wall the board drops down into the pit.
        ASSERT_TRUE(StepUntil([&] { return In(CSkater::SKATER_ROLLING) || pos().x < 100.0f; }));
        if (c.farSide) {
            EXPECT_TRUE(In(CSkater::SKATER_ROLLING));
            EXPECT_GE(pos().x, 222.0f);
            EXPECT_NEAR(pos().y, -4.0f, 0.2f) << "on the far deck";
        } else {
            EXPECT_FALSE(In(CSkater::SKATER_ROLLING)) << "down the pit into the failsafe";
            EXPECT_LT(pos().x, 100.0f) << "back at the start";
        }
    }
}

// Rolled into at ground level, the quarter pipe's foot is ground up to its vert face.
TEST_F(FlightOnPark, RollingIntoTheQuarterPipeClimbsItsFootOntoTheVert) {
    RollFrom({172.0f, -2.0f, 0.0f});
    float top = -2.0f;
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_FALSE(In(CSkater::SKATER_AIR) && pos().x > 180.2f) << "left the foot at " << pos().x;
        top = std::max(top, pos().y);
        return In(CSkater::SKATER_VERT);
    }));
    EXPECT_LT(pos().x, 184.0f) << "in front of the vert face";
    ASSERT_TRUE(StepUntil([&] {
        top = std::max(top, pos().y);
        return In(CSkater::SKATER_ROLLING);
    }));
    EXPECT_GT(top, 0.5f) << "up the face";
    EXPECT_NEAR(pos().y, -2.0f, 0.3f) << "back down";
    EXPECT_EQ(skater().horizontalDirection, -1) << "rolling away from the pipe";
}

TEST_F(FlightOnPark, AGrindOnTheRailBalancesToItsEndOrBailsOffBalance) {
    struct Case {
        Vector3 start;
        float railTop;
        bool pushed;
    };
    // The short rail ends long before the peg tips; the long one does not.
    const Case cases[] = {{{27.0f, 0.0f, 0.0f}, 0.65f, false},
                          {{257.0f, -4.0f, 0.0f}, -3.35f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pushed);
        game().bail.BailReason = CGame::BAIL_CRASHED;
        RollFrom(c.start);
        Ollie();
        ASSERT_TRUE(StepUntil([&] { return !In(CSkater::SKATER_AIR); }));
        ASSERT_TRUE(In(CSkater::SKATER_ROLLING));
        EXPECT_NEAR(pos().y, c.railTop, 0.01f) << "on the rail's top";
        EXPECT_FLOAT_EQ(pos().z, -1.0f) << "in the rail's lane";
        EXPECT_TRUE(tricks().IsGrinding());
        EXPECT_TRUE(meter() && meter()->activeSelf());
        // A finger held far to one side of where the balance began tips the peg over.
        if (c.pushed) skater().balanceStartPos = 0.9f;
        const float railEnd = c.start.x + 11.0f + (c.pushed ? 54.0f : 0.0f);
        ASSERT_TRUE(StepUntil(
            [&] { return !In(CSkater::SKATER_ROLLING) && !In(CSkater::SKATER_CROUCHED); }));
        if (c.pushed) {
            EXPECT_TRUE(In(CSkater::SKATER_BAIL));
            EXPECT_EQ(game().bail.BailReason, CGame::BAIL_BALANCE);
            EXPECT_LT(pos().x, railEnd) << "off the rail before its end";
        } else {
            EXPECT_TRUE(In(CSkater::SKATER_AIR)) << "off the rail's end";
            EXPECT_GT(pos().x, railEnd);
            ASSERT_TRUE(StepUntil([&] { return In(CSkater::SKATER_ROLLING); }));
            EXPECT_NEAR(pos().y, 0.0f, 1e-3f) << "landed on the deck beyond";
            EXPECT_FALSE(meter()->activeSelf());
            EXPECT_EQ(game().bail.BailReason, CGame::BAIL_CRASHED) << "no bail";
        }
    }
}

TEST_F(FlightOnPark, AGrabHeldIntoTheLandingBails) {
    RollFrom({-10.0f, 0.0f, 0.0f});
    Ollie();
    skater().OnGrabButtonDown();
    skater().OnTrickNorthButtonUp();  // with Grab held: the slot's grab
    ASSERT_TRUE(StepUntil([&] { return !In(CSkater::SKATER_AIR); }));
    EXPECT_TRUE(In(CSkater::SKATER_BAIL));
    EXPECT_EQ(game().bail.BailReason, CGame::BAIL_GRAB);
}

TEST_F(FlightOnPark, ACoinOnTheFarDeckPlaysItsSoundAndCounts) {
    game().gameState = CGame::GAME_PLAY;
    RollFrom({247.0f, -4.0f, 0.0f});
    engine::SceneObject* coin = park->Find("Coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(StepUntil([&] { return pos().x > 251.0f; }));
    EXPECT_EQ(Count("CSoundManager::PlaySound(pickupCoin)"), 1u);
    EXPECT_EQ(game().InventoryManager->RunCoins(), 4);  // one coin pickup's base value
    Steps(60);                                          // its picking-up second
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(FlightOnPark, FallingThroughALayerMarkerSwitchesTheEndlessLayerOnce) {
    engine::SceneObject* marker = park->Find("LayerBoundary");
    ASSERT_NE(marker, nullptr);
    for (const bool data : {false, true}) {
        SCOPED_TRACE(data);
        if (data) marker->AddComponent<zandrel::CTriggerLayerTransition>();
        g.trace().Clear();
        RollFrom({130.5f, 1.0f, 0.0f});
        Steps(1);
        ASSERT_TRUE(In(CSkater::SKATER_AIR)) << "off the landing's end";
        ASSERT_TRUE(StepUntil([&] { return In(CSkater::SKATER_ROLLING); }));
        EXPECT_NEAR(pos().y, -2.0f, 1e-3f) << "through the marker onto the deck below";
        EXPECT_EQ(Count("CEndlessManager::SwitchLayer"), data ? 1u : 0u);
    }
}

}  // namespace
