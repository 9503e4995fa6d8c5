/*
 * Checks the balance meter of a manual and the charge bar of a big ollie. BalanceRig builds the
 * HUD objects both need and leaves the skater crouched and ready to balance. The manual tests
 * start with OnManualTrigger and then call updateBalance by hand, so the peg moves by known
 * amounts until it tips over or the test ends the balance. The charge test moves the clock instead
 * and calls updateOllieUi to bring the bar up to date.
 */
#include <gtest/gtest.h>

#include "SkaterRig.h"
#include "engine/ui/UiImage.h"
#include "presentation/audio/CSoundManager.h"

using zandrel::CGame;
using zandrel::CSkater;
using A = zandrel::CSkaterActionManager;
using zandrel::testing::SkaterRig;

namespace {

struct BalanceRig : SkaterRig {
    engine::SceneObject& meter = w->CreateObject("Meter");
    engine::SceneObject& peg = w->CreateObject("Peg", &meter.transform());
    engine::SceneObject& left = w->CreateObject("Left", &meter.transform());
    engine::SceneObject& right = w->CreateObject("Right", &meter.transform());
    engine::SceneObject& bar = w->CreateObject("Bar");

    BalanceRig() {
        // The HUD's meter, as the skater binds it outside a training level.
        hud.BalanceMeterPanel = &meter;
        hud.BalanceMeterPegRoot = &peg.transform();
        hud.BalanceMeterLeftImage = &left.AddComponent<engine::UiImage>();
        hud.BalanceMeterRightImage = &right.AddComponent<engine::UiImage>();
        hud.BalanceMeterPegImage = &peg.AddComponent<engine::UiImage>();
        hud.OllieBar = &bar.transform();
        skater.SetHudOrTrainingElements();
        skater.SkaterState = CSkater::SKATER_CROUCHED;
        // A last balance ten seconds before time zero, so that the 1.5 s wait between balances is
        // over when a test starts its manual.
        skater.endBalanceTime = -10;
    }
    // Gives the lean as a signed angle. Euler angles read from 0 to 360, so a lean of -10 comes
    // back as 350 and 350 - 360 restores it, while 19 and below pass unchanged.
    float Peg() {
        float a = peg.transform().localEulerAngles().z;
        return a > 19 ? a - 360 : a;
    }
};

}  // namespace

TEST(SkaterBalance, TheFirstStepOfAManualLeansTheFingerlessPegLeftByAFiftieth) {
    BalanceRig rig;
    rig.skater.horizontalDirection = -1;
    rig.skater.OnManualTrigger(0);  // a manual travelling left: the left side is safe
    ASSERT_TRUE(rig.meter.activeSelf());
    rig.skater.updateBalance();
    // One update moves the peg by 20 * 0.001 = 0.02 degrees from upright.
    EXPECT_NEAR(rig.Peg(), 0.02f, 1e-4f) << "D 1, target 20, factor 0.001";
    int steps = 0;
    // The step limit, 400 s at 0.02 s each, ends the loop if the peg never tips, and the checks
    // below then fail instead of the test hanging.
    while (rig.meter.activeSelf() && steps < 20000) {
        rig.Steps(1);
        rig.skater.updateBalance();
        ++steps;
    }
    EXPECT_FALSE(rig.meter.activeSelf()) << "tipped over on its own";
    EXPECT_EQ(rig.tricks.currentSkaterActionEnum, A::ACTION_LAND) << "the safe side lands";
    EXPECT_EQ(rig.Count("CSoundManager::SoundEvent(LOSEBALANCE)"), 0)
        << "green never plays the lose sound";
}

TEST(SkaterBalance, TippedOnTheUnsafeSideItBailsAndRedPlaysTheLoseSoundOnce) {
    BalanceRig rig;
    rig.skater.horizontalDirection = 1;
    rig.skater.OnManualTrigger(0);
    int steps = 0;
    while (rig.game.bail.BailReason != CGame::BAIL_BALANCE && steps < 20000) {
        rig.Steps(1);
        // Read before the update, as the colour checked below is matched to the lean the update
        // started from: 6 up to but not including 10 is yellow.
        const float before = rig.Peg();
        rig.skater.updateBalance();
        ++steps;
        if (before >= 6 && before < 10) {
            EXPECT_EQ(rig.hud.BalanceMeterLeftImage->color,
                      (engine::Vector4{1.0f, 0.84f, 0.0f, 1.0f}))
                << "yellow";
        }
    }
    EXPECT_EQ(rig.game.bail.BailReason, CGame::BAIL_BALANCE);
    EXPECT_EQ(rig.Count("CSoundManager::SoundEvent(LOSEBALANCE)"), 1);
}

TEST(SkaterBalance, ASecondManualOfTheComboGoesOnWhereTheFirstLeftOff) {
    BalanceRig rig;
    rig.skater.OnManualTrigger(0);
    // The clock stands still here; the lean grows with the number of updates alone.
    for (int i = 0; i < 50; ++i)
        rig.skater.updateBalance();
    const float lean = rig.Peg();
    rig.skater.endBalance();
    // endBalance marks the current time as the last balance, so it is set back again to let the
    // second manual start without the wait.
    rig.skater.endBalanceTime = -10;
    rig.skater.SkaterState = CSkater::SKATER_ROLLING;
    rig.tricks.DoAction(A::ACTION_KICKFLIP);  // the combo goes on between the two
    rig.skater.OnManualTrigger(0);
    EXPECT_EQ(rig.score.NumManuals(), 2);
    EXPECT_NEAR(rig.skater.lerpTimeCurrent, 0.0012f, 1e-6f);
    EXPECT_FLOAT_EQ(rig.Peg(), lean);
}

TEST(SkaterBalance, TheChargeBarFillsAndSignalsFullChargeOnce) {
    BalanceRig rig;
    rig.skater.crouchTime = rig.Now();
    rig.skater.runBigOllieTime = 1.5f;
    // 37 steps are 0.74 s, so the bar should be about 0.74 / 1.5 = 0.49 full.
    rig.Steps(37);
    rig.skater.updateOllieUi();
    EXPECT_NEAR(rig.bar.transform().localScale().x, (rig.Now() - rig.skater.crouchTime) / 1.5f,
                1e-4f);
    EXPECT_TRUE(rig.bar.activeSelf());
    // 97 steps in all make 1.94 s, well past 1.5 s. The bar is updated many times after it is
    // full, which is what makes the single signal and the scale held at 1 worth checking.
    for (int i = 0; i < 60; ++i) {
        rig.Steps(1);
        rig.skater.updateOllieUi();
    }
    EXPECT_EQ(rig.hud.MaxOllieSignals, 1);
    EXPECT_FLOAT_EQ(rig.bar.transform().localScale().x, 1.0f);
    rig.skater.SkaterState = CSkater::SKATER_ROLLING;
    rig.skater.updateOllieUi();
    EXPECT_FALSE(rig.bar.activeSelf());
}
