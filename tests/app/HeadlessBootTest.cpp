/*
 * Launches the built game headless as a process of its own on a temporary data folder, then judges
 * the run by the JSON report it wrote. A script of timed button presses plays the part of the
 * player. The exit code is asserted before the report is read, since ReadReport turns a missing
 * file into an empty object. The last test also decodes the save file in-process between two
 * launches on one folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "core/CSaveFile.h"
#include "core/CSaveManager.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::RunGame;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

TEST(HeadlessBoot, ReachesTheFrontEndAndReportsTheLoadingSteps) {
    TempDir data;
    // Consent has to be on disk before the launch: with it, the script can go straight to
    // CreateNewSave without the privacy presses.
    ASSERT_TRUE(
        engine::files::WriteAll(data.File("prefs.json"), R"({"AgreedPrivacy": {"int": 1}})"));
    const std::string script = data.File("new.txt");
    ASSERT_TRUE(engine::files::WriteAll(script, "1.0 press CreateNewSave\n"));
    const std::string report = data.File("r.json");
    ASSERT_EQ(RunGame("--headless --seconds 20 --script " + script + " --report " + report +
                      " --data-dir " + data.path()),
              0);
    const auto doc = zandrel::testing::ReadReport(report);
    EXPECT_EQ(doc["gameState"], "GAME_PLAY") << "a new save rides its first training run";
    EXPECT_EQ(doc["launch"], "started");
    ASSERT_EQ(doc["loading"].size(), 37u);
    EXPECT_EQ(doc["loading"][0]["text"], "Initializing:\n\tSAVE");
    EXPECT_EQ(doc["loading"][36]["text"], "Loading:\n\tFINISHED");
    // Starts at 1 because each step is compared with the one before. 37 steps give 36 gaps: the
    // first 35 must be at least 0.1, the last, into FINISHED, at least 1.0.
    for (std::size_t i = 1; i < 37; ++i) {
        const double gap =
            doc["loading"][i]["time"].get<double>() - doc["loading"][i - 1]["time"].get<double>();
        EXPECT_GE(gap, i == 36 ? 1.0 : 0.1) << i;
    }
    EXPECT_TRUE(doc.contains("DataState"));
}

TEST(HeadlessBoot, WithoutConsentItWaitsAtThePrivacyPopupUntilAScriptAgrees) {
    TempDir data;
    const std::string script = data.File("agree.txt");
    ASSERT_TRUE(engine::files::WriteAll(
        script, "0.5 press PrivacyToggle\n0.6 press PrivacyContinue\n1.5 press CreateNewSave\n"));
    const std::string report = data.File("r.json");
    ASSERT_EQ(RunGame("--headless --seconds 10 --script " + script + " --report " + report +
                      " --data-dir " + data.path()),
              0);
    const auto doc = zandrel::testing::ReadReport(report);
    EXPECT_EQ(doc["gameState"], "GAME_PLAY") << "a new save rides its first training run";
    // PrivacyContinue is pressed at 0.6, so an earlier first step would mean loading began without
    // consent.
    EXPECT_GE(doc["loading"][0]["time"].get<double>(), 0.6);

    // A fresh folder, so nothing the first run left behind can answer the popup; with no script,
    // nobody agrees.
    TempDir idle;
    const std::string idleReport = idle.File("r.json");
    ASSERT_EQ(
        RunGame("--headless --seconds 3 --report " + idleReport + " --data-dir " + idle.path()), 0);
    const auto waiting = zandrel::testing::ReadReport(idleReport);
    EXPECT_EQ(waiting["launch"], "privacy popup");
    EXPECT_FALSE(waiting.contains("loading"));
}

// A first launch on an empty folder: the script agrees at the privacy popup,
// then answers the cloud popup with create-new; the next launch loads that file.
TEST(HeadlessBoot, ANewPlayerLeavesASaveFileThatTheNextLaunchLoads) {
    TempDir data;
    const std::string script = data.File("new.txt");
    ASSERT_TRUE(engine::files::WriteAll(
        script, "0.5 press PrivacyToggle\n0.6 press PrivacyContinue\n1.5 press CreateNewSave\n"));
    const std::string report = data.File("r.json");
    // Both launches share the folder, which carries the save over, and the report path, so the
    // first report is read before the second launch.
    const std::string run = " --report " + report + " --data-dir " + data.path();
    ASSERT_EQ(RunGame("--headless --seconds 10 --script " + script + run), 0);
    const auto first = zandrel::testing::ReadReport(report);
    EXPECT_EQ(first["gameState"], "GAME_PLAY") << "a new save rides its first training run";
    EXPECT_EQ(first.value("DataState", ""), "NEW_SAVEFILE");
    EXPECT_EQ(first.value("cloudPopup", ""), "Zandrel 2 backs up your Game Save to the Cloud");
    EXPECT_GE(first["loading"][1]["time"].get<double>(), 1.5) << "the chain waited at the popup";

    // Declared outside the block so the decoded save outlives the reader world, which is gone
    // before the game starts again on this folder.
    std::unique_ptr<zandrel::CSave> saved;
    {
        TestWorld reader(TestWorld::Setup{.dataDir = data.path()});
        const std::string key =
            reader->settings().GetString(zandrel::CSaveManager::kSaveKeySetting);
        const zandrel::CSaveFile file(data.File(zandrel::CSaveManager::kSaveFileName), key);
        const auto text = engine::files::ReadAll(file.path());
        ASSERT_TRUE(text);
        std::string error;
        saved = file.Decode(*text, reader->device().Now(), &error);
        ASSERT_NE(saved, nullptr) << error;
    }
    EXPECT_EQ(saved->BootTimes, 1);

    // No script this time: consent and save must both come from the folder for loading to finish.
    ASSERT_EQ(RunGame("--headless --seconds 10" + run), 0);
    const auto second = zandrel::testing::ReadReport(report);
    EXPECT_NE(second["gameState"], "GAME_LOAD") << "loaded";
    EXPECT_EQ(second.value("DataState", ""), "IN_SAVEFILE");
    EXPECT_FALSE(second.contains("cloudPopup"));
}

}  // namespace
