// The skateshop's five tabs drawn through OpenGL in SDL's offscreen window at
// 1280 x 720, each once its camera has arrived; the pictures land in
// build/<preset>/screenshots/shop-<tab>.png (docs/architecture.md shows them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopTricksItem.h"
#include "skater/CSkaterAction.h"
#include "support/GameWorld.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuShop;
using zandrel::testing::GameWorld;

TEST(ShopScreenshot, EveryTabDrawsItsPanelOverTheShop) {
    GameWorld::Setup setup = GameWorld::Offscreen();
    GameWorld g(setup);
    // Checked before Boot, so a machine whose driver gives no OpenGL context skips the test
    // instead of failing it.
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
    ASSERT_TRUE(g.Boot());
    CMenuManager& menus = *g.game().MenuManager;
    CMenuShop& shop = *menus.menuShop;
    // A few tricks to show: the first of each list unlocked, the grind bought.
    for (int list = 0; list < CMenuShop::kTrickLists; ++list) {
        // Calling front() on an empty list is undefined, so a list without items is passed over.
        if (shop.tricksTypesItems[list].empty()) continue;
        zandrel::CSkaterAction& trick = *shop.tricksTypesItems[list].front()->SkaterAction;
        trick.SetUnlocked(true);
        if (list == 2) trick.SetPurchased(true);
    }
    // Selects the first item of list 2, the trick just marked as bought, before the shop is
    // opened.
    shop.tricksTypesMenusIndex = 2;
    shop.tricksTypesItemIndices[2] = 0;
    // The next state is chosen before the switch to the front end; the shop is entered after that,
    // and must be open before its tab buttons are pressed.
    menus.NextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    menus.SetState(CMenuManager::MENU_FRONTEND);
    menus.menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_SHOP);
    ASSERT_EQ(shop.ShopState(), CMenuShop::SHOP_OPEN);

    // Pairs a tab's button handler, called below through the member pointer, with the category it
    // must select and its part of the file name.
    struct Tab {
        void (CMenuShop::*open)();
        CMenuShop::eShopCategory category;
        const char* name;
    };
    const Tab tabs[] = {{&CMenuShop::btnConsumables, CMenuShop::CAT_CONSUMABLES, "consumables"},
                        {&CMenuShop::btnPerks, CMenuShop::CAT_PERKS, "perks"},
                        {&CMenuShop::btnOutfits, CMenuShop::CAT_OUTFITS, "outfits"},
                        {&CMenuShop::btnTricks, CMenuShop::CAT_TRICKS, "tricks"},
                        {&CMenuShop::btnInfo, CMenuShop::CAT_INFO, "info"}};
    const std::string dir = std::string(ZANDREL_BINARY_DIR) + "/screenshots";
    // A directory that already exists is not an error here, so repeated runs write to the same
    // place.
    std::filesystem::create_directories(dir);
    auto& render = *g->GetSystem<engine::RenderSystem>();
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.name);
        (shop.*tab.open)();
        // Expectations rather than asserts: a wrong tab is reported under its traced name and the
        // remaining tabs are still drawn.
        EXPECT_EQ(shop.ShopCategory, tab.category);
        EXPECT_TRUE(shop.tabPanels[tab.category]->activeInHierarchy());
        g.test().RunFor(1.3);  // the camera's move
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        // An assert, because the width means nothing when no pixels could be read.
        ASSERT_TRUE(render.ReadPixels(width, height, rgba));
        EXPECT_EQ(width, 1280);
        EXPECT_TRUE(render.SaveScreenshot(dir + "/shop-" + tab.name + ".png"));
    }
}

}  // namespace
