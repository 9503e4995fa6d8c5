#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/CSaveFile.h"
#include "engine/Files.h"
#include "support/SaveFixtures.h"
#include "support/TestWorld.h"

namespace {

using zandrel::CSave;
using zandrel::CSaveFile;

constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
constexpr int kKills = 200;

constexpr int kVersions = 16;

// Saves forever, one version after the other, telling `done` of each save
// written; never returns. The texts are made beforehand so that the kills
// land in the writing, not the encoding.
[[noreturn]] void SaveInALoop(CSaveFile& file, const std::vector<std::string>& versions, int first,
                              int done) {
    for (int i = first;; ++i) {
        if (!file.Write(versions[static_cast<std::size_t>(i % kVersions)])) _exit(3);
        const char mark = 1;
        if (write(done, &mark, 1) != 1) _exit(4);
    }
}

// Waits for `count` saves of the child on `done`; false when one takes
// longer than a slow machine ever needs.
bool AwaitSaves(int done, int count) {
    for (int n = 0; n < count; ++n) {
        pollfd p{done, POLLIN, 0};
        char mark = 0;
        if (poll(&p, 1, 30000) != 1 || read(done, &mark, 1) != 1) return false;
    }
    return true;
}

// The record a file holds, or none when it does not decode to a whole one.
std::unique_ptr<CSave> Whole(const CSaveFile& file, const std::string& path,
                             const engine::DateTime& now) {
    const auto text = engine::files::ReadAll(path);
    if (!text) return nullptr;
    auto save = file.Decode(*text, now, nullptr);
    if (!save || save->Tricks.size() != 120 || save->Spots.size() != 39 ||
        save->Cas.size() != 200 || save->Gaps.size() != 100) {
        return nullptr;
    }
    return save;
}

// A process killed at any moment of a save leaves the file, or else its
// backup, holding a whole record.
TEST(SaveCrash, AKillAtAnyMomentOfASaveLeavesAWholeRecord) {
    zandrel::testing::TempDir dir;
    CSaveFile file(dir.File("ini.qkv"), kKey);
    const engine::DateTime now(2026, 3, 14, 20, 0, 0, 0, engine::DateTime::Kind::Local);
    CSave record = zandrel::testing::FilledSave(now);
    std::vector<std::string> versions;
    for (int v = 0; v < kVersions; ++v) {
        record.BootTimes = v;
        record.PreSave();
        versions.push_back(file.Encode(record).value());
    }
    ASSERT_TRUE(file.Write(versions[0]));

    // Each kill comes after a whole save or two, then at a random moment of
    // the saves after them, so it lands in a save however slow the machine.
    std::mt19937 random(20260314);
    std::uniform_int_distribution<int> savesFirst(1, 2);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int fromBackup = 0;
    std::set<int> versionsSeen;
    for (int kill = 0; kill < kKills; ++kill) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(done[0]);
            SaveInALoop(file, versions, kill, done[1]);
        }
        close(done[1]);
        const bool saved = AwaitSaves(done[0], savesFirst(random));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        close(done[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(saved) << "the saving child wrote no save in 30 s";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;

        auto whole = Whole(file, file.path(), now);
        if (!whole) {
            ++fromBackup;
            whole = Whole(file, file.backupPath(), now);
        }
        ASSERT_NE(whole, nullptr) << "kill " << kill << " left neither file whole";
        versionsSeen.insert(whole->BootTimes);
    }
    EXPECT_EQ(fromBackup, 0) << "the file itself is replaced in one step";
    EXPECT_GT(versionsSeen.size(), kVersions / 2u) << "the kills landed between many saves";
}

}  // namespace
