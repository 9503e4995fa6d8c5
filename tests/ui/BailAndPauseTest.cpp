// The bail panel, the continue it offers and the pause sheet, on the game's
// own HUD and sheet templates.
#include <gtest/gtest.h>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"
#include "world/level/CCheckpoint.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuHud;
using zandrel::CMenuManager;
using zandrel::CSkater;
using zandrel::testing::GameWorld;

// Each test boots its own game, then calls Play to get a run under way before it bails or pauses.
// The accessors dereference the booted game's managers, so nothing here works unless Boot has
// succeeded.
class BailAndPause : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        g.AddFloor("Floor", 0.0f, 0.0f, {400.0f, 1.0f, 20.0f});
        // A checkpoint crossed: where a continue outside practice goes on from.
        engine::SceneObject& cp = g->CreateObject("Checkpoint");
        // The checkpoint stands at x = 20, ten units past the x = 10 where Play puts the skater,
        // so a continue from here can be told from a fresh start.
        cp.transform().SetPosition({20.0f, 0.0f, 0.0f});
        checkpoint = &cp.AddComponent<zandrel::CCheckpoint>();
    }

    CGame& game() { return g.game(); }
    CSkater& skater() { return *g.game().skater; }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuHud& hud() { return *menus().menuHud; }
    zandrel::CMenuRunStats& sheet() { return *menus().menuRunStats; }

    // A run in the career, at a spot or in practice, rolling.
    void Play(bool practice) {
        // Mode, city and spot go in before OnBeginRun and LoadLevel, so the run begins with them
        // in place. Practice is -1 for both indices; the career spot used here is city 1, spot 0.
        game().SetGameMode(CGame::MODE_CAREER);
        game().CareerManager->CurrentCityIndex = practice ? -1 : 1;
        game().CareerManager->CurrentSpotIndex = practice ? -1 : 0;
        menus().SetState(CMenuManager::MENU_ENTRY);
        game().OnBeginRun();
        game().LoadLevel();
        skater().transform().SetPosition({10.0f, 0.0f, 0.0f});
        menus().SetState(CMenuManager::MENU_HUD);
        // The tests simulate only some seconds of play, so 1000 s keeps the clock from ending a
        // run in the middle of one.
        game().SetTimeRemaining(1000.0f);
        g.test().RunFor(1.0, 0.02);
        // Written after the second of rolling, so the respawn point is this checkpoint whether or
        // not the skater has reached it by then.
        game().RespawnPoint = checkpoint;
    }
    void BailAndSettle() {
        // The combo lost is multiplier times base score: 3 x 4115 = 12345, which the panel prints
        // as "12,345".
        game().ScoreManager->SetMultiplier(3);
        game().ScoreManager->SetBaseScore(4115);
        game().Bail(CGame::BAIL_SIDEWAYS, {0.0f, 1.0f, 0.0f});
        g.test().RunFor(0.5, 0.02);
    }
    // An unset reference counts as not shown, and so does an object that is active itself under a
    // hidden parent.
    bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    int Drinks() { return game().SaveManager->Save->Drinks; }
    // The banked drinks, as the inventory and its save mirror hold them.
    void SetDrinks(int n) {
        // Both copies have to change together: Drinks() reads only the save, while the inventory
        // keeps a count of its own.
        game().InventoryManager->drinks = game().SaveManager->Save->Drinks = n;
    }

    GameWorld g;
    zandrel::CCheckpoint* checkpoint = nullptr;
};

TEST_F(BailAndPause, APracticeBailShowsWhyAndWhatWasLostThenRollsOnByItself) {
    Play(true);
    BailAndSettle();
    ASSERT_EQ(hud().HudState, CMenuHud::HUD_BAIL);
    EXPECT_TRUE(Shown(hud().BailPanel));
    EXPECT_FALSE(Shown(hud().GameplayPanel));
    EXPECT_EQ(hud().BailText->text(), game().bail.BailReasonText[CGame::BAIL_SIDEWAYS]);
    EXPECT_EQ(hud().BailComboText->text(), "12,345");
    EXPECT_FALSE(Shown(hud().BailContinuePanel)) << "practice offers nothing";
    EXPECT_FALSE(Shown(hud().BailContinueFreePanel));

    const int drinks = Drinks();
    // No button is pressed here, so the return to the open HUD within 5 s has to come from the
    // game itself.
    ASSERT_TRUE(g.RunUntil([&] { return hud().HudState == CMenuHud::HUD_OPEN; }, 5.0));
    // One more second of play lets the skater leave the bail, so the state checks below read where
    // it settles and not a moment in between.
    g.test().RunFor(1.0, 0.02);
    EXPECT_NE(skater().SkaterState, CSkater::SKATER_BAIL);
    EXPECT_NE(skater().SkaterState, CSkater::SKATER_MENU);
    EXPECT_EQ(game().GameState(), CGame::GAME_PLAY);
    EXPECT_FALSE(Shown(hud().BailPanel));
    EXPECT_TRUE(Shown(hud().GameplayPanel));
    EXPECT_EQ(Drinks(), drinks) << "a practice continue is free";
}

TEST_F(BailAndPause, ADrinkContinueGoesOnFromTheCheckpointAndCostsMoreEachTime) {
    Play(false);
    // Two bails in the same run, priced 1 and then 2. Together they take 3 drinks from whatever
    // the booted save holds, as this test doesn't set the stock.
    for (const int cost : {1, 2}) {
        SCOPED_TRACE(cost);
        BailAndSettle();
        ASSERT_EQ(hud().HudState, CMenuHud::HUD_BAIL);
        ASSERT_TRUE(Shown(hud().BailContinuePanel));
        EXPECT_EQ(hud().BailContinueCostText->text(), std::to_string(cost));
        EXPECT_EQ(hud().BailCountdownText->text(), "10");
        const int drinks = Drinks();
        ASSERT_TRUE(hud().BailContinueDrinkButton->Click());
        // Two or three steps are enough for the price to be taken, yet too few for the end sheet's
        // wait to pass, so both can be checked at once.
        g.test().RunFor(0.05, 0.02);
        EXPECT_EQ(Drinks(), drinks - cost) << "paid as the end sheet opens";
        EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_END) << "the reveal's wait";
        ASSERT_TRUE(g.RunUntil([&] { return menus().MenuState() == CMenuManager::MENU_HUD; }, 2.0));
        EXPECT_EQ(skater().SkaterState, CSkater::SKATER_CONTINUE);
        // Read again after the sheet has closed: the price is taken once, on the way in, and not a
        // second time when play resumes.
        EXPECT_EQ(Drinks(), drinks - cost);
        EXPECT_NEAR(skater().transform().position().x, 20.0f, 0.2f) << "at the checkpoint";
        g.test().RunFor(2.0, 0.02);
        EXPECT_EQ(game().GameState(), CGame::GAME_PLAY);
        // The continue hides the HUD until the checkpoint's crossing shows it again.
        hud().gameObject().SetActive(true);
        // The skater has rolled on for 2 s, so the respawn point is set again to give the second
        // bail the same place to continue from.
        game().RespawnPoint = checkpoint;
    }
}

// Each run's continues start again at one drink, however dear the last
// run's got: a run begun from the menus resets the price.
TEST_F(BailAndPause, TheNextRunsFirstContinueCostsOneDrinkAgain) {
    for (const int run : {0, 1}) {
        SCOPED_TRACE(run);
        Play(false);
        // Ten drinks cover the 1 + 2 = 3 that each run spends, so a short stock can't be what
        // changes the price.
        SetDrinks(10);
        for (const int cost : {1, 2}) {
            BailAndSettle();
            ASSERT_EQ(hud().HudState, CMenuHud::HUD_BAIL);
            EXPECT_EQ(hud().BailContinueCostText->text(), std::to_string(cost));
            ASSERT_TRUE(hud().BailContinueDrinkButton->Click());
            ASSERT_TRUE(
                g.RunUntil([&] { return menus().MenuState() == CMenuManager::MENU_HUD; }, 3.0));
            hud().gameObject().SetActive(true);
            g.test().RunFor(1.0, 0.02);
        }
        // After continues at 1 and 2 the next would cost 3. The second pass of the outer loop then
        // has to find the price back at 1.
        EXPECT_EQ(game().InventoryManager->RunDrinkCost(), 3);
        // The last continue was paid with a drink, so the context is cleared first; the run then
        // ends as one that is over, not as one being continued.
        game().SetContinueContext(CGame::NONE);
        game().OnEndRun();
    }
}

// With no drinks the button still accepts the click and opens the end sheet, but the sheet waits
// there with its own continue button instead of going back to the HUD.
TEST_F(BailAndPause, WithoutDrinksTheSheetStaysUpOfferingTheContinue) {
    Play(false);
    SetDrinks(0);
    BailAndSettle();
    ASSERT_TRUE(hud().BailContinueDrinkButton->Click());
    g.test().RunFor(0.05, 0.02);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_END);
    EXPECT_TRUE(sheet().IsOpen());
    EXPECT_TRUE(sheet().ContinueButton->gameObject().activeInHierarchy());
    EXPECT_EQ(sheet().Title->text(), game().bail.BailReasonText[CGame::BAIL_SIDEWAYS]);
    // A drink found in the meantime pays for it.
    SetDrinks(1);
    // The stock is checked again at this click, so the one drink added since the bail is enough,
    // and paying the first price of 1 leaves 0.
    ASSERT_TRUE(sheet().ContinueButton->Click());
    EXPECT_TRUE(g.RunUntil([&] { return menus().MenuState() == CMenuManager::MENU_HUD; }, 2.0));
    EXPECT_EQ(Drinks(), 0);
}

TEST_F(BailAndPause, TheBackKeyPausesAndResumesAndSoDoesTheResumeButton) {
    Play(true);
    g.test().RunFor(0.5, 0.02);
    const CSkater::eSkaterState riding = skater().SkaterState;
    ASSERT_EQ(riding, CSkater::SKATER_ROLLING);
    // The same handler pauses and resumes, depending on the state it finds. The first pass resumes
    // with it, the second with the sheet's button, and both must end in the state the skater was
    // riding in.
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "button" : "key");
        skater().OnPauseButtonDown();
        ASSERT_EQ(menus().MenuState(), CMenuManager::MENU_PAUSE);
        EXPECT_EQ(game().GameState(), CGame::GAME_MENU);
        EXPECT_TRUE(sheet().IsOpen());
        EXPECT_TRUE(sheet().ResumeButton->gameObject().activeInHierarchy());
        // Taken once the pause is on, so half a second of simulated time must leave it exactly
        // equal, and the later check measures only the distance rolled after resuming.
        const float x = skater().transform().position().x;
        g.test().RunFor(0.5, 0.02);
        EXPECT_FLOAT_EQ(skater().transform().position().x, x) << "paused";
        if (byButton) {
            ASSERT_TRUE(sheet().ResumeButton->Click());
        } else {
            skater().OnPauseButtonDown();
        }
        EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_HUD);
        EXPECT_EQ(game().GameState(), CGame::GAME_PLAY);
        EXPECT_FALSE(sheet().IsOpen());
        EXPECT_EQ(skater().SkaterState, riding);
        g.test().RunFor(0.5, 0.02);
        EXPECT_GT(skater().transform().position().x, x + 1.0f) << "rolling on";
    }
}

// While rolling, nothing of the balance game shows; the finger's markers
// belong to the meter, which a balance shows.
TEST_F(BailAndPause, TheFingerMarkersShowOnlyWithTheBalanceMeter) {
    Play(true);
    g.test().RunFor(0.5, 0.02);
    ASSERT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
    ASSERT_TRUE(hud().BalanceInitialTouch && hud().BalanceMeterPanel);
    EXPECT_FALSE(hud().BalanceMeterPanel->activeInHierarchy());
    EXPECT_FALSE(hud().BalanceInitialTouch->gameObject().activeInHierarchy());
    EXPECT_FALSE(hud().BalanceCurrentTouch->gameObject().activeInHierarchy());
    // The markers have no visibility rule of their own to keep in step: as descendants of the
    // meter panel they appear and vanish with it.
    EXPECT_TRUE(hud().BalanceInitialTouch->IsChildOf(hud().BalanceMeterPanel->transform()));
    // Only the panel is switched on. The marker shows at once, which proves that its own flag was
    // already on and the parent alone was hiding it.
    hud().BalanceMeterPanel->SetActive(true);
    EXPECT_TRUE(hud().BalanceInitialTouch->gameObject().activeInHierarchy());
}

}  // namespace
