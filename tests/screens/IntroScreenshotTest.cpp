// The first streets spot's intro drawn through OpenGL in SDL's offscreen
// window at 1280 x 720: the loading page hands over to the spot's first
// shot, which holds over the level with its caption; the picture lands in
// build/<preset>/screenshots/intro-shot.png (docs/architecture.md shows it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "screens/CMenuEntryCareerCameras.h"
#include "support/GameWorld.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CMenuEntry;
using zandrel::CMenuEntryCareerCameras;
using zandrel::CMenuManager;
using zandrel::testing::GameWorld;

TEST(IntroScreenshot, TheFirstStreetsSpotsFirstShotHoldsOverItsLevel) {
    GameWorld::Setup setup = GameWorld::Offscreen();
    GameWorld g(setup);
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
    ASSERT_TRUE(g.Boot());
    zandrel::CGame& game = g.game();
    CMenuManager& menus = *game.MenuManager;
    // As the spot's Play on spot selection chooses it.
    game.SetGameMode(zandrel::CGame::MODE_CAREER);
    game.BypassEntryMenus = false;
    game.CareerManager->CurrentCityIndex = 1;
    game.CareerManager->CurrentSpotIndex = 0;
    menus.NextEntryState = CMenuEntry::ENTRY_LOADING;
    menus.SetState(CMenuManager::MENU_ENTRY);
    CMenuEntryCareerCameras& intro = *menus.menuEntry->menuEntryCareerCameras;
    ASSERT_TRUE(g.RunUntil(
        [&] {
            return intro.CareerCamerasState() == CMenuEntryCareerCameras::CAREERCAMERAS_OPEN &&
                   intro.ShotState() == CMenuEntryCareerCameras::DELAYING;
        },
        10.0))
        << "the loading page hands over to the first shot";
    g.test().Frames(30);  // half way through its hold
    EXPECT_EQ(intro.ShotText->text(), "Tier 1");

    auto& render = *g->GetSystem<engine::RenderSystem>();
    const std::string dir = std::string(ZANDREL_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(render.SaveScreenshot(dir + "/intro-shot.png"));
    g.test().Frames(300);
    EXPECT_EQ(menus.MenuState(), CMenuManager::MENU_HUD) << "the shots end in the HUD";
}

}  // namespace
