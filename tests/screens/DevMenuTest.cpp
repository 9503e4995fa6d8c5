/*
 * Checks the developer menu from both sides of the ZANDREL_DEVELOPER_MENU switch, so a given build
 * compiles one half of the tests. With the switch on, the menu also needs the "developer" setting
 * before boot; its commands are then called directly and their effects read from the save, the
 * goals, the shop items and the labels. With it off, the setting changes nothing and the page's
 * template must still load.
 */
#include <gtest/gtest.h>

#include "core/CSaveManager.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CPerksManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuDev.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuSettings.h"
#include "support/GameWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::testing::GameWorld;

#ifdef ZANDREL_DEVELOPER_MENU

TEST(DevMenu, OnlyTheDeveloperConfigurationMakesIt) {
    GameWorld plain;
    ASSERT_TRUE(plain.Boot());
    EXPECT_FALSE(plain.game().MenuManager->menuDev);
    GameWorld dev;
    // Set before Boot, because the menu is made or left out while the game boots.
    dev->settings().Set("developer", "true");
    ASSERT_TRUE(dev.Boot());
    zandrel::CMenuDev* menu = dev.game().MenuManager->menuDev.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->Showing());
    EXPECT_EQ(menu->gameObject().parent(), &dev.game().MenuManager->menuSettings->gameObject())
        << "it comes and goes with the settings page";
}

TEST(DevMenu, CommandsSetCurrenciesTokensAndCareerProgress) {
    GameWorld g;
    g->settings().Set("developer", "true");
    ASSERT_TRUE(g.Boot());
    zandrel::CMenuDev& dev = *g.game().MenuManager->menuDev;
    zandrel::CSave& save = *g.game().SaveManager->Save;
    // The starting balance is read rather than assumed, since the command adds 10000 to whatever
    // is there.
    const int coins = save.Coins;
    dev.btnDevAddCoins();
    EXPECT_EQ(save.Coins, coins + 10000);
    dev.btnDevClearCoins();
    EXPECT_EQ(save.Coins, 0);
    dev.btnDevAddTokens();
    EXPECT_EQ(save.EndlessChecks, dev.devTokens);
    EXPECT_EQ(g.game().MenuManager->menuHeader->txtTokens->text(), std::to_string(dev.devTokens))
        << "the label shows the count that was set";
    // Half the career's goals, in order.
    auto& goals = g.game().GoalManager->CareerGoals;
    // Replaces the booted career with one entry of two spots with three goals each. Half of those
    // 6 goals is 3, which completes the first spot exactly and leaves the second untouched; the
    // checks sit on both sides of that border.
    goals.assign(1, {});
    goals[0].SpotGoals.resize(2);
    goals[0].SpotGoals[0].Goals.resize(3);
    goals[0].SpotGoals[1].Goals.resize(3);
    dev.btnSetCareerProgression(0.5f);
    EXPECT_EQ(save.TotalCareerChecks, 3);
    EXPECT_TRUE(goals[0].SpotGoals[0].Goals[2].Completed);
    EXPECT_FALSE(goals[0].SpotGoals[1].Goals[0].Completed);
    // Everything bought, then everything taken back.
    auto boughtItems = [&g] {
        // Counts afresh on each call. A null entry counts as not bought, so matching the list's
        // size also requires each entry to be present.
        int bought = 0;
        for (const auto& item : *g.game().CasManager->Items(zandrel::CCasManager::CAS_HAT))
            bought += item && item->Purchased() ? 1 : 0;
        return bought;
    };
    const auto& hats = *g.game().CasManager->Items(zandrel::CCasManager::CAS_HAT);
    // With no hats, the comparison below would hold as 0 equals 0 and prove nothing.
    ASSERT_FALSE(hats.empty());
    dev.btnEndlessPurchaseAll();
    EXPECT_EQ(boughtItems(), static_cast<int>(hats.size()));
    EXPECT_EQ(g.game().PerksManager->TotalUpgradesPurchased(),
              g.game().PerksManager->TotalUpgradesPurchasable());
    dev.btnEndlessResetAll();
    EXPECT_EQ(boughtItems(), 0);
    dev.Show();
    EXPECT_TRUE(dev.Showing());
    dev.btnBack();
    EXPECT_FALSE(dev.Showing());
}

// The memory read-out over every page: on and off by the command, filled
// while it shows.
TEST(DevMenu, TheMemoryPanelTogglesAndReadsTheProcess) {
    GameWorld g;
    g->settings().Set("developer", "true");
    ASSERT_TRUE(g.Boot());
    zandrel::CMenuManager& menus = *g.game().MenuManager;
    ASSERT_TRUE(menus.DebugPanel);
    EXPECT_FALSE(menus.DebugPanel->activeSelf());
    menus.menuDev->btnToggleDebugMemoryDisplay();
    ASSERT_TRUE(menus.DebugPanel->activeSelf());
    // The read-out is filled by the running frames, not by the command that shows the panel.
    g.test().Frames(2);
    EXPECT_GT(menus.memoryAmount, 0);
    // The amounts differ from run to run, so just the fixed start of each label is compared.
    EXPECT_TRUE(menus.memoryAmountText->text().starts_with("Memory: "))
        << menus.memoryAmountText->text();
    EXPECT_TRUE(menus.heapAmountText->text().starts_with("Heap: "));
    menus.menuDev->btnToggleDebugMemoryDisplay();
    EXPECT_FALSE(menus.DebugPanel->activeSelf());
}

#else

// A build without the developer menu has neither its page nor its commands,
// and reads the page's template without an error (the content lint reads it).
TEST(DevMenu, AReleaseBuildHasNone) {
    GameWorld g;
    g->settings().Set("developer", "true");
    ASSERT_TRUE(g.Boot());
    EXPECT_EQ(g->resources().registry().Find("CMenuDev"), nullptr);
    // Capturing starts after boot, so the checks below see just the lines logged while the page is
    // made.
    engine::LogCapture logs;
    // The object is still created when one of its component types is unknown: that component is
    // reported by name and the rest of the page loads.
    engine::SceneObject* page = g->resources().Instantiate("Prefabs/Dev/DevMenu");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(logs.Count("# # #"), 0);
    EXPECT_TRUE(logs.Contains("component type 'CMenuDev' is not in this build"));
}

#endif

}  // namespace
