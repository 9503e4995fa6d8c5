// The bot's tour of the whole game from a fresh data folder, and the save it
// leaves read back by the next launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"

namespace {

using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;

// Every page a player meets on the way through the game.
const char* const kPages[] = {
    "LAUNCH",
    "LOADING",
    "HUD",
    "ENTRY_RUNSTATS",
    "FRONTEND_MAIN",
    "ENTRY_SPOT",
    "ENTRY_UPSELL",
    "ENTRY_LOADING",
    "ENTRY_CAREERCAMERAS",
    "END_RUNSTATS",
    "END_AD",
    "END_UNLOCK",
    "FRONTEND_CRATES/MAIN",
    "FRONTEND_CRATES/REVEAL",
    "FRONTEND_SHOP",
    "FRONTEND_SETTINGS",
};

class BotTour : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zandrel-bot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(BotTour, PlaysEveryModeAndPageWithoutAnErrorAndTheNextLaunchKeepsItsProgress) {
    const std::string data = Path("data");
    ASSERT_EQ(RunGame("--headless --bot tour --seed 5 --seconds 2400 --data-dir " + data +
                      " --report " + Path("tour.json")),
              0);
    const auto tour = ReadReport(Path("tour.json"));
    ASSERT_TRUE(tour.contains("bot"));
    const auto& bot = tour["bot"];
    EXPECT_TRUE(bot["finished"].get<bool>()) << "stopped at: " << bot["task"] << "\n"
                                             << bot["pages"].dump(1);
    for (const auto& line : bot["warnings"]) {
        EXPECT_FALSE(line.get<std::string>().starts_with("error:")) << line;
    }
    EXPECT_TRUE(bot["faults"].empty()) << bot["faults"].dump(1);
    const auto& pages = bot["pages"];
    for (const char* page : kPages) {
        EXPECT_NE(std::find(pages.begin(), pages.end(), page), pages.end())
            << page << " never opened in\n"
            << pages.dump(1);
    }
    bool career = false, endless = false;
    for (const auto& run : bot["runs"]) {
        if (!run["ended"].get<bool>()) continue;
        career = career || run["mode"] == "career";
        endless = endless || (run["mode"] == "endless" && run["tier"].get<int>() >= 3);
    }
    EXPECT_TRUE(career) << bot["runs"].dump(1);
    EXPECT_TRUE(endless) << bot["runs"].dump(1);

    // The next launch loads all of it.
    ASSERT_EQ(
        RunGame("--headless --seconds 8 --data-dir " + data + " --report " + Path("relaunch.json")),
        0);
    const auto relaunch = ReadReport(Path("relaunch.json"));
    const auto& before = tour["progress"];
    const auto& after = relaunch["progress"];
    for (const char* key : {"coins", "outfit", "outfitsOwned", "tricks", "spots", "recordTier"})
        EXPECT_EQ(after[key], before[key]) << key;
    EXPECT_GT(before["recordTier"].get<int>(), 0);
    EXPECT_FALSE(before["spots"].empty());
}

}  // namespace
