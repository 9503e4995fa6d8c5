// The gallery: every page of the game drawn through OpenGL in SDL's
// offscreen window at 1280 x 720, one picture a page, into
// $ZANDREL_SHOT_DIR (scripts/screenshots points it at docs/screens) or
// build/<preset>/screenshots/gallery.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "support/GameWorld.h"
#include "support/PageTour.h"

namespace {

using zandrel::testing::GameWorld;
using zandrel::testing::PageTour;

TEST(GalleryShot, EveryPageIsPhotographed) {
    GameWorld::Setup setup = GameWorld::Offscreen();
    GameWorld g(setup);
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
    ASSERT_TRUE(g.Boot());
    const char* env = std::getenv("ZANDREL_SHOT_DIR");
    const std::string dir =
        env && *env ? std::string(env) : std::string(ZANDREL_BINARY_DIR) + "/screenshots/gallery";
    std::filesystem::create_directories(dir);
    auto& render = *g->GetSystem<engine::RenderSystem>();
    std::vector<std::string> taken, problems;
    PageTour(g).Visit(
        [&](const std::string& page) {
            g.test().Frames(2);
            const std::string file = dir + "/" + page + ".png";
            if (render.SaveScreenshot(file)) taken.push_back(page);
        },
        problems);
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    EXPECT_EQ(taken, PageTour::Pages());
}

}  // namespace
