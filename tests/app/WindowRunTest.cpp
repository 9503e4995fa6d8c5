// Scripted runs of the game in a real window (Xvfb, Mesa's software
// renderer) through the front end's pages by their own buttons, and the next
// launch on the same data folder, which must keep what the player did.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "Picture.h"
#include "XServer.h"
#include "core/CSaveManager.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "engine/Files.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopTricksItem.h"
#include "skater/CSkaterAction.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::testing::Count;
using zandrel::testing::ExpectEveryPressTaken;
using zandrel::testing::GameWorld;
using zandrel::testing::Image;
using zandrel::testing::InOrder;
using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;
using zandrel::testing::XServer;

// The player's consent already given, so the launch goes on to the save.
void AgreePrivacy(const TempDir& data) {
    ASSERT_TRUE(
        engine::files::WriteAll(data.File("prefs.json"), R"({"AgreedPrivacy": {"int": 1}})"));
}

// tests/app/scripts/<script> played in the window on `data` for at most
// `frames` frames of 1/60 s (the script quits first); the report is returned,
// the last frame is shot.png and the log run.txt in `data`.
nlohmann::json PlayInWindow(const XServer& x, const std::string& script, const TempDir& data,
                            int frames, const std::string& options = "") {
    const std::string command =
        x.Game(options + " --script " + std::string(ZANDREL_SOURCE_DIR) + "/tests/app/scripts/" +
                   script + " --size 640x360 --frames " + std::to_string(frames) +
                   " --screenshot " + data.File("shot.png") + " --report " + data.File("r.json") +
                   " --data-dir " + data.path(),
               data.File("run.txt"));
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadReport(data.File("r.json"));
}

// The next launch on `data`, headless, up to the front end.
nlohmann::json Relaunch(const TempDir& data) {
    const std::string report = data.File("relaunch.json");
    EXPECT_EQ(RunGame("--headless --seconds 8 --data-dir " + data.path() + " --report " + report),
              0);
    return ReadReport(report);
}

// Every press of the script found its button and it took the press.
bool Holds(const nlohmann::json& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A player who has opened a crate: a save on `data` with the first grind's
// first level and the coin perk's second level unlocked, nothing of them
// bought yet. Fills the save names of the trick and the perk.
void SaveAPlayerWithUnlocks(const TempDir& data, std::string& trick, std::string& perk) {
    GameWorld::Setup setup;
    setup.world.dataDir = data.path();
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    zandrel::CGame& game = g.game();
    const auto& grinds = game.MenuManager->menuShop->tricksTypesItems[2];
    ASSERT_FALSE(grinds.empty());
    zandrel::CSkaterAction& grind = *grinds.front()->SkaterAction;
    ASSERT_TRUE(grind.Purchased()) << "a new player's grinds are bought";
    grind.SetUpgradeUnlockedIndex(0);
    trick = grind.AnimStateName;
    game.PerksManager->UnlockPerkUpgrade(zandrel::CPerksManager::PERK_COIN, 1);
    perk = game.PerksManager->GetPerk(zandrel::CPerksManager::PERK_COIN)->SaveKey();
    ASSERT_TRUE(game.SaveManager->SaveGame());
    AgreePrivacy(data);
}

// The shop script: a shirt tried on and bought, a trick level and a perk
// level bought; the next launch wears the shirt and has both levels.
TEST(WindowRun, WhatTheShopSoldIsWornAndKeptAtTheNextLaunch) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir data;
    std::string trick, perk;
    ASSERT_NO_FATAL_FAILURE(SaveAPlayerWithUnlocks(data, trick, perk));

    const auto run = PlayInWindow(x, "shop.txt", data, 1000);
    ExpectEveryPressTaken(data);
    const auto& progress = run["progress"];
    constexpr const char* kShirt = "shirt_layered_green";
    EXPECT_TRUE(Holds(progress["outfit"], kShirt)) << progress["outfit"];
    EXPECT_TRUE(Holds(progress["outfitsOwned"], kShirt));
    EXPECT_EQ(progress["tricks"][trick]["upgrade"], 0);
    EXPECT_EQ(progress["perks"][perk], 1);
    EXPECT_LT(progress["coins"].get<int>(), 6000) << "a new save's coins, less what was bought";
    EXPECT_EQ(run["pages"], nlohmann::json({"main menu", "main menu"})) << "back from the shop";
    // Back on the main menu, the skater in the middle wears the green shirt,
    // not the yellow jacket a new player starts in.
    const Image shot(data.File("shot.png"));
    ASSERT_NE(shot.pixels, nullptr);
    const engine::Vector4 torso{270.0f, 150.0f, 100.0f, 110.0f};
    const int green =
        Count(shot, torso, [](const stbi_uc* p) { return p[1] > p[0] + 30 && p[1] > p[2] + 20; });
    const int yellow =
        Count(shot, torso, [](const stbi_uc* p) { return p[0] > p[2] + 60 && p[1] > p[2] + 40; });
    EXPECT_GT(green, 400) << "yellow " << yellow;
    EXPECT_LT(yellow, 40) << "green " << green;

    const auto next = Relaunch(data);
    for (const char* key : {"coins", "outfit", "outfitsOwned", "tricks", "perks"})
        EXPECT_EQ(next["progress"][key], progress[key]) << key;
}

// The settings script: an endless run ends through the advert page's tip,
// then German and quality 0 are chosen in the settings; the next launch
// starts in German at quality 0.
TEST(WindowRun, ARunEndsThroughTheAdvertPageAndTheSettingsChosenAfterItOutliveTheLaunch) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir data;
    AgreePrivacy(data);
    const auto run = PlayInWindow(x, "settings.txt", data, 1260, "--seed 7 --endless STREETS");
    ExpectEveryPressTaken(data);
    EXPECT_TRUE(InOrder(run["menuPages"], {"HUD", "END_RUNSTATS", "END_AD", "FRONTEND_MAIN",
                                           "FRONTEND_SETTINGS", "FRONTEND_MAIN"}))
        << run["menuPages"];
    EXPECT_EQ(run["progress"]["endlessRuns"], 1) << "the run was ended";
    const nlohmann::json chosen = {{"language", "German"}, {"quality", 0}};
    EXPECT_EQ(run["settings"], chosen);
    EXPECT_EQ(Relaunch(data)["settings"], chosen);
}

// The crate script: a new player's shipment and the first crate it filled,
// opened from the main menu card by card; nothing is left unpaid, and the
// next launch has the same stock and what the cards paid.
TEST(WindowRun, AShipmentAndTheFirstCrateItFilledOpenFromTheMainMenu) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir data;
    AgreePrivacy(data);
    const auto run = PlayInWindow(x, "crate.txt", data, 1320);
    ExpectEveryPressTaken(data);
    EXPECT_TRUE(InOrder(run["menuPages"],
                        {"FRONTEND_MAIN", "FRONTEND_CRATES/MAIN", "FRONTEND_CRATES/REVEAL",
                         "FRONTEND_CRATES/MAIN", "FRONTEND_CRATES/REVEAL"}))
        << run["menuPages"];
    const auto& progress = run["progress"];
    const auto& crates = progress["crates"];
    EXPECT_EQ(crates["CratepacksCommon"], 0) << "the new save's shipment left the stock";
    EXPECT_EQ(crates["unpaidRewards"], 0) << "every card paid";
    EXPECT_GT(crates["CratesCommon"].get<int>() + crates["CratesRare"].get<int>() +
                  crates["CratesEpic"].get<int>(),
              0)
        << "the shipment's other crates wait";

    const auto next = Relaunch(data);
    for (const char* key : {"crates", "coins", "gems", "drinks", "outfitsOwned", "tricks", "perks"})
        EXPECT_EQ(next["progress"][key], progress[key]) << key;
}

// The spot script: from spot selection through the "Get Ready" sheet, the
// perk offer, loading and the intro shots to the HUD of a career run.
TEST(WindowRun, ACareerSpotGoesFromSpotSelectionThroughLoadingAndItsIntroToTheHud) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir data;
    AgreePrivacy(data);
    const auto run = PlayInWindow(x, "spot.txt", data, 1700, "--seed 7");
    ExpectEveryPressTaken(data);
    EXPECT_TRUE(
        InOrder(run["menuPages"], {"FRONTEND_MAIN", "ENTRY_SPOT", "ENTRY_RUNSTATS", "ENTRY_UPSELL",
                                   "ENTRY_LOADING", "ENTRY_CAREERCAMERAS", "HUD"}))
        << run["menuPages"];
}

// The game as scripts/play starts it, with no option that picks a run: the
// data folder from the environment, and only a script, a frame count, a
// picture and a report to watch it by. A new player goes through the privacy
// policy and the first training run to the main menu; the next start of the
// same player shows the advert page's tip, which closed leads to the main
// menu, and no run.
TEST(WindowRun, ThePlayStartOpensTheFrontEndAndReachesTheMainMenu) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir data;
    auto play = [&](const std::string& options, int frames) {
        const std::string command =
            "ZANDREL_DATA_DIR=" + data.path() + " " +
            x.Game(options + " --size 640x360 --frames " + std::to_string(frames) +
                       " --screenshot " + data.File("shot.png") + " --report " +
                       data.File("r.json"),
                   data.File("run.txt"));
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadReport(data.File("r.json"));
    };
    const auto first = play(
        "--script " + std::string(ZANDREL_SOURCE_DIR) + "/tests/app/scripts/records.txt", 1300);
    ExpectEveryPressTaken(data);
    EXPECT_EQ(first["launch"], "started");
    EXPECT_EQ(first["DataState"], "NEW_SAVEFILE");
    EXPECT_TRUE(InOrder(first["menuPages"], {"LAUNCH", "HUD", "PAUSE_RUNSTATS", "FRONTEND_MAIN"}))
        << first["menuPages"];
    EXPECT_TRUE(InOrder(first["pages"], {"main menu"})) << first["pages"];

    ASSERT_TRUE(engine::files::WriteAll(data.File("tip.txt"), "8.0 press Tips/Close\n"));
    const auto next = play("--script " + data.File("tip.txt"), 600);
    ExpectEveryPressTaken(data);
    EXPECT_EQ(next["DataState"], "IN_SAVEFILE");
    EXPECT_EQ(next["gameState"], "GAME_MENU");
    ASSERT_FALSE(next["menuPages"].empty());
    EXPECT_EQ(next["menuPages"].back(), "FRONTEND_MAIN") << next["menuPages"];
    EXPECT_FALSE(InOrder(next["menuPages"], {"HUD"})) << "no run starts by itself";
    EXPECT_NE(Image(data.File("shot.png")).pixels, nullptr);
}

}  // namespace
