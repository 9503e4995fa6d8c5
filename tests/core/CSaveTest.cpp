#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/CSave.h"
#include "engine/Log.h"
#include "support/SaveFixtures.h"

namespace {

using engine::DateTime;
using zandrel::CSave;
using zandrel::CSavePerk;
using zandrel::CSaveTrick;
using zandrel::testing::FilledSave;
using zandrel::testing::ScopedTimeZone;

const DateTime kNow(2026, 3, 14, 20, 0, 0, 0, DateTime::Kind::Local);

CSave Reload(const CSave& stored) {
    CSave loaded(kNow);
    EXPECT_TRUE(loaded.FromJsonText(stored.ToJsonText()));
    loaded.PostLoad();
    return loaded;
}

CSave LoadText(const std::string& json) {
    CSave loaded(kNow);
    EXPECT_TRUE(loaded.FromJsonText(json));
    loaded.PostLoad();
    return loaded;
}

TEST(CSave, ANewPlayerStartsWithTheNewRecordValues) {
    const CSave s(kNow);
    EXPECT_EQ(s.Coins, 6000);
    EXPECT_EQ(s.Drinks, 5);
    EXPECT_EQ(s.Gems, 5);
    EXPECT_EQ(s.CratepacksCommon, 1);
    EXPECT_EQ(s.Quality, -1);
    EXPECT_TRUE(s.MusicOn && s.SfxOn && s.AmbienceOn && s.PedsOn && s.PropsOn && s.VehiclesOn &&
                s.ShadowsOn);
    EXPECT_TRUE(s.FirstBasic);
    EXPECT_EQ(s.AdCratesMax, 2);
    ASSERT_EQ(s.CasEquipped.size(), 12u);
    for (const auto& id : s.CasEquipped)
        EXPECT_EQ(id, "");
    EXPECT_LT(s.AdCrateUnlock, kNow) << "the advert crate wait has already passed";
    EXPECT_EQ(kNow - s.AdCrateUnlock, engine::TimeSpan::FromHours(24));
    EXPECT_EQ(s.DailyUnlock, kNow);
    EXPECT_EQ(s.DailyExpire, kNow.AddHours(24));
    EXPECT_EQ(s.ReturnRewardDateShort, kNow.AddDays(5));
    EXPECT_EQ(s.ReturnRewardDateMedium, kNow.AddDays(10));
    EXPECT_EQ(s.ReturnRewardDateLong, kNow.AddDays(15));
    EXPECT_TRUE(s.Gaps.empty() && s.Cas.empty() && s.Tricks.empty() && s.Perks.empty() &&
                s.Spots.empty());
}

TEST(CSave, TheStoredFormIsCompactAndInDeclarationOrder) {
    CSave s(kNow);
    s.Gaps.Set("Kicker_Gap", 3);
    s.PreSave();
    const std::string json = s.ToJsonText();
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_EQ(json.rfind("{\"BootTimes\":0,\"OpenTime\":0,\"Stance\":0,\"BuildVersion\":\"\",", 0),
              0u);
    EXPECT_LT(json.find("\"RecordPracticeCombo\""),
              json.find("\"gapKeys\":[\"Kicker_Gap\"],\"gapValues\":[3]"));
    EXPECT_NE(json.find("\"spotKeys\":[],\"spotValues\":[],\"CrateRewards\":[],"
                        "\"DailyChallengeTaken\":false,\"LatestClockTicks\":0,"
                        "\"ReturnRewardClockBack\":false}"),
              std::string::npos);
    for (const char* memory :
         {"\"Gaps\"", "\"Cas\"", "\"Tricks\"", "\"DailyUnlock\"", "\"AdCrateUnlock\""}) {
        EXPECT_EQ(json.find(memory), std::string::npos) << memory;
    }
}

TEST(CSave, AFullyFilledRecordSurvivesTheRoundTrip) {
    CSave filled = FilledSave(kNow);
    filled.PreSave();
    CSave loaded = Reload(filled);
    EXPECT_EQ(loaded.Tricks.size(), 120u);
    EXPECT_EQ(loaded.Spots.size(), 39u);
    EXPECT_TRUE(loaded.trickKeys.empty() && loaded.trickValues.empty());
    EXPECT_EQ(loaded.DailyExpire, filled.DailyExpire);
    loaded.PreSave();
    EXPECT_TRUE(loaded == filled) << "every field, map and date comes back";
    // Saving twice writes the same order both times.
    const std::string first = loaded.ToJsonText();
    loaded.PreSave();
    EXPECT_EQ(loaded.ToJsonText(), first);
    EXPECT_EQ(first, filled.ToJsonText());
}

// Members a newer version wrote come back at the next save, after the known ones.
TEST(CSave, MissingMembersKeepTheNewRecordValuesAndUnknownOnesAreKept) {
    engine::LogCapture logs;
    const CSave s = LoadText(R"({"Coins":12,"SomethingNew":[1,2],"Quality":2})");
    CSave again = s;
    again.PreSave();
    const std::string text = again.ToJsonText();
    EXPECT_NE(text.find(R"("DailyChallengeTaken":false,)"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 22), R"(,"SomethingNew":[1,2]})");
    EXPECT_TRUE(logs.Contains("the record holds 1 members this version does not know"));
    EXPECT_EQ(s.Coins, 12);
    EXPECT_EQ(s.Quality, 2);
    EXPECT_EQ(s.Drinks, 5);
    EXPECT_TRUE(s.FirstBasic);
    EXPECT_EQ(s.DailyExpire, DateTime::FromFileTime(0)) << "a missing expiry reads as lapsed";
    EXPECT_EQ(s.ReturnRewardDateMedium, kNow.AddDays(10));
    EXPECT_FALSE(logs.Contains("SAVE REPAIR"));
}

TEST(CSave, PostLoadFollowsTheStoredFormRules) {
    const CSave s = LoadText(
        R"({"CratesRare":-3,"CratepacksRare":-3,"ReturnRewardDateMediumTicks":1,"ReturnRewardDateShortTicks":0,)"
        R"("trickKeys":["a","b","c","d","e"],"trickValues":[{},{},{},{}],)"
        R"("perkKeys":["Free Continues"],"perkValues":[{"UpgradeUnlockedIndex":2}]})");
    EXPECT_EQ(s.CratesRare, 0);
    EXPECT_EQ(s.CratepacksRare, 0) << "every stock, packs too";
    EXPECT_EQ(s.ReturnRewardDateMedium, kNow.AddDays(10));
    EXPECT_EQ(s.ReturnRewardDateShort, kNow.AddDays(5));
    EXPECT_EQ(s.Tricks.size(), 4u);
    EXPECT_TRUE(s.trickKeys.empty() && s.trickValues.empty());
    ASSERT_NE(s.Perks.Find("Get Up Free"), nullptr);
    EXPECT_EQ(s.Perks.Find("Get Up Free")->UpgradeUnlockedIndex, 2);
    EXPECT_FALSE(s.Perks.Contains("Free Continues"));
    CSave again = s;
    again.PreSave();
    EXPECT_NE(again.ToJsonText().find("\"perkKeys\":[\"Get Up Free\"]"), std::string::npos);
}

// A damaged or edited record is repaired field by field, each with a log line.
TEST(CSave, ALoadedRecordIsRepairedNeverTrusted) {
    engine::LogCapture logs;
    const CSave s = LoadText(
        R"({"Coins":-50,"Drinks":-1,"Gems":-7,"CasEquipped":["a","b"],)"
        R"("DailyUnlockTicks":-5,"DailyExpireTicks":9223372036854775807,"AdCrateUnlockTicks":-1,)"
        R"("ReturnRewardDateLongTicks":3155378975999999999,)"
        R"("trickKeys":["Kickflip","Heelflip","Kickflip"],)"
        R"("trickValues":[{"UpgradeUnlockedIndex":42,"UpgradePurchasedIndex":-8},{"UpgradePurchasedIndex":9},{}],)"
        R"("perkKeys":["Get Up Free","Free Continues"],"perkValues":[{"UpgradeUnlockedIndex":1},{"UpgradeUnlockedIndex":3}],)"
        R"("gapKeys":["x"],"gapValues":["seven"],"Quality":"high","Stance":1.0})");
    EXPECT_EQ(s.Coins, 0);
    EXPECT_EQ(s.Drinks, 0);
    EXPECT_EQ(s.Gems, 0);
    EXPECT_EQ(s.CasEquipped,
              (std::vector<std::string>{"a", "b", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(s.DailyUnlock, kNow) << "out-of-range ticks keep the new-record date";
    EXPECT_EQ(s.DailyExpire, kNow.AddHours(24));
    EXPECT_EQ(s.AdCrateUnlock, kNow.AddHours(-24));
    EXPECT_EQ(s.ReturnRewardDateLong, kNow.AddDays(15));
    ASSERT_EQ(s.Tricks.size(), 2u);
    EXPECT_EQ(s.Tricks.Find("Kickflip")->UpgradeUnlockedIndex, 9);
    EXPECT_EQ(s.Tricks.Find("Kickflip")->UpgradePurchasedIndex, -1);
    EXPECT_EQ(s.Tricks.Find("Heelflip")->UpgradePurchasedIndex, 9);
    ASSERT_EQ(s.Perks.size(), 1u);
    EXPECT_EQ(s.Perks.Find("Get Up Free")->UpgradeUnlockedIndex, 1)
        << "the first of a twice-held key wins";
    EXPECT_EQ(*s.Gaps.Find("x"), 0);
    EXPECT_EQ(s.Quality, -1);
    EXPECT_EQ(s.Stance, 1);
    for (const char* line :
         {"Coins was -50", "Drinks was -1", "Gems was -7", "CasEquipped has 2 entries",
          "DailyUnlockTicks holds -5", "DailyExpireTicks holds", "AdCrateUnlockTicks holds",
          "ReturnRewardDateLongTicks holds", "Tricks holds \"Kickflip\" twice",
          "Perks holds \"Get Up Free\" twice", "UpgradeUnlockedIndex was 42",
          "UpgradePurchasedIndex was -8", "gapValues had 1 unreadable",
          "Quality is not readable"}) {
        EXPECT_TRUE(logs.Contains(line)) << line;
    }
}

TEST(CSave, TextThatIsNotAnObjectIsRejected) {
    for (const char* text : {"", "[]", "42", "{\"Coins\":", "null", "\"{}\""}) {
        CSave s(kNow);
        EXPECT_FALSE(s.FromJsonText(text)) << text;
        EXPECT_EQ(s.Coins, 6000);
    }
}

// A date set at 20:00 local at UTC+2 is stored as 18:00 UTC and still means
// 20:00 local after a restart.
TEST(CSave, DatesKeepTheirMeaningAcrossTimeZones) {
    ScopedTimeZone zone("EET-2");
    const DateTime localEight(2026, 6, 1, 20, 0, 0, 0, DateTime::Kind::Local);
    CSave s(localEight);
    s.DailyUnlock = localEight;
    s.PreSave();
    EXPECT_EQ(DateTime::FromFileTimeUtc(s.DailyUnlockTicks).Hour(), 18);
    const CSave loaded = Reload(s);
    EXPECT_EQ(loaded.DailyUnlock, localEight);
    EXPECT_EQ(loaded.DailyUnlock.Hour(), 20);
    EXPECT_EQ(loaded.DailyUnlock.kind(), DateTime::Kind::Local);
}

TEST(CSave, OwnersKeepTheirEntriesWhileOthersAreAdded) {
    CSave s(kNow);
    CSaveTrick& first = s.Tricks.Set("Ollie", CSaveTrick{});
    for (int i = 0; i < 500; ++i)
        s.Tricks.Set("Trick" + std::to_string(i), CSaveTrick{});
    first.Unlocked = true;
    EXPECT_TRUE(s.Tricks.Find("Ollie")->Unlocked);
    EXPECT_EQ(s.Tricks.begin()->key, "Ollie");
    EXPECT_FALSE(s.Perks.TryAdd("", CSavePerk{}) && s.Perks.TryAdd("", CSavePerk{}));
}

}  // namespace
