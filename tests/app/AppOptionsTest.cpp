#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/AppOptions.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::AppOptions;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

// nan, inf and numbers no run can reach would make a run that never stops.
TEST(AppOptions, SecondsTakeOnlyARealReachableNumber) {
    for (const char* bad :
         {"nan", "-nan", "inf", "-inf", "infinity", "1e308", "1e10", "-1", "", "5s", "0x10"}) {
        std::string error;
        EXPECT_FALSE(AppOptions::Parse({"--seconds", bad}, error)) << bad;
        EXPECT_EQ(error, "--seconds takes a number of seconds from 0 to 1000000000") << bad;
    }
    for (const auto& [text, seconds] :
         std::vector<std::pair<const char*, double>>{{"0", 0.0}, {"2.5", 2.5}, {"1e9", 1e9}}) {
        std::string error;
        const auto options = AppOptions::Parse({"--seconds", text}, error);
        ASSERT_TRUE(options) << text << ": " << error;
        EXPECT_EQ(options->seconds, seconds);
    }
}

// The bot plays by itself: a plan it knows, and nothing else driving the run.
TEST(AppOptions, TheBotTakesAPlanAndNoOtherDriver) {
    std::string error;
    EXPECT_EQ(AppOptions::Parse({"--bot"}, error)->bot, "tour");
    EXPECT_EQ(AppOptions::Parse({"--bot", "endless", "--headless"}, error)->bot, "endless");
    EXPECT_FALSE(AppOptions::Parse({"--bot", "career"}, error));
    EXPECT_EQ(error, "--bot takes tour or endless");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--bot", "--endless"},
                                                 {"--bot", "--script", "a.txt"},
                                                 {"--bot", "--test-piece", "Prefabs/Test/Park"},
                                                 {"--bot", "--career", "1", "0"}}) {
        EXPECT_FALSE(AppOptions::Parse(args, error)) << args[1];
    }
}

// The capture mixes by the simulated clock, so only a headless run has one;
// its file is optional.
TEST(AppOptions, TheSoundCaptureIsHeadlessWithAnOptionalFile) {
    std::string error;
    const auto bare = AppOptions::Parse({"--capture-audio", "--headless"}, error);
    ASSERT_TRUE(bare) << error;
    EXPECT_TRUE(bare->captureAudio);
    EXPECT_EQ(bare->capturePath, "");
    EXPECT_EQ(AppOptions::Parse({"--headless", "--capture-audio", "run.wav"}, error)->capturePath,
              "run.wav");
    EXPECT_FALSE(AppOptions::Parse({"--capture-audio", "run.wav"}, error));
    EXPECT_EQ(error, "--capture-audio mixes by the simulated clock; add --headless");
}

// The extra pictures are named after the last one's file, frame by frame.
TEST(AppOptions, AShotAtTakesAFrameAndNeedsTheScreenshot) {
    std::string error;
    const auto both =
        AppOptions::Parse({"--screenshot", "s.png", "--shot-at", "3", "--shot-at", "7"}, error);
    ASSERT_TRUE(both) << error;
    EXPECT_EQ(both->shotFrames, (std::vector<long long>{3, 7}));
    for (const char* bad : {"0", "-2", "x", ""}) {
        EXPECT_FALSE(AppOptions::Parse({"--screenshot", "s.png", "--shot-at", bad}, error)) << bad;
        EXPECT_EQ(error, "--shot-at takes a frame number from 1") << bad;
    }
    EXPECT_FALSE(AppOptions::Parse({"--shot-at", "3"}, error));
    EXPECT_EQ(error, "--shot-at names its pictures after --screenshot FILE; add it");
}

int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AppRun, ABadNumberExitsWithTwoAndAnUnwritableReportFailsTheRun) {
    EXPECT_EQ(ExitCode(RunGame("--headless --seconds nan")), 2);
    TempDir data;
    const std::string run = " --headless --frames 2 --data-dir " + data.path();
    EXPECT_EQ(ExitCode(RunGame(run + " --report " + data.File("no/such/folder/r.json"))), 1);
    EXPECT_EQ(ExitCode(RunGame(run + " --report " + data.path())), 1) << "a folder";
    EXPECT_EQ(ExitCode(RunGame(run + " --report " + data.File("r.json"))), 0);
    EXPECT_TRUE(engine::files::Exists(data.File("r.json")));
    // A capture file that cannot be made fails the run before it starts.
    EXPECT_EQ(ExitCode(RunGame(run + " --capture-audio " + data.path())), 1) << "a folder";
}

// A report replaces a file of its own or makes a new one, never a pipe, a
// device or a link: the run fails at once, saying why, and leaves it there.
TEST(AppRun, AReportIsWrittenOnlyOverARegularFile) {
    TempDir data;
    const std::string pipe = data.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_TRUE(engine::files::WriteAll(data.File("target"), "kept"));
    std::filesystem::create_symlink(data.File("target"), data.File("link"));
    const std::string run = " --headless --frames 2 --data-dir " + data.File("d");
    const std::string err = data.File("err.txt");
    for (const auto& [path, why] : {std::pair{pipe, "it is a pipe, not a file"},
                                    {data.File("link"), "it is a symbolic link"},
                                    {std::string("/dev/null"), "it is a device, not a file"}}) {
        SCOPED_TRACE(path);
        const std::string command = std::string(ZANDREL_BINARY_DIR) + "/app/zandrel" + run +
                                    " --report " + path + " 2>" + err;
        EXPECT_EQ(ExitCode(std::system(command.c_str())), 1);
        EXPECT_NE(engine::files::ReadAll(err).value_or("").find(why), std::string::npos)
            << engine::files::ReadAll(err).value_or("");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(data.File("link")));
    EXPECT_EQ(engine::files::ReadAll(data.File("target")).value(), "kept");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
