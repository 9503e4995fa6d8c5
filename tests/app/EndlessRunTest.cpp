// The endless run of the game program on fixture pieces (until the level
// kit's pieces exist): --endless starts it once the front end is up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/AppOptions.h"
#include "engine/Files.h"
#include "support/EndlessFixtures.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::EndlessFixtures;
using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

// The player agrees to the privacy policy, starts a new save and keeps riding:
// 900 s of a headless endless run through at least three tier transitions.
TEST(EndlessRun, AHeadlessRunCrossesTierAfterTierOnFixturePieces) {
    TempDir data;
    TempDir pieces;
    ASSERT_EQ(EndlessFixtures(pieces.path()).WriteCatalog(), 197);
    const std::string script = data.File("ride.txt");
    ASSERT_TRUE(engine::files::WriteAll(
        script, "0.5 press PrivacyToggle\n0.6 press PrivacyContinue\n1.5 press CreateNewSave\n"));
    const std::string report = data.File("r.json");
    ASSERT_EQ(RunGame("--headless --endless --seconds 900 --script " + script + " --report " +
                      report + " --data-dir " + data.path() + " --assets " + pieces.path()),
              0);
    const auto doc = ReadReport(report);
    ASSERT_TRUE(doc.contains("endless")) << doc.dump();
    const auto& endless = doc["endless"];
    EXPECT_GE(endless["TierNumber"].get<int>(), 4) << "three tier transitions crossed";
    EXPECT_EQ(endless["CurrentTier"], 2) << "the piece tier tops out at the third";
    EXPECT_EQ(endless["CurrentLayer"], "STREETS");
    EXPECT_EQ(endless["RecordTier"], 0) << "the record is written by the unlock reveal";
    ASSERT_GE(endless["activePieces"].size(), 9u);
    double lastX = -1e9;
    for (const auto& piece : endless["activePieces"]) {
        EXPECT_TRUE(piece["name"].get<std::string>().starts_with("endless_Streets_T")) << piece;
        EXPECT_GT(piece["x"].get<double>(), lastX) << "a row to the right";
        lastX = piece["x"].get<double>();
    }
    // The tier record of the run stands for the last piece-tier raise.
    ASSERT_EQ(endless["unlocksUnlockedThisRun"].size(), 1u) << endless.dump();
    EXPECT_EQ(endless["unlocksUnlockedThisRun"][0]["type"], 15);
    EXPECT_EQ(endless["unlocksUnlockedThisRun"][0]["text"], "3");
    EXPECT_TRUE(endless["unlockQueue"].empty()) << "the run has not ended";
    EXPECT_GT(doc["skater"]["position"][0].get<double>(), 3 * 360.0);
    // The stand-in pieces have no special-pickup spots: no letter, drink or crate.
    ASSERT_TRUE(doc.contains("rewards")) << doc.dump();
    EXPECT_EQ(doc["rewards"]["LetterIndex"], 0);
    EXPECT_EQ(doc["rewards"]["gotDrinkThisRun"], false);
    EXPECT_TRUE(doc["rewards"]["cratePickups"].empty());
    EXPECT_EQ(doc["rewards"]["bestCratePickup"], -1);
    // The gameplay song through its loops, the checkpoints and each tier crossed (the
    // stand-in pieces carry no surface or ambience).
    const auto& sounds = doc["sounds"];
    for (const char* clip :
         {"GameIntro", "GameLoopA", "GameLoopB", "GameLoopC", "checkpoint", "crossTierUp"})
        EXPECT_GE(sounds.value(clip, 0), 1) << clip << " in " << sounds.dump();
    // The run's three goals with their progress; those done are listed again by their text.
    ASSERT_TRUE(doc.contains("goals")) << doc.dump();
    const auto& goals = doc["goals"];
    ASSERT_EQ(goals["active"].size(), 3u) << goals.dump();
    std::size_t done = 0;
    for (const auto& goal : goals["active"]) {
        EXPECT_FALSE(goal["description"].get<std::string>().empty()) << goal;
        EXPECT_LE(goal["currentTimes"].get<int>(), goal["times"].get<int>()) << goal;
        done += goal["completed"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(goals["completed"].size(), done);
}

TEST(EndlessRun, TheOptionNamesAStartLayerOrTakesTheStreets) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> layer;  // none: refused
        bool headless;
    };
    const Case cases[] = {
        {{"--endless"}, "STREETS", false},
        {{"--endless", "--headless"}, "STREETS", true},
        {{"--endless", "ROOFTOPS", "--headless"}, "ROOFTOPS", true},
        {{"--endless", "SUBWAYS"}, "SUBWAYS", false},
        {{"--endless", "MINES"}, std::nullopt, false},
        {{"--endless", "streets"}, std::nullopt, false},
        {{"--endless", "--test-piece", "Prefabs/Test/Park"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = zandrel::AppOptions::Parse(c.args, error);
        ASSERT_EQ(options.has_value(), c.layer.has_value()) << c.args.back() << ": " << error;
        if (!options) continue;
        EXPECT_EQ(options->endlessLayer, c.layer);
        EXPECT_EQ(options->headless, c.headless);
    }
}

}  // namespace
