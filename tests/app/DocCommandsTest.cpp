// The commands of the README and of docs/ run as written: every shell block
// that runs the game is played in a folder laid out like the repository,
// each game run on a fresh data folder, and every tool the pages name is
// one the build makes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "XServer.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using zandrel::testing::TempDir;
using zandrel::testing::XServer;

// README.md and every page under docs/, by the name a test takes.
std::vector<std::string> DocPages() {
    std::vector<std::string> pages = {"README"};
    for (const auto& entry : fs::directory_iterator(fs::path(ZANDREL_SOURCE_DIR) / "docs")) {
        if (entry.path().extension() == ".md") pages.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, so the pages are sorted for a stable test order; README
    // stays first because the sort starts after it.
    std::sort(pages.begin() + 1, pages.end());
    return pages;
}

std::string PageText(const std::string& page) {
    const fs::path path = page == "README" ? fs::path(ZANDREL_SOURCE_DIR) / "README.md"
                                           : fs::path(ZANDREL_SOURCE_DIR) / "docs" / (page + ".md");
    // An unreadable page comes back as empty text, which the command test rejects before it looks
    // for blocks.
    return engine::files::ReadAll(path.string()).value_or("");
}

// The text of each ```sh block of a page.
std::vector<std::string> ShellBlocks(const std::string& text) {
    std::vector<std::string> blocks;
    std::istringstream in(text);
    std::string line;
    std::string block;
    bool inside = false;
    while (std::getline(in, line)) {
        // The fence must be the whole line, so an indented one or one with more after "sh" opens
        // no block. A block never closed is dropped, since only the closing fence stores it.
        if (!inside && line == "```sh") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            blocks.push_back(block);
        } else if (inside) {
            block += line + "\n";
        }
    }
    return blocks;
}

const std::regex kGameCommand(R"(build/[a-z]+/app/zandrel)");

bool RunsTheGame(const std::string& block) {
    return std::regex_search(block, kGameCommand);
}

bool NeedsAWindow(const std::string& block) {
    std::istringstream in(block);
    std::string line;
    while (std::getline(in, line)) {
        // Judged line by line: one game line without --headless is enough, even when that option
        // follows on a continuation line.
        if (std::regex_search(line, kGameCommand) && line.find("--headless") == std::string::npos)
            return true;
    }
    return false;
}

// A folder like the repository's, whose build/<preset>/app/zandrel starts
// the tested build's game on a new data folder each time.
void LayOut(const TempDir& work) {
    // Returns void because the ASSERT macros leave the function with a bare return.
    const fs::path root = work.path();
    fs::create_directory_symlink(fs::path(ZANDREL_SOURCE_DIR) / "assets", root / "assets");
    fs::create_directory_symlink(fs::path(ZANDREL_SOURCE_DIR) / "tests", root / "tests");
    for (const char* preset : {"dev", "release"}) {
        const fs::path build = root / "build" / preset;
        fs::create_directories(build / "app");
        fs::create_directory_symlink(fs::path(ZANDREL_BINARY_DIR) / "tools", build / "tools");
        const std::string game = (build / "app" / "zandrel").string();
        // The wrapper makes its data folder in the current directory at each start, so two game
        // runs in one block share no save. Through exec the game's exit status becomes the
        // wrapper's, and stderr is appended to one file that the test prints on failure.
        ASSERT_TRUE(engine::files::WriteAll(game,
                                            "#!/bin/sh\ndata=$(mktemp -d \"$PWD/data.XXXXXX\")\n"
                                            "ZANDREL_DATA_DIR=\"$data\" exec " ZANDREL_BINARY_DIR
                                            "/app/zandrel \"$@\" 2>>\"$PWD/stderr.txt\"\n"));
        // The documented commands start this script by its path, which needs the execute bit.
        ASSERT_EQ(chmod(game.c_str(), 0755), 0);
    }
}

// xvfb-run stands for the test's own X server: its options are dropped.
constexpr const char* kPrologue =
    "set -e\n"
    "xvfb-run() { while [ $# -gt 0 ]; do case \"$1\" in -s|-n|-e|-f|-p|-w) shift 2 ;; -*) "
    "shift ;; *) break ;; esac; done; \"$@\"; }\n"
    "export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0\n";

// Every log under `root` whose script pressed a button it did not find.
std::vector<std::string> LogsWithMissedPresses(const fs::path& root) {
    std::vector<std::string> missed;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The iterator does not descend into linked directories by default, so the linked assets,
        // tests and tools stay out and the logs found come from the wrapper's data folders.
        if (entry.is_symlink() || entry.path().filename() != "zandrel.log") continue;
        const std::string log = engine::files::ReadAll(entry.path().string()).value_or("");
        if (log.find("to press") != std::string::npos ||
            log.find("not pressable") != std::string::npos)
            missed.push_back(log);
    }
    return missed;
}

class DocCommands : public ::testing::TestWithParam<std::string> {};

TEST_P(DocCommands, EveryGameCommandRunsAsWrittenOnAFreshDataFolder) {
    const std::string text = PageText(GetParam());
    ASSERT_FALSE(text.empty());
    // Started by the first block that needs a window and kept for the page's later ones; a page
    // with only headless runs starts none.
    std::unique_ptr<XServer> x;
    for (const std::string& block : ShellBlocks(text)) {
        if (!RunsTheGame(block)) continue;
        SCOPED_TRACE(block);
        // The (^|\n) lets the pattern match at the start of any line in the block, not just the
        // first.
        EXPECT_FALSE(std::regex_search(block, std::regex(R"((^|\n)(scripts/|cmake))")))
            << "a game run's block builds nothing";
        TempDir work;
        LayOut(work);
        // With set -e the first failing command ends the block with its status, so a later success
        // cannot hide it. The xvfb-run function drops leading options, two words for those listed
        // with a value and one for others: "xvfb-run -a -s X game" runs just "game".
        std::string prologue = kPrologue;
        if (NeedsAWindow(block)) {
            if (!x) x = std::make_unique<XServer>();
            ASSERT_FALSE(x->display().empty()) << "Xvfb did not start (scripts/deps installs it)";
            prologue += "export DISPLAY=" + x->display() + "\n";
        }
        // Prologue and block go into one script, so the shell options, the function and the
        // exports apply to the block's own lines.
        ASSERT_TRUE(engine::files::WriteAll(work.File("block.sh"), prologue + block));
        const std::string command = "cd " + work.path() + " && bash block.sh >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0)
            << engine::files::ReadAll(work.File("stderr.txt")).value_or("");
        // Missed presses are looked for in the logs as well, so a block that exits with 0 can
        // still fail here.
        for (const std::string& log : LogsWithMissedPresses(work.path()))
            ADD_FAILURE() << "a press found no button:\n" << log;
    }
}

TEST(DocTools, EveryToolThePagesNameIsBuilt) {
    const std::regex tool(R"(build/[a-z]+/tools/([A-Za-z]+))");
    std::set<std::string> named;
    for (const std::string& page : DocPages()) {
        const std::string text = PageText(page);
        // The iterator refers to both the text and the regex without copying them, so each is a
        // named variable that outlives the loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), tool);
             it != std::sregex_iterator(); ++it)
            named.insert((*it)[1]);
    }
    // Without this, a pattern that matched nothing would let the loop below pass without checking
    // a single tool.
    EXPECT_FALSE(named.empty());
    for (const std::string& name : named)
        EXPECT_TRUE(fs::is_regular_file(fs::path(ZANDREL_BINARY_DIR) / "tools" / name)) << name;
}

// The page name becomes part of the test name, where GoogleTest takes only letters, digits and
// underscores, so a page called "my-page.md" would be refused.
INSTANTIATE_TEST_SUITE_P(Pages, DocCommands, ::testing::ValuesIn(DocPages()),
                         [](const auto& info) { return info.param; });

}  // namespace
