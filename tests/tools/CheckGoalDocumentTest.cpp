// The build's check of the endless goals document: the shipped document
// passes, and each kind of fault fails it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

// Gives the tool's exit code, or -1 when it did not exit normally. A tool the shell cannot find
// gives 127, so it passes for neither the 0 nor the 1 the test expects.
int Check(const std::string& path) {
    const std::string command =
        std::string(ZANDREL_BINARY_DIR) + "/tools/checkGoalDocument '" + path + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CheckGoalDocument, FailsOnAnyGoalTheGameWouldHaveToSkip) {
    EXPECT_EQ(Check(std::string(ZANDREL_SOURCE_DIR) + "/assets/Data/Endless.xml"), 0);
    const zandrel::testing::TempDir dir;
    // One fault each: a misspelt goal type, a misspelt trick type, no type, a pool without max,
    // and a count that is no number.
    const std::string bodies[] = {
        R"(<pool min="0" max="100"><goal type="trickz"/></pool>)",
        R"(<pool min="0" max="100"><goal type="trick" trick_type="grindz"/></pool>)",
        R"(<pool min="0" max="100"><goal trick="KickFlip"/></pool>)",
        R"(<pool min="0"><goal type="bail"/></pool>)",
        R"(<pool min="0" max="100"><goal type="bail" times_min="1" times_max="lots"/></pool>)",
    };
    for (const std::string& body : bodies) {
        const std::string path = dir.File("Endless.xml");
        ASSERT_TRUE(
            engine::files::WriteAll(path, "<endless><goals>" + body + "</goals></endless>"));
        EXPECT_EQ(Check(path), 1) << body;
    }
    // Nothing wrote this file: a document that cannot be read must fail like a faulty one.
    EXPECT_EQ(Check(dir.File("missing.xml")), 1);
}

}  // namespace
