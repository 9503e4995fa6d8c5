/*
 * Checks small engine services: saved preferences, file writes, dates, number formatting, random
 * numbers and touch input. The preference and touch tests run inside a world, those on files and
 * damaged preferences use a temporary folder, and the others call the service directly. The local
 * time test changes the TZ variable of the whole process and has to put it back for the tests that
 * follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "support/TestWorld.h"

namespace {

using engine::DateTime;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

TEST(Prefs, SurviveARestart) {
    TestWorld w;
    w->prefs().SetInt("AgreedPrivacy", 1);
    w->prefs().SetFloat("Volume", 0.5f);
    w->prefs().SetString("Language", "Français");
    ASSERT_TRUE(w->prefs().Save());
    // Set after Save, so it exists in memory only. Its absence after Restart shows that the values
    // come from the file and that restarting does not save by itself.
    w->prefs().SetInt("Unsaved", 3);
    w.Restart();
    EXPECT_EQ(w->prefs().GetInt("AgreedPrivacy"), 1);
    EXPECT_FLOAT_EQ(w->prefs().GetFloat("Volume"), 0.5f);
    EXPECT_EQ(w->prefs().GetString("Language"), "Français");
    EXPECT_FALSE(w->prefs().HasKey("Unsaved"));
    // Stored as an integer, the key does not answer a string query with "1" but with the fallback.
    EXPECT_EQ(w->prefs().GetString("AgreedPrivacy", "x"), "x") << "a value keeps its type";
    w->prefs().DeleteAll();
    w->prefs().Save();
    w.Restart();
    EXPECT_FALSE(w->prefs().HasKey("AgreedPrivacy"));
}

TEST(Prefs, ADamagedFileStartsEmpty) {
    TempDir dir;
    engine::files::WriteAll(dir.File("prefs.json"), "{not json");
    // Opened before the Prefs is built, so that a message logged while loading is caught.
    engine::LogCapture logs;
    engine::Prefs prefs(dir.File("prefs.json"));
    EXPECT_FALSE(prefs.HasKey("AgreedPrivacy"));
    EXPECT_TRUE(logs.Contains("damaged"));
}

TEST(Files, AtomicWriteReplacesWholeFiles) {
    TempDir dir;
    const std::string path = dir.File("ini.qkv");
    ASSERT_TRUE(engine::files::WriteAtomic(path, "first"));
    // The second write covers the case where the target already exists; no .tmp file may stay
    // beside it.
    ASSERT_TRUE(engine::files::WriteAtomic(path, "second"));
    EXPECT_EQ(engine::files::ReadAll(path).value(), "second");
    EXPECT_FALSE(engine::files::Exists(path + ".tmp"));
    EXPECT_FALSE(engine::files::WriteAtomic(dir.File("missing/folder/x"), "y"));
}

TEST(DateTimes, FileTimeRoundTrip) {
    const DateTime utc(2026, 12, 26, 20, 0, 0, 123, DateTime::Kind::Utc);
    const std::int64_t ft = utc.ToFileTimeUtc();
    EXPECT_EQ(ft, utc.ticks() - DateTime::kFileTimeOffset);
    EXPECT_EQ(DateTime::FromFileTimeUtc(ft), utc);
    EXPECT_EQ(DateTime::FromFileTimeUtc(ft).kind(), DateTime::Kind::Utc);
    // File time counts 100 ns ticks from the start of 1601 in UTC, so that instant is 0 and the
    // day before it cannot be converted.
    EXPECT_EQ(DateTime(1601, 1, 1, 0, 0, 0, 0, DateTime::Kind::Utc).ToFileTimeUtc(), 0);
    std::int64_t out = 0;
    EXPECT_FALSE(DateTime(1600, 12, 31).TryToFileTimeUtc(out));
}

TEST(DateTimes, LocalTimeConvertsThroughTheOffset) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the text getenv returned; afterwards the old pointer
    // serves only to tell whether TZ was set.
    const std::string saved = old ? old : "";
    // POSIX writes the offset with its sign turned round, so -2 means two hours ahead and 20:00
    // local is 18:00 UTC. tzset makes the C library take up the change.
    setenv("TZ", "EET-2", 1);  // UTC+2 all year
    tzset();
    const DateTime local(2026, 6, 1, 20, 0, 0, 0, DateTime::Kind::Local);
    const std::int64_t ft = local.ToFileTimeUtc();
    EXPECT_EQ(DateTime::FromFileTimeUtc(ft).Hour(), 18);
    EXPECT_EQ(DateTime::FromFileTime(ft), local);
    EXPECT_EQ(DateTime::FromFileTime(ft).kind(), DateTime::Kind::Local);
    // A variable that was not set is removed again, because an empty TZ is not the same as none.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(DateTimes, CalendarFields) {
    const DateTime d(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    // 31 days of January and 29 of February make 60.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.AddSeconds(2).Month(), 3);
    // 2025 has no 29 February, so the day is clamped to 28 and does not run over into March.
    EXPECT_EQ(d.AddYears(1).Day(), 28);
    EXPECT_EQ(d.Date().Hour(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ((d.AddDays(1.5) - d).TotalHours(), 36.0);
    // Adding past the largest date stays at the largest date and does not wrap.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
}

TEST(Format, CountsAndTimes) {
    const std::vector<std::pair<std::int64_t, std::string>> counts = {
        {0, "0"}, {5, "5"}, {9, "9"}, {10, "10"}, {1234, "1,234"}, {1234567, "1,234,567"}};
    for (const auto& [value, text] : counts)
        EXPECT_EQ(engine::FormatCount(value), text) << value;
    // Thousands pads to two digits, which FormatCount does not, and rounds 1234.5 up.
    EXPECT_EQ(engine::format::Thousands(5), "05");
    EXPECT_EQ(engine::format::Thousands(1234.5), "1,235");
    EXPECT_EQ(engine::format::Distance(1500.4), "1,500 m");
    // 125.9 is 2 minutes and 5.9 seconds; the fraction is dropped, not rounded. Negative times
    // show as zero.
    EXPECT_EQ(engine::format::MinutesSeconds(125.9), "2:05");
    EXPECT_EQ(engine::format::MinutesSeconds(-3), "0:00");
}

TEST(RandomNumbers, SeededAndInRange) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        const float f = a.Range(-1.0f, 1.0f);
        // The result is not needed, but b must draw as often as a, or the next integers compared
        // would come from different places in the sequence.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(InputEvents, ATapInsideOneFrameShowsInTwoSteps) {
    TestWorld w;
    auto& input = *w->GetSystem<engine::Input>();
    struct Poller : engine::Component {
        std::vector<engine::TouchPhase> seen;
        void FixedUpdate() override {
            auto& in = *world().GetSystem<engine::Input>();
            for (const auto& t : in.touches())
                seen.push_back(t.phase);
        }
    };
    auto& poller = w->CreateObject("Poller").AddComponent<Poller>();
    // All three events arrive before the first frame. The poller must still see each phase exactly
    // once and in order, none merged away or repeated.
    input.FeedTouch(0, {10, 10}, engine::TouchPhase::Began);
    input.FeedTouch(0, {90, 10}, engine::TouchPhase::Moved);
    input.FeedTouch(0, {90, 10}, engine::TouchPhase::Ended);
    w.Frames(6, 0.02);
    using P = engine::TouchPhase;
    EXPECT_EQ(poller.seen, (std::vector<P>{P::Began, P::Moved, P::Ended}));
}

}  // namespace
