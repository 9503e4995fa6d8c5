/*
 * Puts damaged, oversized or misplaced saves in front of the save manager, on disk and in the
 * cloud, and checks that the player always ends with a usable record. Most tests drive a SaveRig:
 * arrange the bad data, launch, look at what loaded, then save again and look at what was written.
 * The helpers build encrypted records and list the files that were kept aside. The last test works
 * on CSaveFile directly. Bad data must be in place before the launch or load that reads it, and
 * log capture starts before that step too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SaveRig.h"
#include "core/CSaveFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/SaveFixtures.h"

namespace {

using zandrel::CSave;
using zandrel::CSaveFile;
using zandrel::CSaveManager;
using zandrel::testing::kTestSaveKey;
using zandrel::testing::SaveRig;
using zandrel::testing::TempDir;
namespace files = engine::files;
namespace fs = std::filesystem;

// A fixed time, so that decoding and loading do not depend on when the test runs.
const engine::DateTime kNow(2026, 3, 14, 20, 0, 0, 0, engine::DateTime::Kind::Local);

// Turns JSON into the encrypted form of a save under the rig's key, without touching a file.
// Records made this way decrypt properly, so a refusal comes from their size or content.
std::string Stored(std::string_view json) {
    return CSaveFile("", kTestSaveKey).Encrypt(json).value();
}

// The count must not be negative, since the cast would turn it into a huge size for reserve().
std::string Repeated(std::string_view piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Looks at names only and opens nothing, so it also finds a folder or a pipe that was moved aside.
std::vector<std::string> Aside(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("ini.qkv.corrupt-", 0) == 0) out.push_back(e.path().string());
    }
    return out;
}

// Two different amounts, so the coins after a launch tell whether the file or its backup was
// loaded.
constexpr int kBackupCoins = 100;
constexpr int kFileCoins = 200;

// One hostile thing in the data folder. Every row starts from a player whose
// file holds kFileCoins and whose backup holds kBackupCoins.
struct HostileRow {
    const char* name;
    std::function<void(SaveRig&, const std::string& outside)> arrange;
    int coins;  // of the record that loads
    // A text the log must hold. A row may leave it blank, and the check is then skipped.
    const char* log;
    // Whether exactly one file must have been moved aside. False means that the file itself loaded
    // and there must be none.
    bool keptAside = true;
    bool asRootOnlyReadable = false;  // root reads any file: the row means nothing then
    std::function<void(SaveRig&)> check = {};
};

// A save that cannot be read, is damaged, is too large or too deep, sits
// behind a link or has one at its temporary name: the launch loads the backup
// (or the file, repaired), nothing is written outside the data folder, the
// file that did not load is kept aside as it was, and the next save works.
TEST(HostileSaveFiles, NeitherHangNorCrashNorLoseTheRecord) {
    const std::vector<HostileRow> rows = {
        {"unreadable: a folder",
         [](SaveRig& r, const std::string&) {
             files::Remove(r.SavePath());
             ASSERT_TRUE(files::CreateDirectories(r.SavePath()));
             // The file inside makes the folder non-empty, so a plain removal of the folder would
             // fail.
             ASSERT_TRUE(files::WriteAll(r.SavePath() + "/note", "kept"));
         },
         kBackupCoins, "ini.qkv cannot be loaded: it is a folder"},
        {"unreadable: no permission",
         [](SaveRig& r, const std::string&) { ::chmod(r.SavePath().c_str(), 0); }, kBackupCoins,
         "ini.qkv cannot be loaded: Permission denied", true, true},
        {"nests 20,000 levels deep",
         [](SaveRig& r, const std::string&) {
             // The brackets are balanced and the record is properly encrypted, so the depth limit
             // of 64 is what stops it, well before the 20,000 levels.
             ASSERT_TRUE(files::WriteAll(
                 r.SavePath(), Stored("{\"Coins\":1,\"BootTimes\":" + Repeated("[", 20000) +
                                      Repeated("]", 20000) + "}")));
         },
         kBackupCoins, "ini.qkv cannot be loaded: it nests deeper than 64 levels"},
        {"a named pipe",
         [](SaveRig& r, const std::string&) {
             // Opening a pipe for reading normally waits for a writer, and here there is none. The
             // kind of file has to be known before it is read, or the launch would hang.
             files::Remove(r.SavePath());
             ASSERT_EQ(::mkfifo(r.SavePath().c_str(), 0644), 0);
         },
         kBackupCoins, "ini.qkv cannot be loaded: it is a pipe, not a file", true, false,
         [](SaveRig& r) {
             // The count is asserted first because the next line takes element 0. Finding a pipe
             // there shows that the thing itself was moved, not a copy of its content.
             ASSERT_EQ(Aside(r.w.dataDir()).size(), 1u);
             EXPECT_TRUE(fs::is_fifo(Aside(r.w.dataDir())[0])) << "kept as it was";
         }},
        {"a link to an endless device",
         [](SaveRig& r, const std::string&) {
             // Reading this device never reaches an end and it reports no size, so checking the
             // size beforehand would not stop the read.
             files::Remove(r.SavePath());
             fs::create_symlink("/dev/zero", r.SavePath());
         },
         kBackupCoins, "ini.qkv cannot be loaded: it is a device, not a file"},
        {"a valid save over the size cap",
         [](SaveRig& r, const std::string&) {
             // The text alone fills the limit, so the encrypted record is over it although its
             // JSON is valid.
             const std::string big(files::MaxBytes(files::FileKind::Save), 'v');
             ASSERT_TRUE(files::WriteAll(r.SavePath(),
                                         Stored("{\"Coins\":1,\"BuildVersion\":\"" + big + "\"}")));
         },
         kBackupCoins, "ini.qkv cannot be loaded: it is larger than 4 MB"},
        {"a sparse file of 100 MB",
         [](SaveRig& r, const std::string&) { fs::resize_file(r.SavePath(), 100u * 1024 * 1024); },
         kBackupCoins, "ini.qkv cannot be loaded: it is larger than 4 MB"},
        {"lists of a million entries",
         [](SaveRig& r, const std::string&) {
             // Too many entries are repaired, not refused, so the file's own 300 coins load. The
             // 100,001 keys are all "g" and the values number 1,000,001, which is the count in the
             // log. One gap is left, as the check shows.
             ASSERT_TRUE(files::WriteAll(
                 r.SavePath(), Stored("{\"Coins\":300,\"gapKeys\":[" + Repeated("\"g\",", 100000) +
                                      "\"g\"],\"gapValues\":[" + Repeated("0,", 1000000) + "0]}")));
         },
         300, "gapValues has 1000001 entries, more than play can make", false, false,
         [](SaveRig& r) { EXPECT_EQ(r.manager->Save->Gaps.size(), 1u); }},
        {"a link at the temporary name",
         [](SaveRig& r, const std::string& outside) {
             // A save that wrote through this link would change the outside file, which is
             // compared at the end of the loop.
             fs::create_symlink(outside, r.SavePath() + ".tmp");
         },
         kFileCoins, "ini.qkv.tmp is a symbolic link; it is removed, never followed", false},
        {"the save itself a link out of the folder",
         [](SaveRig& r, const std::string& outside) {
             // The target is a valid copy of the save, so loading through the link is allowed and
             // gives kFileCoins. The next save has to replace the link and leave its target alone.
             ASSERT_TRUE(files::WriteAll(outside, files::ReadAll(r.SavePath()).value()));
             files::Remove(r.SavePath());
             fs::create_symlink(outside, r.SavePath());
         },
         kFileCoins, "", false},
    };
    for (const HostileRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Root can read a file with no permissions, so the row would load the file and not the
        // backup.
        if (row.asRootOnlyReadable && ::geteuid() == 0) continue;
        SaveRig rig;
        rig.Launch();
        rig.createNew->Click();
        // Two saves set up the pair: the second moves the record of 100 into the backup and leaves
        // 200 in the file.
        rig.manager->Save->Coins = kBackupCoins;
        ASSERT_TRUE(rig.manager->SaveGame());
        rig.manager->Save->Coins = kFileCoins;
        ASSERT_TRUE(rig.manager->SaveGame());
        TempDir elsewhere;
        const std::string outside = elsewhere.File("outside");
        const std::string outsideText = "not the game's";
        ASSERT_TRUE(files::WriteAll(outside, outsideText));
        row.arrange(rig, outside);
        // Read again after arrange(), since the last row puts a save into the outside file on
        // purpose.
        const std::string outsideBefore = files::ReadAll(outside).value();

        rig.Restart();
        // Started after the restart, so the lines of the set-up launch cannot satisfy the row's
        // text.
        engine::LogCapture logs;
        rig.Launch();
        ASSERT_NE(rig.manager->Save, nullptr);
        // Falling back to the backup is silent: the player is not asked anything.
        EXPECT_FALSE(rig.PopupShown());
        const int coins = rig.manager->Save->Coins;
        EXPECT_EQ(coins, row.coins);
        EXPECT_EQ(Aside(rig.w.dataDir()).size(), row.keptAside ? 1u : 0u);
        if (row.check) row.check(rig);

        ASSERT_TRUE(rig.manager->SaveGame());
        // symlink_status() does not follow links, so a link still standing at the save's name
        // fails here, even one that leads to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(rig.SavePath())));
        const auto written = files::ReadAll(rig.SavePath());
        ASSERT_TRUE(written);
        // Decodes the written bytes apart from the rig, so the check does not lean on the record
        // still in memory.
        const auto reloaded = CSaveFile("", kTestSaveKey).Decode(*written, kNow, nullptr);
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->Coins, coins);
        EXPECT_EQ(files::ReadAll(outside).value(), outsideBefore) << "nothing written outside";
        EXPECT_TRUE(!*row.log || logs.Contains(row.log)) << row.log;
        EXPECT_EQ(Aside(rig.w.dataDir()).size(), row.keptAside ? 1u : 0u) << "still kept";
    }
}

// The cloud copy is read as the file is: too deep or too large, it fails
// to convert or to decrypt and the player may start a new record.
TEST(HostileSaveFiles, AHostileCloudCopyIsRefusedAtItsStep) {
    // The first copy is small enough to decrypt and fails when its JSON is converted. The second
    // is over the size limit and is already refused when decrypting.
    const std::vector<std::pair<std::string, const char*>> rows = {
        {Stored("{\"Coins\":1,\"BootTimes\":" + Repeated("[", 20000) + Repeated("]", 20000) + "}"),
         "Cloud Save Failed to Convert."},
        {Stored("{\"BuildVersion\":\"" + std::string(files::MaxBytes(files::FileKind::Save), 'v') +
                "\"}"),
         "Cloud Save Failed to Decrypt."},
    };
    for (const auto& [copy, text] : rows) {
        SCOPED_TRACE(text);
        SaveRig rig;
        rig.services->AddCopy("zdlCloudSave", copy, engine::TimeSpan::FromMinutes(5));
        rig.Launch();
        rig.load->Click();
        // The cloud load runs over several frames, so its final status shows only after these.
        rig.Frames(5);
        EXPECT_EQ(rig.manager->CloudStatus(), text);
        EXPECT_EQ(rig.manager->Save, nullptr);
        EXPECT_TRUE(rig.CreateNewShown());
    }
}

std::vector<std::string> CloudAside(const std::string& dataDir) {
    std::vector<std::string> out;
    const std::string dir = dataDir + "/savedgames";
    // The folder is there only once something has been stored in it. Without this test the
    // iterator would throw.
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("zdlCloudSave.json.corrupt-", 0) == 0) out.push_back(name);
    }
    return out;
}

// The cloud copies a launch may find: each fails at its own step (with the
// stand-in's damaged file kept aside), or loads repaired; either way the
// player goes on and the next cloud save goes up.
TEST(HostileSaveFiles, HostileCloudCopiesFailAtTheirStepOrLoadRepaired) {
    struct Row {
        const char* name;
        std::function<void(SaveRig&)> arrange;
        const char* status;
        bool keptAside;
    };
    auto standIn = [](SaveRig& r, const std::string& text) {
        ASSERT_TRUE(files::CreateDirectories(r.w->DataPath("savedgames")));
        ASSERT_TRUE(files::WriteAll(r.w->DataPath("savedgames/zdlCloudSave.json"), text));
    };
    // Built once and captured by reference. The rows run in this same scope, so it outlives them.
    const std::string wide = zandrel::testing::WideRecord(250000);
    const std::vector<Row> rows = {
        {"data that is not Base64",
         [&](SaveRig& r) {
             // The JSON around the data is sound and only the data field is bad, while the next
             // row's text breaks off before it is JSON at all. Both end at the load step.
             standIn(r, R"({"copies":[{"data":"%%% not base64 %%%","playedTicks":600000000}]})");
         },
         "Cloud Save Failed to Load.", true},
        {"a stand-in file that is not JSON", [&](SaveRig& r) { standIn(r, "{\"copies\":[{"); },
         "Cloud Save Failed to Load.", true},
        {"one object of 250,000 members",
         [&](SaveRig& r) {
             r.services->AddCopy("zdlCloudSave", Stored(wide), engine::TimeSpan::FromMinutes(5));
         },
         "Cloud Save Failed to Convert.", false},
        {"every count out of range",
         [&](SaveRig& r) {
             // Out-of-range counts do not refuse a copy. It loads with EndlessChecks cut to its
             // maximum, CratepacksRare raised from -5 to 0 and AdCratesMax from -1 to 1.
             r.services->AddCopy("zdlCloudSave",
                                 Stored(R"({"EndlessChecks":2147483647,"CratepacksRare":-5,)"
                                        R"("Coins":2147483647,"AdCratesMax":-1})"),
                                 engine::TimeSpan::FromMinutes(5));
         },
         "Initializing Cloud Save...", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SaveRig rig;
        row.arrange(rig);
        engine::LogCapture logs;
        rig.Launch();
        rig.load->Click();
        rig.Frames(5);
        EXPECT_EQ(rig.manager->CloudStatus(), row.status);
        EXPECT_EQ(CloudAside(rig.w.dataDir()).size(), row.keptAside ? 1u : 0u);
        // Only the repaired copy leaves a record here. After the other rows the player must be
        // offered a new one, and taking it lets the rest of the loop run for every row.
        if (rig.manager->Save) {
            EXPECT_EQ(rig.manager->Save->EndlessChecks, CSave::kMaxEndlessChecks);
            EXPECT_EQ(rig.manager->Save->CratepacksRare, 0);
            EXPECT_EQ(rig.manager->Save->AdCratesMax, 1);
        } else {
            EXPECT_TRUE(rig.CreateNewShown());
            rig.createNew->Click();
        }
        ASSERT_NE(rig.manager->Save, nullptr);
        rig.manager->Save->OpenTime = 10;  // longer played than the copy's 5 minutes
        // Saved locally first, so that encryptedSaveAsJson holds the new played time when the
        // upload is compared with it.
        ASSERT_TRUE(rig.manager->SaveGame());
        rig.services->SetSignedIn(true);
        rig.manager->DoCloudAction(CSaveManager::SAVE);
        rig.Frames(3);
        EXPECT_EQ(rig.Indicator(), zandrel::CMenuHeader::SUCCESS);
        // The upload must be the very text of the local save. Comparing inside EXPECT_TRUE keeps a
        // failure from printing both long texts.
        EXPECT_TRUE(rig.services->Copies("zdlCloudSave").at(0).data ==
                    rig.manager->encryptedSaveAsJson);
        EXPECT_EQ(CloudAside(rig.w.dataDir()).size(), row.keptAside ? 1u : 0u) << "still kept";
    }
}

// A cloud copy claiming more played time than a record can hold is no
// record's: it does not block the cloud saves that follow.
TEST(HostileSaveFiles, ACloudCopyPlayedForEverIsReplaced) {
    SaveRig rig;
    rig.Launch();
    rig.createNew->Click();
    // The played time is the largest a TimeSpan can hold. If the longer played copy simply won,
    // this one would beat the 12 set below and every later save as well.
    rig.services->AddCopy("zdlCloudSave", std::string("old"),
                          engine::TimeSpan(std::numeric_limits<std::int64_t>::max()));
    rig.services->SetSignedIn(true);
    rig.manager->Save->OpenTime = 12;
    ASSERT_TRUE(rig.manager->SaveGame());
    engine::LogCapture logs;
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    rig.Frames(3);
    EXPECT_EQ(rig.Indicator(), zandrel::CMenuHeader::SUCCESS);
    EXPECT_TRUE(logs.Contains("more than a record holds; it is replaced"));
    // One commit shows that the new record really went up, and that it went up once.
    EXPECT_EQ(rig.services->commits(), 1);
}

// A file that did not load and cannot be moved aside (here the aside name
// would be too long for the file system) is never saved over.
TEST(HostileSaveFiles, AFileThatCannotBeMovedAsideIsNeverSavedOver) {
    TempDir dir;
    // 240 characters are still a valid name where the limit is 255, but the ending added for the
    // aside name takes it past that limit, so the move fails.
    const std::string path = dir.File(std::string(240, 's'));
    // A pipe can never load as a save, and it is easy to recognise afterwards if it was left in
    // place.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    CSaveFile file(path, kTestSaveKey);
    engine::LogCapture logs;
    const auto loaded = file.Load(kNow, kNow);
    EXPECT_EQ(loaded.save, nullptr);
    EXPECT_TRUE(logs.Contains("could not move"));
    CSave record(kNow);
    record.PreSave();
    // The refusal covers the whole write: the pipe stays where it is and no backup appears.
    EXPECT_FALSE(file.Write(file.Encode(record).value()));
    EXPECT_TRUE(logs.Contains("did not load and could not be moved aside; not saving over it"));
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_FALSE(files::ExistsAsName(file.backupPath())) << "nor rotated into the backup";

    // Once the player has taken it away, saving works again.
    files::Remove(path);
    // The same CSaveFile object is used with no new load in between, so the refusal must end once
    // the name is free.
    EXPECT_TRUE(file.Write(file.Encode(record).value()));
    EXPECT_TRUE(fs::is_regular_file(path));
}

}  // namespace
