/*
 * Gives the engine's file, JSON, date and number code the odd things a data folder or clock can
 * hold, and checks that they are refused, replaced or held at a limit. The file tests make real
 * pipes, sockets, links and folders under temporary folders, then compare status, problem text and
 * log lines. The JSON tests start at the parser's own limits and go on to the readers built on it,
 * which must each treat such a file as damaged. A LogCapture has to exist before the call whose
 * lines it counts, so several are made partway through a test.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/input/InputMapping.h"
#include "engine/services/Analytics.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalNotifications.h"
#include "support/TestWorld.h"

namespace {

using engine::files::FileKind;
using engine::files::ReadResult;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;
namespace files = engine::files;
namespace fs = std::filesystem;

// Deep(2) gives "[[]]": well-formed JSON that nests exactly as deep as the number asked for, so
// only a depth limit can refuse it.
std::string Deep(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// Every kind of thing that can sit where a file is read: only a regular file
// within its cap is read, and nothing waits on a pipe or reads a device dry.
TEST(HostileFiles, OnlyRegularFilesWithinTheirCapAreRead) {
    TempDir dir;
    struct Row {
        const char* name;
        std::function<void(const std::string& path)> make;
        ReadResult::Status status;
        const char* problem;
    };
    const std::vector<Row> rows = {
        {"a regular file", [](const std::string& p) { files::WriteAll(p, "text"); },
         ReadResult::Status::Ok, ""},
        {"nothing", [](const std::string&) {}, ReadResult::Status::Missing, ""},
        {"a dangling link", [](const std::string& p) { fs::create_symlink("nowhere", p); },
         ReadResult::Status::Missing, ""},
        {"a folder", [](const std::string& p) { files::CreateDirectories(p); },
         ReadResult::Status::NotRegular, "it is a folder, not a file"},
        {"a named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
         ReadResult::Status::NotRegular, "it is a pipe, not a file"},
        {"a link to an endless device",
         [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         ReadResult::Status::NotRegular, "it is a device, not a file"},
        {"a socket",
         [](const std::string& p) {
             // Binding a Unix socket puts an entry at the path, and closing the descriptor leaves
             // that entry there for the read to meet.
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // At most one byte less than the array holds is copied, so the zeroed last byte still
             // ends the path.
             p.copy(addr.sun_path, sizeof(addr.sun_path) - 1);
             ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
             ::close(fd);
         },
         ReadResult::Status::NotRegular, "it is a socket, not a file"},
        {"a file over the cap",
         [](const std::string& p) {
             // Made empty and then stretched to one byte past the cap, which avoids writing out a
             // megabyte of text.
             files::WriteAll(p, "");
             fs::resize_file(p, files::MaxBytes(FileKind::Script) + 1);
         },
         ReadResult::Status::TooLarge, "it is larger than 1 MB"},
        {"a link to a regular file",
         [&dir](const std::string& p) {
             files::WriteAll(dir.File("target"), "text");
             fs::create_symlink(dir.File("target"), p);
         },
         ReadResult::Status::Ok, ""},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a name of its own (f0, f1 and so on), so what one row made is not in the
        // way of the next.
        const std::string path = dir.File("f" + std::to_string(n++));
        row.make(path);
        // Read reports through its result, while ReadAll below gives an empty optional and logs;
        // both must agree on what is readable.
        const ReadResult r = files::Read(path, FileKind::Script);
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.problem, row.problem);
        if (r.ok()) {
            EXPECT_EQ(r.text, "text");
        }
        engine::LogCapture logs;
        EXPECT_EQ(files::ReadAll(path, FileKind::Script).has_value(), r.ok());
        // A missing file is not logged, and neither is a dangling link, which counts as missing.
        // The other failures log exactly one line.
        EXPECT_EQ(logs.Count("# # # CAN'T READ: "),
                  r.ok() || r.status == ReadResult::Status::Missing ? 0 : 1);
    }
}

// Links named like the game's own files never carry a write out of the data
// folder: an atomic write replaces the link, a plain write or an append refuses it.
TEST(HostileFiles, WritesNeverFollowALink) {
    TempDir data;
    TempDir elsewhere;
    const std::string outside = elsewhere.File("outside");
    ASSERT_TRUE(files::WriteAll(outside, "outside"));
    struct Row {
        const char* name;
        std::string link;
        std::function<bool()> write;
        bool succeeds;
        const char* log;
    };
    // The first two rows are atomic writes, which succeed because they end in a rename, and that
    // replaces the name and not what it points to. The last two would open the name itself, so
    // they must fail.
    const std::vector<Row> rows = {
        {"the temporary name of an atomic write", data.File("ini.qkv.tmp"),
         [&] { return files::WriteAtomic(data.File("ini.qkv"), "save"); }, true,
         "ini.qkv.tmp is a symbolic link; it is removed, never followed"},
        {"the name of an atomic write", data.File("prefs.json"),
         [&] { return files::WriteAtomic(data.File("prefs.json"), "{}"); }, true, ""},
        {"a plain write", data.File("plain.txt"),
         [&] { return files::WriteAll(data.File("plain.txt"), "plain"); }, false,
         "it is a symbolic link, which is never followed"},
        {"an appended record", data.File("analytics.jsonl"),
         [&] { return files::Append(data.File("analytics.jsonl"), "{}\n"); }, false,
         "Could not append to"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The link is made just before the write, and always points to the same file outside the
        // data folder.
        fs::create_symlink(outside, row.link);
        engine::LogCapture logs;
        EXPECT_EQ(row.write(), row.succeeds);
        EXPECT_TRUE(!*row.log || logs.Contains(row.log)) << row.log;
        // Checked after the writes that succeed as well as those that fail: the text behind the
        // link must be as it was.
        EXPECT_EQ(files::ReadAll(outside).value(), "outside");
    }
    // symlink_status looks at the name itself. A plain status would follow the link and find a
    // regular file either way.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.File("prefs.json"))))
        << "the link is replaced by the file";
    EXPECT_EQ(files::ReadAll(data.File("ini.qkv")).value(), "save");
}

TEST(HostileFiles, AStandInRecordBehindALinkIsLeftAloneWithOneLine) {
    TestWorld w;
    TempDir elsewhere;
    const std::string outside = elsewhere.File("outside");
    ASSERT_TRUE(files::WriteAll(outside, "outside"));
    // create_symlink fails if the name is taken, so a record already there is removed first;
    // remove accepts a name that doesn't exist.
    fs::remove(w->DataPath("analytics.jsonl"));
    fs::create_symlink(outside, w->DataPath("analytics.jsonl"));
    engine::LogCapture logs;
    auto& analytics = *w->GetSystem<engine::Analytics>();
    analytics.LogEvent("app_launch");
    analytics.LogEvent("tutorial_start");
    // Two events fail to be written, but the failure is reported once and not for every event.
    EXPECT_EQ(logs.Count("Could not append to"), 1);
    EXPECT_EQ(files::ReadAll(outside).value(), "outside");
}

TEST(HostileFiles, TheLogRefusesALinkAndStartsAnewWhenFull) {
    TempDir data;
    TempDir elsewhere;
    const std::string outside = elsewhere.File("outside");
    ASSERT_TRUE(files::WriteAll(outside, "outside"));
    const std::string log = data.File("zandrel.log");
    fs::create_symlink(outside, log);
    // The setting is shared by the whole process, so it is turned on again once the many lines
    // below have been written.
    engine::Log::SetConsole(false);
    {
        engine::LogCapture logs;
        EXPECT_FALSE(engine::Log::OpenFile(log));
        // After the refused open this line must still reach the capture, but not the file behind
        // the link.
        engine::Log::Info("a line for the log");
        EXPECT_TRUE(logs.Contains("# # # LOG: not writing to"));
        EXPECT_EQ(files::ReadAll(outside).value(), "outside");
    }

    fs::remove(log);
    ASSERT_TRUE(engine::Log::OpenFile(log));
    const std::string line(999, 'x');  // 1000 bytes with its line end
    const std::size_t lines = engine::Log::kMaxFileBytes / 1000;
    // Runs lines + 1 times, one line more than the cap holds, so the log has to be moved to ".1"
    // on the way.
    for (std::size_t i = 0; i <= lines; ++i)
        engine::Log::Info(line);
    engine::Log::Info("the newest line");
    engine::Log::CloseFile();
    engine::Log::SetConsole(true);
    EXPECT_LE(fs::file_size(log + ".1"), engine::Log::kMaxFileBytes);
    // The move happens only when the next line would not fit, so the old file ends less than about
    // one line short of the cap.
    EXPECT_GE(fs::file_size(log + ".1"), engine::Log::kMaxFileBytes - 1000);
    // Holds just what came after the move: a line or so of 1000 bytes and the short newest one.
    EXPECT_LT(fs::file_size(log), 3000u);
    EXPECT_NE(files::ReadAll(log).value().find("the newest line"), std::string::npos);

    // At launch a full file is moved on before anything is added.
    fs::resize_file(log, engine::Log::kMaxFileBytes);
    ASSERT_TRUE(engine::Log::OpenFile(log));
    engine::Log::CloseFile();
    // The ".1" from the first move is replaced by the file that was just stretched to the cap.
    EXPECT_EQ(fs::file_size(log + ".1"), engine::Log::kMaxFileBytes);
    EXPECT_EQ(fs::file_size(log), 0u);
}

// Every JSON file the game reads is parsed with a depth limit: too deep, it
// reads as damaged, whoever reads it.
TEST(HostileFiles, JsonThatNestsTooDeepIsDamagedForEveryReader) {
    std::string problem;
    // The limit itself is allowed: 64 levels parse, 65 do not.
    EXPECT_TRUE(engine::jsontext::Parse(Deep(engine::jsontext::kMaxDepth)).is_array());
    EXPECT_TRUE(
        engine::jsontext::Parse(Deep(engine::jsontext::kMaxDepth + 1), &problem).is_discarded());
    EXPECT_EQ(problem, "it nests deeper than 64 levels");
    // Far past the limit, where a parser that called itself for each level could run out of stack
    // before it reported anything.
    EXPECT_TRUE(engine::jsontext::ParseOrdered(Deep(100000)).is_discarded());
    // The same string is passed again and must now hold the new reason, which tells broken text
    // from text that nests too deep.
    EXPECT_TRUE(engine::jsontext::Parse("{\"a\":", &problem).is_discarded());
    EXPECT_EQ(problem, "it is not JSON");

    TempDir dir;
    // The key comes before the part that nests too deep, so finding it afterwards would mean that
    // half-read content had been kept.
    const std::string deepObject = "{\"AgreedPrivacy\":" + Deep(20000) + "}";
    files::WriteAll(dir.File("prefs.json"), deepObject);
    engine::LogCapture logs;
    engine::Prefs prefs(dir.File("prefs.json"));
    EXPECT_FALSE(prefs.HasKey("AgreedPrivacy"));
    EXPECT_TRUE(logs.Contains("prefs.json is damaged"));

    files::WriteAll(dir.File("notifications.json"), Deep(20000));
    engine::LocalNotificationStore notifications(dir.File("notifications.json"));
    EXPECT_TRUE(logs.Contains("notifications.json is damaged"));

    TestWorld w;
    // Makes the temporary folder a root of the resources, so that "Settings/Deep" finds the file
    // written below.
    w->resources().AddRoot(dir.path());
    files::CreateDirectories(dir.File("Settings"));
    files::WriteAll(dir.File("Settings/Deep.json"), deepObject);
    engine::Settings settings;
    settings.Load(w->resources(), "Settings/Deep");
    EXPECT_FALSE(settings.Has("AgreedPrivacy"));
    EXPECT_TRUE(logs.Contains("Settings/Deep is not a JSON object (it nests deeper than 64"));
    EXPECT_FALSE(engine::InputMapping(deepObject, "Deep.json").isReady());
    EXPECT_TRUE(logs.Contains("Deep.json: not a JSON input map"));

    files::CreateDirectories(w->DataPath("savedgames"));
    files::WriteAll(w->DataPath("savedgames/zdlCloudSave.json"),
                    "{\"copies\":" + Deep(20000) + "}");
    // The deep value sits in the very list that is asked for; a damaged file gives an empty list
    // and a log line.
    EXPECT_TRUE(w->GetSystem<engine::LocalGameServices>()->Copies("zdlCloudSave").empty());
    EXPECT_TRUE(logs.Contains("the saved game zdlCloudSave is damaged"));
}

// One object's members are found by a hash while parsing, so a wide object
// costs its length, not its length squared; wider than any the game keeps,
// it reads as damaged.
TEST(HostileFiles, WideJsonObjectsParseInOrderUpToTheirCap) {
    // wide(3) gives {"k0":0,"k1":1,"k2":2}, so each value is also the place of its member.
    auto wide = [](std::size_t members) {
        std::string text = "{";
        for (std::size_t i = 0; i < members; ++i)
            text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
        return text + "}";
    };
    const auto doc = engine::jsontext::ParseOrdered(wide(engine::jsontext::kMaxMembers));
    ASSERT_TRUE(doc.is_object());
    ASSERT_EQ(doc.size(), engine::jsontext::kMaxMembers);
    EXPECT_EQ(doc.begin().key(), "k0");
    // With the cap of 10000 members the last value is 9999; together with "k0" at the front this
    // shows that the order of the text was kept.
    EXPECT_EQ(doc.back(), engine::jsontext::kMaxMembers - 1);
    std::string problem;
    for (const bool ordered : {true, false}) {
        SCOPED_TRACE(ordered);
        // One member over the cap is enough for either parser to discard the whole document.
        const std::string text = wide(engine::jsontext::kMaxMembers + 1);
        const bool discarded = ordered
                                   ? engine::jsontext::ParseOrdered(text, &problem).is_discarded()
                                   : engine::jsontext::Parse(text, &problem).is_discarded();
        EXPECT_TRUE(discarded);
        EXPECT_EQ(problem, "an object in it has more than 10000 members");
    }
    // As the library reads it: a repeated key keeps its first place and its last value.
    const auto twice =
        engine::jsontext::ParseOrdered(R"({"b":1,"a":{"x":[1,{"y":2}]},"b":3,"c":"s"})");
    ASSERT_TRUE(twice.is_object());
    EXPECT_EQ(twice.dump(), R"({"b":3,"a":{"x":[1,{"y":2}]},"c":"s"})");
    // The first number is the largest unsigned 64-bit one. It must stay an integer, as a double
    // would round it and print differently.
    EXPECT_EQ(engine::jsontext::ParseOrdered("[18446744073709551615,-1,0.5,true,null]").dump(),
              "[18446744073709551615,-1,0.5,true,null]");
    // A complete object followed by more text is refused as a whole, not read up to where it ends.
    EXPECT_TRUE(engine::jsontext::ParseOrdered("{\"a\":1} x").is_discarded());
}

// A folder where a write puts its temporary file does not stop the write,
// and a backup that already is the current file leaves no third link.
TEST(HostileFiles, AnAtomicWriteGetsPastWhatSitsAtItsTemporaryName) {
    TempDir data;
    const std::string save = data.File("ini.qkv");
    ASSERT_TRUE(files::CreateDirectories(save + ".tmp"));
    // The note makes the folder non-empty, so a plain remove can't clear it, and shows later that
    // its content was left alone.
    ASSERT_TRUE(files::WriteAll(save + ".tmp/note", "kept"));
    engine::LogCapture logs;
    for (const char* text : {"first", "second"})
        EXPECT_TRUE(files::WriteAtomic(save, text)) << text;
    EXPECT_EQ(files::ReadAll(save).value(), "second");
    EXPECT_EQ(logs.Count("ini.qkv.tmp is a folder"), 1) << "one line, not one a save";
    EXPECT_EQ(files::ReadAll(save + ".tmp/note").value(), "kept");
    std::size_t names = 0;
    // Goes through the top level only, so the note inside the folder is not counted.
    for (const auto& e : fs::directory_iterator(data.path())) {
        (void)e;
        ++names;
    }
    EXPECT_EQ(names, 2u) << "the save and the folder, no temporary left";

    // A save that failed after its backup's rotation leaves the backup a
    // second name of the file; the next rotation keeps it at two.
    fs::remove(save + ".bak");
    // Now both names lead to one file that holds "second".
    ASSERT_EQ(::link(save.c_str(), (save + ".bak").c_str()), 0);
    EXPECT_TRUE(files::WriteAtomicKeepingBackup(save, "third", save + ".bak"));
    // POSIX rename does nothing when both names already lead to the same file, so a link made
    // under this name and renamed over the backup would be left behind.
    EXPECT_FALSE(files::ExistsAsName(save + ".bak.tmp"));
    EXPECT_EQ(files::ReadAll(save + ".bak").value(), "second");
    // The backup still holds "second" and is its only name, because the save's own name has moved
    // to the new file with "third".
    EXPECT_EQ(fs::hard_link_count(save + ".bak"), 1u);
}

// What a write may replace: a regular file or a free name, nothing else.
TEST(HostileFiles, OnlyAFileOrAFreeNameMayBeWrittenOver) {
    TempDir dir;
    files::WriteAll(dir.File("file"), "x");
    files::CreateDirectories(dir.File("folder"));
    ::mkfifo(dir.File("pipe").c_str(), 0644);
    // The link leads to a regular file that would pass by itself, so the refusal shows that the
    // name is examined without being followed.
    fs::create_symlink(dir.File("file"), dir.File("link"));
    EXPECT_EQ(files::WhyNotAFile(dir.File("file")), "");
    EXPECT_EQ(files::WhyNotAFile(dir.File("none")), "");
    EXPECT_EQ(files::WhyNotAFile(dir.File("folder")), "it is a folder, not a file");
    EXPECT_EQ(files::WhyNotAFile(dir.File("pipe")), "it is a pipe, not a file");
    EXPECT_EQ(files::WhyNotAFile("/dev/full"), "it is a device, not a file");
    EXPECT_EQ(files::WhyNotAFile(dir.File("link")),
              "it is a symbolic link, which is never followed");
}

// A clock set centuries off reads as that date, not wrapped round.
TEST(HostileNumbers, ClockReadingsOutsideTheNanosecondRangeKeepTheirDate) {
    using engine::DateTime;
    struct Row {
        std::int64_t unixSeconds;
        int year, month, day;
    };
    const Row rows[] = {
        {-11644473600, 1601, 1, 1},  // the file times' epoch, far before 1677
        {-9223372036, 1677, 9, 21},  // the nanosecond count's lowest
        {0, 1970, 1, 1},
        {9223372037, 2262, 4, 11},     // past the nanosecond count's highest
        {253402300799, 9999, 12, 31},  // the last second a date holds
        {std::numeric_limits<std::int64_t>::max(), 9999, 12, 31},
        {std::numeric_limits<std::int64_t>::min(), 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unixSeconds);
        // The nanoseconds put each reading at the very end of its second. The last second of 9999
        // must not roll into the next year, and the largest count must not overflow when they are
        // added.
        const DateTime d = DateTime::FromUnixTime(row.unixSeconds, 999'999'999);
        EXPECT_EQ(d.Year(), row.year);
        EXPECT_EQ(d.Month(), row.month);
        EXPECT_EQ(d.Day(), row.day);
        EXPECT_EQ(d.kind(), DateTime::Kind::Utc);
    }
    EXPECT_EQ(DateTime::FromUnixTime(-11644473600).ToFileTimeUtc(), 0);
    // The two clocks are read one after the other, so they may differ a little; 5 seconds are
    // allowed.
    EXPECT_NEAR(static_cast<double>(DateTime::SystemUtcNow().ticks()),
                static_cast<double>(DateTime::FromUnixTime(std::time(nullptr)).ticks()),
                5.0 * engine::TimeSpan::kTicksPerSecond);
}

TEST(HostileNumbers, NonFiniteValuesNeverParse) {
    // "1e39" is written as an ordinary number but lies above the largest float, about 3.4028e38,
    // and would turn into infinity.
    for (const char* text : {"nan", "-nan", "inf", "-inf", "infinity", "1e39", "NAN"}) {
        // A value no text here stands for, so the check below shows that a failed parse leaves its
        // target untouched.
        float v = 7;
        EXPECT_FALSE(engine::fieldparse::Float(text, v)) << text;
        EXPECT_EQ(v, 7.0f) << text;
    }
    float v = 0;
    // Just under the largest float, so the range check must not refuse it.
    EXPECT_TRUE(engine::fieldparse::Float("3.4e38", v));
    float xyz[3] = {};
    // One bad part refuses the whole vector, whether it comes first or in the middle.
    EXPECT_FALSE(engine::fieldparse::Vec("0,nan,0", xyz, 3));
    EXPECT_FALSE(engine::fieldparse::Vec("inf,0,0", xyz, 3));
}

TEST(HostileNumbers, CountersStopAtTheirLargestValue) {
    using engine::math::CountUp;
    using engine::math::SaturatingAdd;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    // A plain int sum would overflow here, which is undefined in C++, so the limit must be found
    // without making that sum in an int.
    EXPECT_EQ(SaturatingAdd(kMax - 1, kMax), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatingAdd(2, 3), 5);
    int counter = kMax - 1;
    // CountUp changes its argument in place: the first call reaches the largest int, and the
    // second leaves it there instead of wrapping to a negative number.
    CountUp(counter);
    EXPECT_EQ(counter, kMax);
    CountUp(counter);
    EXPECT_EQ(counter, kMax);
}

}  // namespace
