// Career runs of the game program on the build's career levels: --career
// starts the spot's run once the front end is up, and the report shows the
// goals completed, the checks, the tier crate and the reveal queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/TestWorld.h"

namespace {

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
        ASSERT_EQ(
            RunGame(std::string("--headless --career ") + c.spot + " --seconds 100 --script " +
                    ZANDREL_SOURCE_DIR + "/tests/app/scripts/career.txt --report " + report +
                    " --data-dir " + data.path()),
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
    }
}

TEST(CareerRun, ASpotTheCareerDoesNotHaveStartsNoRun) {
    TempDir data;
    const std::string report = data.File("r.json");
    ASSERT_EQ(
        RunGame(std::string("--headless --career 7 0 --seconds 20 --script ") + ZANDREL_SOURCE_DIR +
                "/tests/app/scripts/career.txt --report " + report + " --data-dir " + data.path()),
        0);
    const auto doc = ReadReport(report);
    EXPECT_FALSE(doc.contains("career") && doc["career"]["levelLoaded"].get<bool>());
}

}  // namespace
