// The content checks as CI runs them, on a table with one broken row: the
// generator writes it, and both the linter and the ride check fail on it
// with a line that names the piece and what is wrong.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TempDir;

const std::string kTable = std::string(ZANDREL_SOURCE_DIR) + "/assets/Endless/Pieces.txt";
const std::string kTools = std::string(ZANDREL_BINARY_DIR) + "/tools/";
const std::string kPiece = "endless_Streets_T1_100";
// The rail moved past where the line grinds it.
const std::string kGoodRail = "rail@54:12";
// The line grinds from x 49.5 to 66, so a rail at 80 lies wholly beyond it.
const std::string kBrokenRail = "rail@80:12";

struct Output {
    std::string text;
    int exitCode = -1;
};

// Collects standard output only. The exit code stays -1 when the pipe cannot be opened or the tool
// is ended by a signal, so neither can be taken for a real result.
Output RunTool(const std::string& command) {
    Output out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    char buffer[1024];
    // A line longer than the buffer arrives in pieces, which appending joins again.
    while (std::fgets(buffer, sizeof buffer, pipe))
        out.text += buffer;
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class BrokenRow : public ::testing::Test {
protected:
    void SetUp() override {
        auto text = engine::files::ReadAll(kTable);
        ASSERT_TRUE(text);
        // The newline and the space pin the match to a row that starts with the whole name; a
        // longer name with the same beginning, or a mention inside another row, is passed over.
        const std::size_t row = text->find("\n" + kPiece + " ");
        ASSERT_NE(row, std::string::npos);
        // Searching from the row on leaves the same rail text in earlier rows alone.
        const std::size_t rail = text->find(kGoodRail, row);
        ASSERT_NE(rail, std::string::npos);
        text->replace(rail, kGoodRail.size(), kBrokenRail);
        table = dir.File("Pieces.txt");
        ASSERT_TRUE(engine::files::WriteAll(table, *text));
        assets = dir.File("assets");
        ASSERT_EQ(RunTool(kTools + "generateContent " + assets + " " + table).exitCode, 0)
            << "the generator takes the row: only riding it shows the fault";
    }

    // gtest makes a new fixture for each test, so each one generates into its own folder.
    TempDir dir;
    std::string table, assets;
};

TEST_F(BrokenRow, TheLinterNamesTheGrindWithoutARail) {
    const Output out = RunTool(kTools + "lintContent --table " + table + " --assets " + assets);
    EXPECT_EQ(out.exitCode, 1);
    // The whole output is compared, so a complaint about any other row fails this too.
    EXPECT_EQ(out.text,
              kPiece + ": line step grind:S@49.5-66 finds no rail between x 49.5 and 66\n");
}

TEST_F(BrokenRow, TheRideCheckFailsItAtEverySpeed) {
    const Output out = RunTool(kTools + "rideCheck --table " + table + " --assets " + assets +
                               " --piece " + kPiece + " --jobs 3");
    EXPECT_EQ(out.exitCode, 1);
    // Each speed must have its own line; the x where the ride failed is left open.
    for (const char* speed : {"0", "1", "2"}) {
        const std::string start = kPiece + " speed " + speed + " x ";
        EXPECT_NE(out.text.find(start), std::string::npos) << out.text;
    }
    EXPECT_NE(out.text.find(": grind:S@49.5-66: no grind between x 49.5 and 66"), std::string::npos)
        << out.text;
}

}  // namespace
