// An endless run on the generated streets: the coins the skater picks up are
// banked once at the run's end and are still there at the next launch.
#include <gtest/gtest.h>

#include <string>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/World.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::CGame;
using zandrel::testing::GameWorld;
using zandrel::testing::TempDir;

TEST(EndlessBanking, ARunsCoinsAreBankedOnceAndOutliveARelaunch) {
    const TempDir data;
    GameWorld::Setup setup;
    setup.world.dataDir = data.path();
    int banked = 0;
    {
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        CGame& game = g.game();
        game.dcDays.doDcDay = false;
        zandrel::CInventoryManager& inventory = *game.InventoryManager;
        const int before = game.SaveManager->Save->Coins;
        game.SetGameMode(CGame::MODE_ENDLESS);
        game.BeginRunNow(
            [&] { game.EndlessManager->StartLayer = zandrel::CEndlessManager::STREETS; });
        ASSERT_TRUE(g.RunUntil([&] { return inventory.RunCoins() >= 40; }, 120.0))
            << "coins on the line";
        const int picked = inventory.RunCoins();
        EXPECT_EQ(game.SaveManager->Save->Coins, before) << "run coins are not banked yet";
        // The run ends as the advert page ends it, with no continue pending.
        game.SetContinueContext(CGame::NONE);
        game.OnEndRun();
        banked = before + picked * 2;
        EXPECT_EQ(inventory.Coins(), banked);
        EXPECT_EQ(game.SaveManager->Save->Coins, banked);
        EXPECT_EQ(inventory.RunCoins(), 0);
        game.OnEndRun();
        EXPECT_EQ(game.SaveManager->Save->Coins, banked) << "banked once";
        ASSERT_TRUE(game.SaveManager->SaveGame());
    }
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    EXPECT_EQ(g.game().SaveManager->Save->Coins, banked);
    EXPECT_EQ(g.game().InventoryManager->Coins(), banked);
}

}  // namespace
