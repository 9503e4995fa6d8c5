// The save manager inside the game root's own launch: the loading chain waits
// in its SAVE step for the cloud popup, then goes on to the front end.
#include <gtest/gtest.h>

#include <string>

#include "core/CSaveFile.h"
#include "core/CSaveManager.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/GameServices.h"
#include "engine/ui/UiText.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "ui/CMenuSplash.h"

namespace {

using zandrel::CGame;
using zandrel::CSave;
using zandrel::CSaveFile;
using zandrel::CSaveManager;
using zandrel::testing::GameWorld;
using zandrel::testing::TempDir;

// Leaves the cloud popup for the test to answer by pressing a button. The directory belongs to the
// caller, so two worlds set up from the same `data` see the same files, as two launches on one
// device would.
GameWorld::Setup On(const TempDir& data) {
    GameWorld::Setup setup;
    setup.world.dataDir = data.path();
    setup.answerCloudPopup = false;
    return setup;
}

std::string SaveKey(GameWorld& g) {
    return g->settings().GetString(CSaveManager::kSaveKeySetting);
}

// Goes by whether the scene finds an object of that name; the button's text and look play no part.
bool PopupShows(GameWorld& g, const char* button) {
    return g->Find(button) != nullptr;
}

// What the file on disk holds, read with the key of the game's own settings.
std::unique_ptr<CSave> SavedRecord(GameWorld& g) {
    // A separate reader on the same path and key, so the checks see what reached the disk and not
    // the record the manager holds in memory.
    CSaveFile file(g->DataPath(CSaveManager::kSaveFileName), SaveKey(g));
    const auto text = engine::files::ReadAll(file.path());
    if (!text) return nullptr;
    return file.Decode(*text, g->device().Now(), nullptr);
}

TEST(SaveGameRoot, ANewPlayerCreatesARecordThatTheNextLaunchLoads) {
    TempDir data;
    {
        // The inner block ends the first game before the second one starts on the same directory.
        GameWorld g(On(data));
        ASSERT_TRUE(g.RunUntil([&] { return PopupShows(g, "CreateNewSave"); }, 5.0));
        EXPECT_TRUE(PopupShows(g, "LoadCloudSave"));
        EXPECT_EQ(g.game().splashScene.menuSplash->PopupHeaderText->text(),
                  "Check for Cloud Save?");
        EXPECT_EQ(g.game().splashScene.menuSplash->PopupDescriptionText->text(),
                  "Zandrel 2 backs up your Game Save to the Cloud");

        // The chain waits for the player as long as it takes.
        g.test().RunFor(30.0);
        EXPECT_EQ(g.game().GameState(), CGame::GAME_LOAD);
        // GAME_LOAD alone would also hold if the chain had moved on to a later loading step; this
        // step still being undone shows that it stands at the popup.
        EXPECT_FALSE(g.game().LoadingStepDone("colorsInitialized"));
        EXPECT_TRUE(PopupShows(g, "CreateNewSave"));

        ASSERT_TRUE(g.Press("CreateNewSave"));
        ASSERT_TRUE(g.RunUntil(CGame::GAME_MENU));
        CSaveManager& manager = *g.game().SaveManager;
        EXPECT_EQ(manager.DataState, CSaveManager::NEW_SAVEFILE);
        EXPECT_EQ(g->report()["DataState"], "NEW_SAVEFILE");
        EXPECT_FALSE(PopupShows(g, "CreateNewSave"));
        EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("tutorial_start"), 1);
        EXPECT_EQ(g.Service<engine::LocalAttribution>().Count(
                      g->settings().GetString(CSaveManager::kNewSaveTokenSetting)),
                  1);

        // Read before the test calls SaveGame itself, so a record found here can only come from
        // the launch.
        const auto saved = SavedRecord(g);
        ASSERT_NE(saved, nullptr) << "the end of the loading chain saves";
        EXPECT_EQ(saved->BootTimes, 1);
        EXPECT_EQ(saved->Coins, manager.Save->Coins);
        ASSERT_TRUE(manager.SaveGame());
        const auto resaved = SavedRecord(g);
        ASSERT_NE(resaved, nullptr);
        // Both sides go through PreSave so that the fields it sets don't make the texts differ.
        // The expected side is a copy, which leaves the manager's own record as it was.
        resaved->PreSave();
        CSave expected = *manager.Save;
        expected.PreSave();
        EXPECT_EQ(resaved->ToJsonText(), expected.ToJsonText());
    }

    // No button is pressed in this launch, so it reaches the menu only if the chain doesn't stop
    // for the player.
    GameWorld again(On(data));
    ASSERT_TRUE(again.RunUntil(CGame::GAME_MENU));
    EXPECT_EQ(again.game().SaveManager->DataState, CSaveManager::IN_SAVEFILE);
    EXPECT_EQ(again->report()["DataState"], "IN_SAVEFILE");
    EXPECT_FALSE(again->report().contains("cloudPopup")) << "a local file asks nothing";
    EXPECT_EQ(again.Service<engine::LocalAnalytics>().Count("tutorial_start"), 0);
}

TEST(SaveGameRoot, TheCloudCopyLoadedAtLaunchReachesTheLocalFile) {
    TempDir data;
    GameWorld g(On(data));
    // The odd coin count marks this record: 123456 must turn up first in the manager's record,
    // then in the file on disk.
    CSave cloud(g->device().Now());
    cloud.Coins = 123456;
    cloud.OpenTime = 300;
    cloud.PreSave();
    auto& services = g.Service<engine::LocalGameServices>();
    // This CSaveFile only encodes and writes no file. It takes the game's own key, since the game
    // has to decode the copy with it.
    services.AddCopy("zdlCloudSave", CSaveFile("", SaveKey(g)).Encode(cloud).value(),
                     engine::TimeSpan::FromMinutes(300));

    ASSERT_TRUE(g.RunUntil([&] { return PopupShows(g, "LoadCloudSave"); }, 5.0));
    ASSERT_TRUE(g.Press("LoadCloudSave"));
    ASSERT_TRUE(g.RunUntil(CGame::GAME_MENU));
    EXPECT_EQ(g.game().SaveManager->DataState, CSaveManager::IN_SAVEFILE);
    EXPECT_EQ(g.game().SaveManager->Save->Coins, 123456);
    EXPECT_EQ(g->report()["cloudPopup"], "Initializing Cloud Save...");
    EXPECT_EQ(g.Service<engine::LocalAnalytics>().Count("tutorial_start"), 0);
    // The directory started out empty and the cloud record was never written to it by the test, so
    // 123456 here has come through the game.
    const auto saved = SavedRecord(g);
    ASSERT_NE(saved, nullptr) << "the end of the loading chain saves";
    EXPECT_EQ(saved->Coins, 123456);
}

TEST(SaveGameRoot, AFailedCloudLoadLeavesOnlyCreateNewAndTheLaunchGoesOn) {
    TempDir data;
    GameWorld g(On(data));
    // Set before the press, because the press is what starts the load that needs the sign-in.
    g.Service<engine::LocalGameServices>().SetSignInSucceeds(false);
    ASSERT_TRUE(g.RunUntil([&] { return PopupShows(g, "LoadCloudSave"); }, 5.0));
    ASSERT_TRUE(g.Press("LoadCloudSave"));
    ASSERT_TRUE(g.RunUntil([&] { return PopupShows(g, "CreateNewSave"); }, 5.0));
    // The first popup offers CreateNewSave as well, so finding that button doesn't prove the
    // failure was handled; the missing LoadCloudSave and the new description do.
    EXPECT_FALSE(PopupShows(g, "LoadCloudSave"));
    EXPECT_EQ(g.game().splashScene.menuSplash->PopupDescriptionText->text(),
              "Google Play Login Failed.");
    ASSERT_TRUE(g.Press("CreateNewSave"));
    ASSERT_TRUE(g.RunUntil(CGame::GAME_MENU));
    // After the failed load the launch ends as a new player's does, with a new record that is also
    // on disk.
    EXPECT_EQ(g.game().SaveManager->DataState, CSaveManager::NEW_SAVEFILE);
    EXPECT_NE(SavedRecord(g), nullptr);
}

}  // namespace
