// The build's layer check, run as the build runs it on a small source tree:
// an include upward fails unless listed, a listed include that went fails
// too, and the game's own tree passes with its list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

struct CheckRun {
    int code = -1;
    std::string output;  // the problem lines
};

// Runs the tool and keeps what it writes to standard error. The order of the redirections matters:
// standard error is first pointed at the pipe, then standard output is thrown away. The other way
// round, both would be lost. The code stays -1 if the pipe fails or the tool does not exit
// normally.
CheckRun CheckLayers(const std::string& root, const std::string& list) {
    const std::string command = std::string(ZANDREL_BINARY_DIR) + "/tools/checkLayers '" + root +
                                "' '" + list + "' 2>&1 >/dev/null";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Returns void because ASSERT_TRUE needs that. A failed write ends this helper and marks the test
// failed, but the calling test runs on.
void Write(const zandrel::testing::TempDir& dir, const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.File(path)).parent_path());
    ASSERT_TRUE(engine::files::WriteAll(dir.File(path), text));
}

TEST(LayerCheck, FailsOnEachWrongIncludeAndEachStaleEntry) {
    struct Case {
        const char* file;
        const char* include;
        const char* list;
        const char* problem;  // empty: the check passes
    };
    const Case cases[] = {
        {"world/level/CDoor.cpp", "ui/CMenuHud.h", "",
         "world/level/CDoor.cpp:2 -> ui/CMenuHud.h: rules may not include pages"},
        {"world/level/CDoor.cpp", "ui/CMenuHud.h", "world/level/CDoor.cpp -> ui/CMenuHud.h", ""},
        {"economy/CShop.cpp", "presentation/audio/CSound.h", "",
         "economy/CShop.cpp:2 -> presentation/audio/CSound.h: rules may not include presentation"},
        // The base of core/ is a rule; the game root beside it is not.
        {"core/CSave.cpp", "core/CGame.h", "",
         "core/CSave.cpp:2 -> core/CGame.h: rules may not include root"},
        {"core/CGame.cpp", "screens/CMenuMain.h", "", ""},
        {"core/DLoadingSteps.cpp", "ui/CMenuHud.h", "", ""},
        {"engine/World.cpp", "skater/CSkater.h", "",
         "engine/World.cpp:2 -> skater/CSkater.h: engine may not include rules"},
        {"screens/CMenuMain.cpp", "presentation/audio/CSound.h", "", ""},
        {"ui/CMenuHud.cpp", "app/App.h", "",
         "ui/CMenuHud.cpp:2 -> app/App.h: pages may not include root"},
        // The list stays true: an entry no include needs, or one that is no
        // include upward, fails as a wrong include does.
        {"world/level/CDoor.cpp", "world/level/CDoor.h", "world/level/CDoor.cpp -> ui/CMenuHud.h",
         "world/level/CDoor.cpp -> ui/CMenuHud.h: listed, but no such include remains"},
        {"ui/CMenuHud.cpp", "world/level/CDoor.h", "ui/CMenuHud.cpp -> world/level/CDoor.h",
         "ui/CMenuHud.cpp -> world/level/CDoor.h is not an upward include"},
        {"world/level/CDoor.cpp", "world/level/CDoor.h", "world/level/CDoor.cpp ui/CMenuHud.h",
         "expected \"file -> header\""},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a file from an earlier case cannot add a problem to
        // a later one.
        const zandrel::testing::TempDir dir;
        Write(dir, c.file,
              std::string("#pragma once\n#include \"") + c.include + "\"\n#include <vector>\n");
        // The list starts with a comment line, and an empty entry leaves a blank one; the checker
        // must accept both, or the cases that expect a pass would fail.
        Write(dir, "Upward.txt", std::string("# upward\n") + c.list + "\n");
        const CheckRun run = CheckLayers(dir.path(), dir.File("Upward.txt"));
        const std::string what = std::string(c.file) + " -> " + c.include;
        // A pass means silence as well as code 0. A failure is matched by part of its text, which
        // leaves out the tool's own prefix.
        if (*c.problem == '\0') {
            EXPECT_EQ(run.code, 0) << what << "\n" << run.output;
            EXPECT_EQ(run.output, "") << what;
        } else {
            EXPECT_EQ(run.code, 1) << what;
            EXPECT_NE(run.output.find(c.problem), std::string::npos) << what << "\n" << run.output;
        }
    }
}

TEST(LayerCheck, ReportsEveryWrongIncludeOfATreeOnItsOwnLine) {
    const zandrel::testing::TempDir dir;
    // Of three includes only the second may be reported: the first stays in its own folder, and
    // the third goes upward but is on the list.
    Write(dir, "progression/CGoals.cpp",
          "#include \"progression/CGoals.h\"\n#include \"ui/CMenuHud.h\"\n"
          "#include \"screens/CMenuMain.h\"\n");
    // An include of the engine from a game folder points downward and needs no entry.
    Write(dir, "progression/CGoals.h", "#pragma once\n#include \"engine/Component.h\"\n");
    Write(dir, "tests/CGoalsTest.cpp", "#include \"ui/CMenuHud.h\"\n");  // not a game folder
    Write(dir, "Upward.txt", "progression/CGoals.cpp -> screens/CMenuMain.h\n");
    // The output is compared whole, prefix and newline included, so a line about the listed
    // include, the header or the tests folder would fail the test.
    const CheckRun run = CheckLayers(dir.path(), dir.File("Upward.txt"));
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.output,
              "checkLayers: progression/CGoals.cpp:2 -> ui/CMenuHud.h: rules may not include "
              "pages\n");
}

// Checks the real source tree against the list kept in it, so a new upward include or an entry
// that has gone stale fails here, with the tool's lines as the message.
TEST(LayerCheck, TheGameItselfFollowsItsLayers) {
    const std::string source = ZANDREL_SOURCE_DIR;
    const CheckRun run = CheckLayers(source, source + "/tools/layers/Upward.txt");
    EXPECT_EQ(run.code, 0) << run.output;
}

}  // namespace
