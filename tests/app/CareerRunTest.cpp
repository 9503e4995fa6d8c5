// Career runs of the game program on the build's career levels: --career
// starts the spot's run once the front end is up and takes it through its end
// pages, and the report shows the goals completed, the checks, the tier crate
// and the reveal queue.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::InOrder;
using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

constexpr int kBeatCareerGoals = 22;     // CUnlock::UNLOCK_BEATCAREERGOALS
constexpr int kBeatCareerGoalTier = 23;  // CUnlock::UNLOCK_BEATCAREERGOALTIER
constexpr int kCareerSpot = 24;          // CUnlock::UNLOCK_CAREERSPOT

// The first spot of the streets asks, in its first tier, for what rolling
// through gives: the run-in's coins, its career pickups and the finish line.
// (The training spots end as their tutorials do: the bot's tour rides them.)
TEST(CareerRun, AFirstStreetsRunEndsWithItsFirstTierDone) {
    struct Case {
        const char* spot;
        bool finishLine;
    };
    for (const Case c : {Case{"1 0", true}}) {
        SCOPED_TRACE(c.spot);
        TempDir data;
        const std::string report = data.File("r.json");
        // Seeded: the run's drink and crates show at random pickup spots.
        ASSERT_EQ(RunGame(std::string("--headless --seed 5 --career ") + c.spot +
                          " --seconds 130 --script " + ZANDREL_SOURCE_DIR +
                          "/tests/app/scripts/career.txt --report " + report + " --data-dir " +
                          data.path()),
                  0);
        const auto doc = ReadReport(report);
        ASSERT_TRUE(doc.contains("career")) << doc.dump();
        const auto& career = doc["career"];
        EXPECT_TRUE(career["levelLoaded"].get<bool>());
        EXPECT_EQ(career["hitFinishLine"].get<bool>(), c.finishLine);
        EXPECT_TRUE(career["runEnded"].get<bool>());
        EXPECT_EQ(doc["goals"]["completedThisRun"].get<int>(), 3) << doc["goals"].dump();
        EXPECT_EQ(career["TotalCareerChecks"].get<int>(), 3);
        EXPECT_EQ(career["goalTier"].get<int>(), 1);
        EXPECT_EQ(career["EarnedEpicCrates"].get<int>(), 1);
        // The tier crate in place of the checks line, then the spot the checks
        // opened (after the coins banked, when the run took any).
        std::vector<int> types;
        for (const auto& unlock : career["unlockQueue"]) {
            if (unlock["type"].get<int>() >= kBeatCareerGoalTier) types.push_back(unlock["type"]);
            EXPECT_NE(unlock["type"].get<int>(), kBeatCareerGoals) << career["unlockQueue"].dump();
        }
        EXPECT_EQ(types, (std::vector<int>{kBeatCareerGoalTier, kCareerSpot}))
            << career["unlockQueue"].dump();
        EXPECT_TRUE(doc["bails"].empty()) << doc["bails"].dump();
        // The end pages as a player takes them, the tier crate opened on the
        // way, and back to the menus with the crate paid.
        const auto& pages = doc["menuPages"];
        EXPECT_TRUE(InOrder(pages, {"HUD", "END_RUNSTATS", "END_AD", "END_UNLOCK",
                                    "END_CRATE/REVEAL", "END_UNLOCK"}))
            << pages.dump();
        const std::string last = pages.empty() ? "" : pages.back().get<std::string>();
        EXPECT_TRUE(last == "ENTRY_SPOT" || last.starts_with("FRONTEND")) << pages.dump();
        const auto& crates = doc["progress"]["crates"];
        EXPECT_EQ(crates["CratesEpic"], 0) << crates.dump();
        EXPECT_EQ(crates["unpaidRewards"], 0) << crates.dump();
        EXPECT_EQ(career["unlocksRevealed"], career["unlockQueue"]) << "every card taken";
        EXPECT_EQ(career["savedGoals"],
                  nlohmann::json({true, true, true, false, false, false, false, false, false}));
    }
}

// A spot the career does not have is a usage error, said before anything
// runs, whether or not the front end would ever come up.
TEST(CareerRun, ASpotTheCareerDoesNotHaveExitsWithTwoAndSaysWhy) {
    for (const char* spot : {"7 0", "999999 999999", "0 999999"}) {
        SCOPED_TRACE(spot);
        TempDir data;
        const std::string report = data.File("r.json");
        const std::string command = std::string(ZANDREL_BINARY_DIR) +
                                    "/app/zandrel --headless --seconds 20 --career " + spot +
                                    " --report " + report + " --data-dir " + data.path() + " 2>" +
                                    data.File("err.txt");
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::string err = engine::files::ReadAll(data.File("err.txt")).value_or("");
        EXPECT_NE(err.find("--career: the career has no spot"), std::string::npos) << err;
        EXPECT_FALSE(engine::files::Exists(report)) << "no run, no report";
    }
}

}  // namespace
