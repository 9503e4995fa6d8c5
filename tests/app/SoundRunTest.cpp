// A scripted run's sound rendered through the game's own mixer headless: a
// new player's first training run ended from the pause sheet, the reveal,
// the main menu and two crates opened (tests/app/scripts/crate.txt), mixed
// by the simulated clock into the report's figures and a WAVE file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "GameProcess.h"
#include "engine/audio/AudioClip.h"

namespace {

using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

// The pages of the start-up chain, before the menus: no Part plays anything there.
const std::set<std::string> kStartUp = {"LAUNCH", "LOADING"};

TEST(SoundRun, TheCrateScriptSoundsWithoutOverloadFoldOrSilenceWhileMusicPlays) {
    TempDir data;
    ASSERT_TRUE(
        engine::files::WriteAll(data.File("prefs.json"), R"({"AgreedPrivacy": {"int": 1}})"));
    ASSERT_EQ(RunGame("--headless --seconds 30 --script " + std::string(ZANDREL_SOURCE_DIR) +
                      "/tests/app/scripts/crate.txt --data-dir " + data.path() + " --report " +
                      data.File("r.json") + " --capture-audio " + data.File("run.wav")),
              0);
    const auto report = ReadReport(data.File("r.json"));
    zandrel::testing::ExpectEveryPressTaken(data);
    ASSERT_TRUE(report.contains("audio")) << report.dump(1);
    const auto& audio = report["audio"];
    EXPECT_NEAR(audio["seconds"].get<double>(), 21.5, 0.05) << "the script quits at 21.5 s";

    // No sample past full scale, none folded back, the peaks under -1 dBFS.
    EXPECT_EQ(audio["overFullScale"], 0);
    EXPECT_EQ(audio["folds"], 0) << audio["foldsAt"].dump();
    EXPECT_LE(audio["peakDb"].get<double>(), -1.0 + 0.01);
    // A phone game's loudness, no moment far over it.
    const double lufs = audio["integratedLufs"];
    EXPECT_GT(lufs, -20.0);
    EXPECT_LT(lufs, -13.0);
    EXPECT_LE(audio["momentaryMaxLufs"].get<double>() - lufs, 7.0) << audio["loudest"].dump(1);

    // Silence only where nothing is meant to play: never a second of it while
    // music should be heard, and no long stretch past the start-up chain.
    EXPECT_LE(audio["longestSilenceWithMusic"].get<double>(), 1.0) << audio["silences"].dump(1);
    for (const auto& s : audio["silences"]) {
        if (s["length"].get<double>() > 1.0) {
            EXPECT_TRUE(kStartUp.contains(s["page"].get<std::string>())) << s.dump();
        }
    }
    std::set<std::string> pages;
    for (const auto& p : audio["pages"])
        pages.insert(p["page"].get<std::string>());
    for (const char* page : {"HUD", "FRONTEND_MAIN", "FRONTEND_CRATES/REVEAL"})
        EXPECT_TRUE(pages.contains(page)) << page << " never opened: " << audio["pages"].dump();

    // The file holds the same sound: stereo float frames at the mixer's rate.
    const auto bytes = engine::files::ReadAll(data.File("run.wav"), engine::files::FileKind::Media);
    ASSERT_TRUE(bytes);
    const auto clip = engine::AudioClip::FromWav(*bytes, "run", "run.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), audio["sampleRate"].get<int>());
    EXPECT_NEAR(clip->length(), audio["seconds"].get<double>(), 0.01);
    float peak = 0.0f;
    for (const float s : clip->data())
        peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(20.0 * std::log10(peak), audio["peakDb"].get<double>(), 0.01);
}

}  // namespace
