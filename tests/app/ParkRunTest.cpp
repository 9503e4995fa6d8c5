// Runs of the game program on the test park through --test-piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

// A data folder with the player's consent, as after the first launch.
void Consent(const TempDir& data) {
    ASSERT_TRUE(
        engine::files::WriteAll(data.File("prefs.json"), R"({"AgreedPrivacy": {"int": 1}})"));
}

TEST(TemplateRun, StartsARunOnTheTemplateAndReportsTheSkater) {
    TempDir data;
    Consent(data);
    // A new save first, then the run rolls along the start deck.
    const std::string script = data.File("roll.txt");
    ASSERT_TRUE(engine::files::WriteAll(script, "1.0 press CreateNewSave\n"));
    const std::string report = data.File("r.json");
    ASSERT_EQ(RunGame("--headless --seconds 8 --test-piece Prefabs/Test/Park --script " + script +
                      " --report " + report + " --data-dir " + data.path()),
              0);
    const auto doc = ReadReport(report);
    ASSERT_TRUE(doc.contains("skater"));
    EXPECT_EQ(doc["skater"]["state"], 7) << "rolling";
    EXPECT_GT(doc["skater"]["position"][0].get<double>(), 1.0) << "along the start deck";
    EXPECT_NEAR(doc["skater"]["position"][1].get<double>(), 0.0, 1e-3);
    EXPECT_GT(doc["skater"]["speed"].get<double>(), 0.0);
}

// The report of a headless run of `seconds` on the test park playing the
// script of that name from tests/app/scripts.
nlohmann::json ScriptedRun(const std::string& script, int seconds) {
    TempDir data;
    Consent(data);
    const std::string report = data.File("r.json");
    const int code = RunGame("--headless --seconds " + std::to_string(seconds) +
                             " --test-piece Prefabs/Test/Park --script " +
                             std::string(ZANDREL_SOURCE_DIR) + "/tests/app/scripts/" + script +
                             " --report " + report + " --data-dir " + data.path());
    EXPECT_EQ(code, 0);
    return code == 0 ? ReadReport(report) : nlohmann::json::object();
}

// The scripted headless run on the test park: taps, keys and a swipe do an
// ollie with a kickflip into a grind and a manual, and the landing banks it.
TEST(ComboRun, AScriptedRunBanksAKickflipGrindAndManual) {
    const auto doc = ScriptedRun("combo.txt", 13);
    ASSERT_TRUE(doc.contains("combos"));
    ASSERT_EQ(doc["combos"].size(), 1u) << doc.dump();
    const auto& combo = doc["combos"][0];
    const auto tricks = combo["tricks"].get<std::vector<std::string>>();
    for (const std::string trick : {"KickFlip", "FS 50-50", "Manual"}) {
        EXPECT_NE(std::find(tricks.begin(), tricks.end(), trick), tricks.end())
            << trick << " in " << combo.dump();
    }
    EXPECT_EQ(tricks.size(), 3u);
    EXPECT_GT(combo["points"].get<int>(), 0);
    EXPECT_EQ(doc["score"], combo["points"]) << "the banked combo is the run's score";
    EXPECT_EQ(doc["skater"]["state"], 7) << "rolling on after the landing";
}

// Laps of the test park with its level data: the run crosses the
// checkpoint, clears a named gap, breaks a prop and wears a ramp out.
TEST(LevelRun, AScriptedRunCrossesACheckpointClearsAGapBreaksAPropAndWearsOutARamp) {
    const auto doc = ScriptedRun("park.txt", 50);
    ASSERT_TRUE(doc.contains("level")) << doc.dump();
    const auto& level = doc["level"];
    EXPECT_EQ(level["respawnPoint"], "Checkpoint") << level.dump();
    ASSERT_TRUE(level["gaps"].contains("PAD DROP")) << level.dump();
    EXPECT_GE(level["gaps"]["PAD DROP"].get<int>(), 1);
    const auto broken = level["brokenProps"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(broken.begin(), broken.end(), "Bin"), broken.end()) << level.dump();
    EXPECT_EQ(level["rampUsesLeft"]["BreakableRamp"], 0) << level.dump();
    // The broken ramp scored its interaction in a banked combo.
    bool thrashed = false;
    for (const auto& combo : doc["combos"]) {
        for (const auto& trick : combo["tricks"])
            thrashed =
                thrashed || trick.get<std::string>().find("RAMP THRASHED!") != std::string::npos;
    }
    EXPECT_TRUE(thrashed) << doc["combos"].dump();
    // What it sounded like (a slot of variants by its name's start): the run's song from its
    // intro, the surface, the landings, the checkpoint, the gap and the ramp. A new save goes
    // straight into its first run, so the front end's song never starts.
    const auto& sounds = doc["sounds"];
    for (const std::string slot : {"GameIntro", "GameLoopA", "rollSidewalkLoop", "land",
                                   "checkpoint", "runstartSound", "rampBreak", "clearGap"}) {
        int played = 0;
        for (const auto& [clip, count] : sounds.items())
            played += clip.starts_with(slot) ? count.get<int>() : 0;
        EXPECT_GE(played, 1) << slot << " in " << sounds.dump();
    }
}

}  // namespace
