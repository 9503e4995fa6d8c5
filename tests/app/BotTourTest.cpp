// The bot's tour of the whole game from a fresh data folder, and the save it
// leaves read back by the next launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameProcess.h"

namespace {

using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;

// The pages the tour reaches today: the launch popups, the loading steps and
// the first training spot's sheet, where a brand-new save's way goes on.
const char* const kPages[] = {"LAUNCH", "LOADING", "ENTRY_RUNSTATS"};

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

TEST_F(BotTour, AgreesMakesASaveAndReachesTheFirstSheetWithoutAnErrorAndTheNextLaunchKeepsIt) {
    const std::string data = Path("data");
    ASSERT_EQ(RunGame("--headless --bot tour --seed 5 --seconds 40 --data-dir " + data +
                      " --report " + Path("tour.json")),
              0);
    const auto tour = ReadReport(Path("tour.json"));
    ASSERT_TRUE(tour.contains("bot"));
    const auto& bot = tour["bot"];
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
    const auto& presses = bot["presses"];
    EXPECT_NE(std::find(presses.begin(), presses.end(), "LAUNCH CreateNewSave"), presses.end())
        << presses.dump(1);
    EXPECT_GT(bot["soak"]["frames"].get<int>(), 0);

    // The next launch loads the same progress.
    ASSERT_EQ(
        RunGame("--headless --seconds 8 --data-dir " + data + " --report " + Path("relaunch.json")),
        0);
    const auto relaunch = ReadReport(Path("relaunch.json"));
    ASSERT_TRUE(tour.contains("progress"));
    for (const char* key :
         {"coins", "drinks", "gems", "outfit", "outfitsOwned", "tricks", "spots", "recordTier"})
        EXPECT_EQ(relaunch["progress"][key], tour["progress"][key]) << key;
}

}  // namespace
