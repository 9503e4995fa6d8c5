// People and birds on the build's own endless pieces: a headless run reports
// how many the skater stoked and startled, and --dev is an option.
#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"
#include "app/AppOptions.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

TEST(AmbientRun, AHeadlessEndlessRunCountsThePeopleStokedAndTheBirdsStartled) {
    struct Case {
        const char* layer;
        const char* counter;  // the one this layer's dressing raises
    };
    // Each layer is ridden in its own run and must raise its own counter above zero; the other
    // counter may stay at zero.
    for (const Case c : {Case{"SUBWAYS", "PEDESTRIANSSTOKED"}, Case{"ROOFTOPS", "BIRDSSTARTLED"}}) {
        // Made inside the loop, so the second ride does not share the first one's script, report
        // or data directory.
        TempDir data;
        const std::string script = data.File("ride.txt");
        // The presses are timed in order: the toggle at 0.5, continue at 0.6, then the new save at
        // 1.5.
        ASSERT_TRUE(engine::files::WriteAll(
            script,
            "0.5 press PrivacyToggle\n0.6 press PrivacyContinue\n1.5 press CreateNewSave\n"));
        const std::string report = data.File("r.json");
        // A failed run ends the test here, before its report is read.
        ASSERT_EQ(
            RunGame(std::string("--headless --endless ") + c.layer + " --seconds 120 --script " +
                    script + " --report " + report + " --data-dir " + data.path()),
            0);
        const auto doc = ReadReport(report);
        // The checks below index into this object, so its absence must stop the test.
        ASSERT_TRUE(doc.contains("endless")) << doc.dump();
        EXPECT_GT(doc["endless"][c.counter].get<int>(), 0)
            << c.layer << ": " << doc["endless"].dump();
        // Both keys must be present whichever layer was ridden.
        EXPECT_TRUE(doc["endless"].contains("PEDESTRIANSSTOKED"));
        EXPECT_TRUE(doc["endless"].contains("BIRDSSTARTLED"));
    }
}

TEST(AmbientRun, DevIsTheDeveloperConfiguration) {
    std::string error;
    const auto plain = zandrel::AppOptions::Parse({"--headless"}, error);
    const auto dev = zandrel::AppOptions::Parse({"--dev", "--headless"}, error);
    // Both results are checked before they are dereferenced below.
    ASSERT_TRUE(plain && dev) << error;
    EXPECT_FALSE(plain->developer);
    EXPECT_TRUE(dev->developer);
}

}  // namespace
