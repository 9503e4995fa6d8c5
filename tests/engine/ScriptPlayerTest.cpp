/*
 * Turns text scripts of timed input into ScriptPlayer events and checks which lines are accepted,
 * what is logged for the rest and how events reach a world's input. FromText parses the text, its
 * second argument being the name that log messages put before the line number. The player is then
 * moved into a world as a system, and running the world plays each event at its time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ScriptPlayer.h"
#include "engine/input/InputMapping.h"
#include "support/TestWorld.h"

namespace {

using engine::ScriptPlayer;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

// The input map binds Grab to "Left Shift": a quoted name is one argument.
TEST(ScriptPlayer, QuotedKeyNamesScriptTheGrab) {
    TestWorld w;
    engine::LogCapture logs;
    ScriptPlayer script = ScriptPlayer::FromText(
        "0.10 key down \"Left Shift\"   # hold Grab\n0.50 key up \"Left Shift\"\n", "grab.txt");
    EXPECT_EQ(script.eventCount(), 2u);
    // The capture was opened before the parse, so an empty log shows that neither the quotes nor
    // the trailing # comments drew a complaint.
    EXPECT_TRUE(logs.Lines().empty());
    w->AddSystem<ScriptPlayer>(std::move(script));
    engine::InputPlayer& player = *w->GetSystem<engine::InputMapping>()->GetPlayer(0);
    // 0.3 falls between the press at 0.10 and the release at 0.50; the later 0.4 brings the total
    // to 0.7, past the release.
    w.RunFor(0.3);
    EXPECT_TRUE(w->GetSystem<engine::Input>()->GetKey("Left Shift"));
    EXPECT_TRUE(player.GetButton("Grab"));
    w.RunFor(0.4);
    EXPECT_FALSE(player.GetButton("Grab"));
}

TEST(ScriptPlayer, LinesWithoutARealTimeOrWithAnOpenQuoteAreSkipped) {
    struct Row {
        const char* line;
        const char* log;
    };
    // 1e39 is finite as a double but beyond a float's range of about 3.4e38, and is refused like
    // inf. Without quotes, Left and Shift count as two arguments.
    const std::vector<Row> rows = {
        {"nan key press Space", "s.txt:1: a line starts with its time in seconds"},
        {"-nan quit", "s.txt:1: a line starts with its time in seconds"},
        {"inf quit", "s.txt:1: a line starts with its time in seconds"},
        {"1e39 quit", "s.txt:1: a line starts with its time in seconds"},
        {"0.5 key down \"Left Shift", "s.txt:1: a quoted name is not closed"},
        {"0.5 key down Left Shift", "s.txt:1: 'key' is unknown or has the wrong number"},
    };
    for (const Row& row : rows) {
        // A new capture for each row, since several rows expect the same message and an earlier
        // one could otherwise satisfy the check.
        engine::LogCapture logs;
        EXPECT_EQ(ScriptPlayer::FromText(row.line, "s.txt").eventCount(), 0u) << row.line;
        EXPECT_TRUE(logs.Contains(row.log)) << row.line;
    }
}

// A line at time nan used to sort anywhere and then never come due, holding
// back every line after it.
TEST(ScriptPlayer, ANanLineHoldsNothingBack) {
    TestWorld w;
    w->AddSystem<ScriptPlayer>(
        ScriptPlayer::FromText("nan key down Space\n0.0 tap nan 5\n0.2 quit\n", "s.txt"));
    engine::LogCapture logs;
    w.RunFor(0.5);
    EXPECT_TRUE(w->quitRequested());
    EXPECT_TRUE(logs.Contains("s.txt:2: 'nan' is not a number"));
}

TEST(ScriptPlayer, AScriptThatIsNoFileIsNotRead) {
    TempDir dir;
    engine::LogCapture logs;
    EXPECT_FALSE(ScriptPlayer::Load(dir.path()).has_value()) << "a folder";
    EXPECT_TRUE(logs.Contains("(it is a folder, not a file)"));
    EXPECT_FALSE(ScriptPlayer::Load(dir.File("none.txt")).has_value());
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: "));
}

}  // namespace
