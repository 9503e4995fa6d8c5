// The settings and the daily challenge pages drawn through OpenGL in SDL's
// offscreen window at 1280 x 720; the pictures land in
// build/<preset>/screenshots/ (docs/architecture.md shows these).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "progression/rewards/CReward.h"
#include "progression/rewards/CRewardManager.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::testing::GameWorld;

// Lets three frames pass, reads the pixels back and saves the same view as a PNG. The width is
// checked because Panel computes its offsets with a fixed row of 1280 pixels.
std::vector<std::uint8_t> Take(GameWorld& g, const std::string& name) {
    g.test().Frames(3);
    auto& render = *g->GetSystem<engine::RenderSystem>();
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(render.ReadPixels(width, height, rgba));
    const std::string dir = std::string(ZANDREL_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    render.SaveScreenshot(dir + "/" + name + ".png");
    EXPECT_EQ(width, 1280);
    return rgba;
}

// A pixel of the page's dark panels at (x, y) from the top left.
bool Panel(const std::vector<std::uint8_t>& rgba, int x, int y) {
    // Rows are stored from the bottom up, four bytes a pixel, so y is turned over first. For (200,
    // 500) the row is 719 - 500 = 219 and the offset (219 * 1280 + 200) * 4 = 1122080.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(719 - y) * 1280 + x) * 4];
    return p[0] < 70 && p[1] < 80 && p[2] < 100;
}

TEST(PagesMenuScreenshot, TheSettingsAndTheDailyChallengePages) {
    GameWorld::Setup setup = GameWorld::Offscreen();
    GameWorld g(setup);
    // Without a window there is nothing to read back, so the test is skipped rather than failed.
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
    ASSERT_TRUE(g.Boot());
    CMenuManager& menus = *g.game().MenuManager;
    g.game().SaveManager->Save->FirstBasic = false;
    // The wanted page is set before the menu state changes, so the front end opens on the
    // settings.
    menus.NextFrontEndState = CMenuFrontEnd::FRONTEND_SETTINGS;
    menus.SetState(CMenuManager::MENU_FRONTEND);
    const auto settings = Take(g, "settings");
    EXPECT_TRUE(Panel(settings, 200, 500)) << "the sound column";

    zandrel::CRewardManager& rewards = *g.game().RewardManager;
    // The rewards are put in place before the page opens: the indices count from 0, so days 0 and
    // 1 are acquired and day 2 is today.
    rewards.TodayIndex = 2;
    rewards.LetterIndex = 3;
    for (int d = 0; d < 5; ++d)
        rewards.DailyChallengeRewards[d].Acquired = d < 2;
    // The menu is already in the front end, so switching its inner state is enough to change the
    // page.
    menus.menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_DAILY);
    const auto daily = Take(g, "daily-challenge");
    EXPECT_TRUE(Panel(daily, 1180, 380)) << "the last day's panel";
}

}  // namespace
