// The HUD drawn through OpenGL in SDL's offscreen window: a career run
// mid-combo with a landing's grade, the clock and three goals; the bail
// panel with its offers; a training instruction; an endless run's letters
// and crate. The pictures land in
// build/<preset>/screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "world/level/CTriggerPickup.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuManager;
using zandrel::testing::GameWorld;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // y up from the bottom.
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    }
    // Pixels in the rectangle (y up) that pass `test`.
    template <class F>
    int Count(int x0, int y0, int w, int h, F test) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x)
                n += test(At(x, y)) ? 1 : 0;
        }
        return n;
    }
};

bool White(const std::uint8_t* p) {
    return p[0] >= 230 && p[1] >= 230 && p[2] >= 230;
}

bool Dark(const std::uint8_t* p) {
    return p[0] < 60 && p[1] < 60 && p[2] < 70;
}

Picture Take(GameWorld& g, const std::string& name) {
    g.test().Frames(2);
    auto& render = *g->GetSystem<engine::RenderSystem>();
    Picture p;
    EXPECT_TRUE(render.ReadPixels(p.width, p.height, p.rgba));
    const std::string dir = std::string(ZANDREL_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    render.SaveScreenshot(dir + "/" + name + ".png");
    return p;
}

void StartRun(GameWorld& g, int city, int spot) {
    CGame& game = g.game();
    game.SetGameMode(CGame::MODE_CAREER);
    game.CareerManager->CurrentCityIndex = city;
    game.CareerManager->CurrentSpotIndex = spot;
    game.MenuManager->SetState(CMenuManager::MENU_ENTRY);
    game.OnBeginRun();
    game.MenuManager->SetState(CMenuManager::MENU_HUD);
    game.SetTimeRemaining(83.0f);
    zandrel::HudOf(&game)->gameObject().SetActive(true);
}

TEST(HudMenuScreenshot, TheRunTheBailAndATrainingInstruction) {
    GameWorld::Setup setup = GameWorld::Offscreen();
    setup.world.windowWidth = 1280;
    setup.world.windowHeight = 720;
    GameWorld g(setup);
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    zandrel::CMenuHud& hud = *zandrel::HudOf(&game);

    StartRun(g, 1, 0);
    auto& goals = game.GoalManager->activeGoals;
    goals.assign(3, zandrel::CGoal{});
    for (int i = 0; i < 3; ++i) {
        goals[i].GoalType = zandrel::CGoalKeywords::GOAL_TRICK;
        goals[i].Description = "Land a trick " + std::to_string(i + 1) + " times";
        goals[i].Times = i + 1;
    }
    game.MenuManager->SetState(CMenuManager::MENU_PAUSE);
    game.MenuManager->SetState(CMenuManager::MENU_HUD);
    hud.gameObject().SetActive(true);
    game.ScoreManager->SetBaseScore(450);
    game.ScoreManager->SetMultiplier(3);
    zandrel::CMenuHudAction* landed = hud.GetHudAction();
    landed->LandedGradeText->SetText("Great 3x Combo!");
    landed->LandedScoreText->SetText("1,350");
    landed->Landed->SetActive(true);
    landed->Play();
    const Picture run = Take(g, "hud-run");
    EXPECT_GT(run.Count(1010, 590, 240, 30, White), 40) << "the clock, top right";
    EXPECT_GT(run.Count(24, 390, 460, 130, Dark), 3000) << "three goal rows, left";
    EXPECT_GT(run.Count(450, 420, 380, 60, White), 150) << "the grade rising from the middle";

    game.skater->SkaterState = zandrel::CSkater::SKATER_ROLLING;
    game.Bail(CGame::BAIL_SIDEWAYS, {0.0f, 1.0f, 0.0f});
    g.test().Frames(1);
    const Picture bail = Take(g, "hud-bail");
    EXPECT_GT(bail.Count(240, 140, 800, 440, Dark), 800 * 440 / 3) << "the panel";
    EXPECT_GT(bail.Count(240, 420, 800, 80, White), 200) << "the reason";
    EXPECT_GT(bail.Count(260, 180, 340, 110,
                         [](const std::uint8_t* p) { return p[2] > 200 && p[0] < 120; }),
              2000)
        << "the drink continue's button";
    hud.btnBailSkip();
    g.test().Frames(2);

    StartRun(g, 0, 0);
    ASSERT_TRUE(hud.TrainingPanel->activeInHierarchy());
    const Picture training = Take(g, "hud-training");
    EXPECT_GT(training.Count(290, 620, 700, 84, White), 200) << "the step's header";
    EXPECT_GT(training.Count(190, 350, 900, 160, White), 200) << "an instruction";
}

bool Yellow(const std::uint8_t* p) {
    return p[0] >= 200 && p[1] >= 180 && p[2] < 90;
}

// An endless run that took three letters and a crate: S K A lit yellow, T E
// still grey, and the crate's count beside its icon, top left.
TEST(HudMenuScreenshot, AnEndlessRunShowsItsLettersAndItsCrate) {
    GameWorld g(GameWorld::Offscreen());  // 1280x720
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    game.SetGameMode(CGame::MODE_ENDLESS);
    game.BeginRunNow({});
    using Pickup = zandrel::CTriggerPickup;
    for (const int type :
         {Pickup::LETTER_S, Pickup::LETTER_K, Pickup::LETTER_A, Pickup::CRATE_COMMON})
        g.PickUp(type);
    zandrel::CMenuHud& hud = *zandrel::HudOf(&game);
    hud.gameObject().SetActive(true);  // as the first checkpoint brings it up
    ASSERT_EQ(hud.CratePickupAmount->text(), "1/1");
    g.test().RunFor(1.5);  // the letter message and the pops are over
    const Picture shot = Take(g, "hud-letters");
    // The letters' row, 38 px a letter, under the objectives' top at 340 px down.
    EXPECT_GT(shot.Count(24, 334, 112, 44, Yellow), 150) << "S K A lit";
    EXPECT_LT(shot.Count(138, 334, 76, 44, Yellow), 10) << "T E not yet";
    EXPECT_GT(shot.Count(390, 334, 90, 44, White), 40) << "the crate count";
}

}  // namespace
