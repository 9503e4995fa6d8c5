// The keyboard plays every gesture a finger does: on the test park, keys
// alone (fed to the engine's input as a player's keyboard would) start a
// manual and a nose manual, pick a grind on landing and keep each balanced,
// and the grab key's release ends a grab after its grab-in, as the HUD's
// grab button does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SkaterOnParkFixture.h"
#include "core/CGame.h"
#include "engine/Input.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace {

using engine::Vector3;
using zandrel::CGame;
using zandrel::CSkater;
using A = zandrel::CSkaterActionManager;

class KeyboardRide : public zandrel::testing::SkaterOnParkFixture {
protected:
    A& tricks() { return *skater().skaterActionManager; }
    bool In(CSkater::eSkaterState s) { return skater().SkaterState == s; }
    void Key(const char* key, bool down) { g->GetSystem<engine::Input>()->FeedKey(key, down); }
    // Down for a step, then up for a step.
    void Tap(const char* key) {
        Key(key, true);
        Steps(2);
        Key(key, false);
        Steps(2);
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    float HudSwipe() { return game().MenuManager->menuHud->SwipeAngle; }
    // The peg's lean as the HUD shows it, positive to the left.
    float Peg() {
        float a = skater().balancePegXform->localEulerAngles().z;
        return a > 180.0f ? a - 360.0f : a;
    }
    // The balance keys only, leaning against the peg, for `seconds`; false at
    // the step the balance ended.
    bool Balance(float seconds) {
        const int steps = static_cast<int>(seconds / 0.02f);
        for (int i = 0; i < steps; ++i) {
            if (!tricks().IsBalancing()) return false;
            const bool leftLeans = Peg() > 0.0f;
            Key("L", leftLeans);
            Key("J", !leftLeans);
            Steps(1);
        }
        Key("L", false);
        Key("J", false);
        return tricks().IsBalancing();
    }
};

TEST_F(KeyboardRide, TrickKeysOnTheGroundStartManualsThatTheBalanceKeysKeep) {
    const struct {
        const char* key;
        A::eSkaterAction balance;
    } cases[] = {{"A", A::ACTION_MANUAL}, {"D", A::ACTION_NOSEMANUAL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        game().bail.BailReason = CGame::BAIL_CRASHED;
        RollFrom({226.0f, -4.0f, 0.0f});  // the far deck, 130 m of flat
        skater().endBalanceTime = -10.0f;
        Steps(2);
        Key(c.key, true);
        Steps(2);
        EXPECT_EQ(tricks().currentSkaterActionEnum, c.balance);
        EXPECT_TRUE(In(CSkater::SKATER_CROUCHED));
        Key(c.key, false);
        Steps(3);
        EXPECT_TRUE(skater().airTrickQueue.empty()) << "the key's release did no trick";
        const float from = skater().transform().position().x;
        EXPECT_TRUE(Balance(3.0f)) << "balanced by the keys for 3 s";
        EXPECT_EQ(tricks().currentSkaterActionEnum, c.balance);
        EXPECT_GT(skater().transform().position().x, from + 10.0f) << "rolling on";
        // The ollie key ends it, as lifting the finger does.
        Tap("Space");
        EXPECT_FALSE(tricks().IsBalancing());
        EXPECT_NE(game().bail.BailReason, CGame::BAIL_BALANCE);
    }
}

TEST_F(KeyboardRide, ATrickKeyHeldThroughTheLandingPicksTheGrindAndTheKeysBalanceIt) {
    game().bail.BailReason = CGame::BAIL_CRASHED;
    RollFrom({257.0f, -4.0f, 0.0f});
    Tap("Space");
    ASSERT_TRUE(In(CSkater::SKATER_AIR) || In(CSkater::SKATER_OLLIE));
    Key("X", true);  // south: the slot's grind
    ASSERT_TRUE(
        StepUntil([&] { return In(CSkater::SKATER_ROLLING) || In(CSkater::SKATER_CROUCHED); }));
    ASSERT_TRUE(tricks().IsGrinding());
    const A::eSkaterAction slotGrind = tricks().AssignedGrindTricks[4];
    EXPECT_EQ(tricks().currentSkaterActionEnum,
              tricks().GetAction(slotGrind).Purchased() ? slotGrind : tricks().DefaultGrindAction);
    EXPECT_FLOAT_EQ(HudSwipe(), 4 * -45.0f) << "the HUD shows the key's slot";
    Key("X", false);
    Steps(3);
    EXPECT_TRUE(skater().airTrickQueue.empty()) << "the pick used the key";
    EXPECT_TRUE(Balance(3.0f));
    EXPECT_TRUE(tricks().IsGrinding());
    EXPECT_NE(game().bail.BailReason, CGame::BAIL_BALANCE);
}

// A tap of a trick key in the air still queues its flip trick.
TEST_F(KeyboardRide, ATrickKeyTappedInTheAirFlips) {
    RollFrom({-10.0f, 0.0f, 0.0f});
    Tap("Space");
    Tap("D");
    Steps(2);
    EXPECT_EQ(tricks().currentSkaterActionEnum, A::ACTION_KICKFLIP_AIR);
}

// Let go at once, the grab plays its grab-in, then its release, and the
// landing is clean; from the grab key and from the HUD's grab button alike.
TEST_F(KeyboardRide, AGrabLetGoReleasesAfterItsGrabInAndLandsClean) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "grab key" : "HUD button");
        game().bail.BailReason = CGame::BAIL_CRASHED;
        RollFrom({-10.0f, 0.0f, 0.0f});
        skater().OnOllieButtonDown();
        Steps(8);
        skater().OnOllieButtonUp();
        Steps(2);
        ASSERT_TRUE(skater().IsFlying());
        zandrel::CMenuHud* hud = game().MenuManager ? game().MenuManager->menuHud.get() : nullptr;
        if (key) {
            Key("Left Shift", true);
        } else {
            ASSERT_NE(hud, nullptr);
            hud->btnGrab(true);
        }
        Tap("W");
        Steps(1);
        ASSERT_TRUE(tricks().IsGrabbing());
        const A::eSkaterAction grab = tricks().currentSkaterActionEnum;
        if (key) {
            Key("Left Shift", false);
        } else {
            hud->btnGrab(false);
        }
        ASSERT_TRUE(StepUntil([&] { return !tricks().IsGrabbing(); }));
        EXPECT_EQ(tricks().currentSkaterActionEnum, tricks().GetGrabOut(grab));
        ASSERT_TRUE(StepUntil([&] { return !skater().IsFlying(); }));
        EXPECT_FALSE(In(CSkater::SKATER_BAIL)) << "released before the landing";
    }
}

}  // namespace
