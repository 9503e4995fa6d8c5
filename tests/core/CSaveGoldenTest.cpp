/*
 * Pins the save format: a fixed record must give the stored JSON and encrypted text, and stored
 * texts, including ones from before some members existed, must still decode. GoldenRecord builds
 * the record and Golden reads the expected files. The time zone is set to UTC before a record is
 * built or decoded, because its local times would otherwise depend on the machine.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CSave.h"
#include "core/CSaveFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/SaveFixtures.h"

namespace {

using engine::DateTime;
using zandrel::CSave;
using zandrel::CSaveFile;

// A missing file fails the test but returns an empty string, so the caller goes on to its own
// comparisons. Trailing newlines are dropped, because the generated text is compared whole and
// ends without one.
std::string Golden(const char* name) {
    const auto text =
        engine::files::ReadAll(std::string(ZANDREL_SOURCE_DIR) + "/tests/core/data/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    std::string s = text.value_or("");
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

// A known record under a known key gives exactly this JSON and this Base64
// text; the expected files were checked against the openssl command line.
CSave GoldenRecord() {
    // This time comes back as DailyUnlock in the round trip.
    CSave s(DateTime(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Local));
    s.BootTimes = 12;
    s.OpenTime = 125;
    s.BuildVersion = "2.0.0";
    s.Coins = 1234;
    s.Quality = 2;
    s.ShadowsOn = false;
    // Fills the last slot, so that the end of the array is covered too.
    s.CasEquipped[zandrel::CSave::kCasParts - 1] = "wheels_05";
    s.Gaps.Set("Rail Gap", 2);
    s.Cas.Set("hat_01", {true, true});
    s.Tricks.Set("Kickflip", {true, false, 3, 1});
    s.Perks.Set("Get Up Free", {1, 0});
    zandrel::CSaveSpot spot;
    spot.Unlocked = true;
    spot.Goals = {true, false};
    spot.PurchasedGoals = {false, false};
    s.Spots.Set("Training_Basic", spot);
    return s;
}

TEST(SaveGolden, AKnownRecordGivesAKnownText) {
    zandrel::testing::ScopedTimeZone utc("UTC0");
    CSave s = GoldenRecord();
    // Runs before both outputs are made, so the JSON and the encrypted text describe the same
    // prepared record.
    s.PreSave();
    const std::string json = s.ToJsonText();
    const auto text = CSaveFile("", "0123456789abcdefghijklmnopqrstuv").Encode(s);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(json, Golden("golden_save.json"));
    EXPECT_EQ(*text, Golden("golden_save.txt"));

    // And back: the text reads as the same record.
    const CSaveFile file("", "0123456789abcdefghijklmnopqrstuv");
    // The date passed here is 2030, so finding 2026 in DailyUnlock shows that the value came from
    // the text and not from this argument.
    const auto loaded = file.Decode(Golden("golden_save.txt"), DateTime(2030, 1, 1), nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Coins, 1234);
    EXPECT_EQ(loaded->Tricks.Find("Kickflip")->UpgradeUnlockedIndex, 3);
    EXPECT_EQ(loaded->DailyUnlock, DateTime(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Local));
}

TEST(SaveGolden, ARecordFromBeforeTheClockMembersReadsWithTheirNewValues) {
    zandrel::testing::ScopedTimeZone utc("UTC0");
    const CSaveFile file("", "0123456789abcdefghijklmnopqrstuv");
    engine::LogCapture logs;
    const auto loaded =
        file.Decode(Golden("golden_save_before_clock.txt"), DateTime(2030, 1, 1), nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Coins, 1234);
    EXPECT_EQ(loaded->LatestClockTicks, 0);
    EXPECT_FALSE(loaded->ReturnRewardClockBack);
    // Absent members take their new-record values without being reported as damage.
    EXPECT_FALSE(logs.Contains("SAVE REPAIR"));
}

TEST(SaveGolden, ARecordFromBeforeTheCrateMembersReadsWithTheirNewValues) {
    zandrel::testing::ScopedTimeZone utc("UTC0");
    const CSaveFile file("", "0123456789abcdefghijklmnopqrstuv");
    const auto loaded =
        file.Decode(Golden("golden_save_before_crates.txt"), DateTime(2030, 1, 1), nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Coins, 1234);
    EXPECT_TRUE(loaded->CrateRewards.empty());
    EXPECT_FALSE(loaded->DailyChallengeTaken);
}

}  // namespace
