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
    ASSERT_EQ(RunGame("--headless --seconds 6.6 --test-piece Prefabs/Test/Park --script " + script +
                      " --report " + report + " --data-dir " + data.path()),
              0);
    const auto doc = ReadReport(report);
    ASSERT_TRUE(doc.contains("skater"));
    EXPECT_EQ(doc["skater"]["state"], 7) << "rolling";
    EXPECT_GT(doc["skater"]["position"][0].get<double>(), 45.0) << "on from the practice node";
    EXPECT_GT(doc["skater"]["speed"].get<double>(), 0.0);
}

// A development run starts as a run from the menus does: placed at the
// practice node with the first tier's speed, and able to turn around.
TEST(TemplateRun, StartsThroughTheRunStartAndCanTurnAround) {
    // Each on a new player's data folder: rolling from about 6.1 s.
    auto run = [](const std::string& seconds, const std::string& events) {
        TempDir data;
        Consent(data);
        const std::string script = data.File("s.txt");
        EXPECT_TRUE(engine::files::WriteAll(script, "1.0 press CreateNewSave\n" + events));
        const std::string report = data.File("r.json");
        EXPECT_EQ(RunGame("--headless --seconds " + seconds +
                          " --test-piece Prefabs/Test/Park --script " + script + " --report " +
                          report + " --data-dir " + data.path()),
                  0);
        return ReadReport(report);
    };
    const auto early = run("6.3", "");
    ASSERT_TRUE(early.contains("skater")) << early.dump();
    EXPECT_NEAR(early["skater"]["position"][0].get<double>(), 47.0, 2.0)
        << "from the practice node at x 45";
    EXPECT_GT(early["skater"]["speed"].get<double>(), 0.2) << "at once at the tier's speed";
    // A turnaround at 6.6 s, clear of the start.
    const auto turned = run("8", "6.60 key down T\n6.65 key up T\n");
    ASSERT_TRUE(turned.contains("skater")) << turned.dump();
    EXPECT_LT(turned["skater"]["position"][0].get<double>(), 45.0) << "turned back west";
}

// The report of a headless run of `seconds` on the test park playing the
// script of that name from tests/app/scripts.
// A scripted run on a fresh data folder, as the docs' examples are run:
// the script agrees to the privacy policy and makes the new save itself.
nlohmann::json ScriptedRun(const std::string& script, double seconds) {
    TempDir data;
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
    const auto doc = ScriptedRun("combo.txt", 11.7);
    ASSERT_TRUE(doc.contains("combos"));
    ASSERT_EQ(doc["combos"].size(), 1u) << doc.dump();
    const auto& combo = doc["combos"][0];
    std::vector<std::string> tricks;
    for (const auto& trick : combo["tricks"])
        tricks.push_back(trick["name"]);
    for (const std::string trick : {"KickFlip", "FS 50-50", "Manual"}) {
        EXPECT_NE(std::find(tricks.begin(), tricks.end(), trick), tricks.end())
            << trick << " in " << combo.dump();
    }
    EXPECT_EQ(tricks.size(), 3u);
    EXPECT_GT(combo["points"].get<int>(), 0);
    // In the order performed, each with its points; base times multiplier banked.
    EXPECT_EQ(tricks, (std::vector<std::string>{"KickFlip", "FS 50-50", "Manual"}));
    int base = 0;
    for (const auto& trick : combo["tricks"]) {
        EXPECT_GT(trick["points"].get<int>(), 0) << trick.dump();
        base += trick["points"].get<int>();
    }
    EXPECT_EQ(combo["baseScore"], base);
    EXPECT_EQ(combo["multiplier"], 3);
    EXPECT_EQ(combo["points"], base * 3);
    EXPECT_EQ(doc["score"], combo["points"]) << "the banked combo is the run's score";
    EXPECT_EQ(doc["skater"]["state"], 7) << "rolling on after the landing";
}

// A bail in a headless run: the report names it and what it lost; the
// practice run continues by itself and rides on.
TEST(BailRun, AHeadlessRunBailsContinuesAndRidesOn) {
    const auto doc = ScriptedRun("bail.txt", 14);
    ASSERT_TRUE(doc.contains("bails")) << doc.dump();
    ASSERT_EQ(doc["bails"].size(), 1u) << doc["bails"].dump();
    const auto& bail = doc["bails"][0];
    EXPECT_EQ(bail["reason"], "BAIL_GRAB");
    EXPECT_EQ(bail["text"], "You Didn't Release Grab!");
    ASSERT_EQ(bail["lostTricks"].size(), 1u) << bail.dump();
    EXPECT_EQ(bail["lostTricks"][0]["name"], "Indy Grab");
    EXPECT_EQ(bail["lostPoints"], bail["lostTricks"][0]["points"]);
    EXPECT_EQ(doc["gameState"], "GAME_PLAY");
    EXPECT_EQ(doc["skater"]["state"], 7) << "rolling again";
    EXPECT_GT(doc["skater"]["position"][0].get<double>(), 60.0) << "on past the practice node";
}

// The back key pauses the run and, pressed again, resumes it.
TEST(PauseRun, TheBackKeyPausesAndResumesAHeadlessRun) {
    const auto paused = ScriptedRun("pause.txt", 8.9);
    ASSERT_TRUE(paused.contains("skater")) << paused.dump();
    EXPECT_EQ(paused["gameState"], "GAME_MENU");
    const double x = paused["skater"]["position"][0].get<double>();
    const auto resumed = ScriptedRun("pause.txt", 11);
    ASSERT_TRUE(resumed.contains("skater")) << resumed.dump();
    EXPECT_EQ(resumed["gameState"], "GAME_PLAY");
    EXPECT_EQ(resumed["skater"]["state"], 7);
    EXPECT_GT(resumed["skater"]["position"][0].get<double>(), x + 10.0) << "rolling on";
}

// Laps of the test park with its level data: the run crosses the
// checkpoint, clears a named gap, breaks a prop and wears a ramp out.
TEST(LevelRun, AScriptedRunCrossesACheckpointClearsAGapBreaksAPropAndWearsOutARamp) {
    // Just past the checkpoint westwards, it is the one to respawn at.
    const auto crossed = ScriptedRun("park.txt", 46);
    ASSERT_TRUE(crossed.contains("level")) << crossed.dump();
    EXPECT_EQ(crossed["level"]["respawnPoint"], "Checkpoint") << crossed["level"].dump();
    const auto doc = ScriptedRun("park.txt", 50);
    ASSERT_TRUE(doc.contains("level")) << doc.dump();
    const auto& level = doc["level"];
    ASSERT_TRUE(level["gaps"].contains("PAD DROP")) << level.dump();
    EXPECT_GE(level["gaps"]["PAD DROP"].get<int>(), 1);
    const auto broken = level["brokenProps"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(broken.begin(), broken.end(), "Bin"), broken.end()) << level.dump();
    EXPECT_EQ(level["rampUsesLeft"]["BreakableRamp"], 0) << level.dump();
    // The broken ramp scored its interaction in a banked combo.
    bool thrashed = false;
    for (const auto& combo : doc["combos"]) {
        for (const auto& trick : combo["tricks"])
            thrashed = thrashed || trick["name"] == "RAMP THRASHED!";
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
