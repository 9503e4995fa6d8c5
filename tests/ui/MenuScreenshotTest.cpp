#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CSaveManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"

namespace {

using zandrel::CMenuManager;
using zandrel::testing::GameWorld;

// The splash with its cloud popup and the header over the front end, drawn
// through OpenGL in SDL's offscreen window, on a plain 16:9 screen and on a
// 19.5:9 phone with a notch on the left and a home bar below. The pictures
// land in build/<preset>/screenshots/ to be looked at.
class MenuScreenshot : public ::testing::TestWithParam<int> {
protected:
    struct Screen {
        int width, height;
        engine::SafeArea safe;
        const char* name;
    };
    static constexpr Screen kScreens[] = {
        {1280, 720, {0.0f, 0.0f, 1280.0f, 720.0f}, "1280x720"},
        {2340, 1080, {132.0f, 63.0f, 2076.0f, 1017.0f}, "2340x1080-notch"},
    };

    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        // y up from the bottom, as the safe area counts.
        const std::uint8_t* At(int x, int y) const {
            return &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
        }
    };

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
};

// The header bar's translucent panel over whatever is behind it: darker than the sky.
bool BarColoured(const std::uint8_t* p) {
    return p[0] < 90 && p[1] < 100 && p[2] < 120;
}

TEST_P(MenuScreenshot, TheCloudPopupAndTheHeaderKeepInsideTheSafeArea) {
    const Screen& s = kScreens[GetParam()];
    GameWorld::Setup setup = GameWorld::Offscreen();
    setup.world.windowWidth = s.width;
    setup.world.windowHeight = s.height;
    setup.screenWidth = s.width;
    setup.screenHeight = s.height;
    setup.answerCloudPopup = false;
    GameWorld g(setup);
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
    g->device().SetSafeArea(s.safe);

    zandrel::CGame& game = g.game();
    ASSERT_TRUE(g.RunUntil([&] {
        return game.splashScene.menuSplash && game.splashScene.menuSplash->PopupPanel &&
               game.splashScene.menuSplash->PopupPanel->activeInHierarchy();
    }));
    const Picture popup = Take(g, "splash-cloud-" + std::string(s.name));
    ASSERT_EQ(popup.width, s.width);
    // The popup's dark panel stands in the middle of the screen.
    const std::uint8_t* middle = popup.At(s.width / 2, s.height / 2);
    EXPECT_LT(middle[0], 40);
    EXPECT_LT(middle[2], 50);

    ASSERT_TRUE(g.Boot());
    game.SaveManager->Save->FirstBasic = false;
    game.MenuManager->SetState(CMenuManager::MENU_FRONTEND);
    ASSERT_EQ(game.MenuManager->menuFrontEnd->FrontEndState(),
              zandrel::CMenuFrontEnd::FRONTEND_MAIN);
    // The main menu stands in the skateshop: without its scenery the sky
    // behind the bar shows where the bar ends.
    if (game.skateshop.SkateshopObject) game.skateshop.SkateshopObject->SetActive(false);
    const Picture front = Take(g, "header-frontend-" + std::string(s.name));
    // The bar runs along the top of the safe area, and not into the notch.
    const int top = static_cast<int>(s.safe.y + s.safe.height) - 20;
    const int inside = static_cast<int>(s.safe.x) + s.width / 3;
    EXPECT_TRUE(BarColoured(front.At(inside, top))) << "the header's bar";
    if (s.safe.x > 0.0f) {
        // The safe area ends 132 px before the right edge: the sky there is
        // as bright as the sky over it, the bar just inside is darker.
        const int right = static_cast<int>(s.safe.x + s.safe.width);
        auto brightness = [&](int x, int y) {
            const std::uint8_t* p = front.At(x, y);
            return p[0] + p[1] + p[2];
        };
        const int sky = brightness(right + 40, top - 200);
        EXPECT_GT(brightness(right + 40, top), sky - 60) << "no bar beyond the safe area";
        EXPECT_LT(brightness(right - 8, top), brightness(right + 8, top) - 120) << "the bar's end";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuScreenshot, ::testing::Values(0, 1));

}  // namespace
