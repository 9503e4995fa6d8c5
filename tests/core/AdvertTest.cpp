/*
 * Checks the advert thresholds, the sponsor links and the double-coin window of a game held by a
 * GameWorld, a fresh one per test. The settings, the language and the date that a launch should
 * see are set before Boot or RunUntil, while time-window queries are also tried by moving the
 * clock of a running game. Outcomes are read from the game's own fields, the splash panels, the
 * browser and notification services, and captured log lines. SetLocalNow, kStart and kEnd place
 * the clock around the event.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/services/Browser.h"
#include "engine/services/LocalNotifications.h"
#include "support/GameWorld.h"
#include "ui/CMenuSplash.h"

namespace {

using engine::DateTime;
using zandrel::CGame;
using zandrel::testing::GameWorld;

// Fixes the local clock at a wall-clock time of the given local date.
void SetLocalNow(engine::World& world, const DateTime& local) {
    // Whatever kind the argument carries, its ticks are reread as local wall-clock time, so
    // ToUniversalTime applies the zone offset and the device clock gets UTC. The tests thus
    // describe local dates in any time zone.
    world.device().SetNow(DateTime(local.ticks(), DateTime::Kind::Local).ToUniversalTime());
}

// The window the default settings are expected to give. TheWindowEdges compares the game's dates
// with these two, and the other tests place the clock relative to them, so a changed default must
// be changed here too.
const DateTime kStart(2019, 10, 28, 0, 0);
const DateTime kEnd(2019, 11, 2, 0, 0);

TEST(Adverts, TheRewardTablesSetTheTuning) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    const CGame& game = g.game();
    EXPECT_EQ(game.adRules.tipThreshold, 5);
    EXPECT_EQ(game.adRules.chanceAdThreshold, 15);
    EXPECT_FLOAT_EQ(game.adRules.chanceOfAdBeforeChanceOfAdThreshold, 0.30f);
    EXPECT_FLOAT_EQ(game.adRules.minimumTimeSinceAd, 40.0f);
    EXPECT_EQ(game.SponsorAdRewardTime(), 30);
    // Compared with the setting instead of a literal, so the link can change without breaking the
    // test.
    EXPECT_EQ(game.SponsorContactUsLink(), g->settings().GetString("sponsor.contactUsLink"));
}

TEST(Adverts, ThePlayerIsOverTheThresholdByEarnedEpicCrates) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    auto& save = *game.SaveManager->Save;
    struct Case {
        int epicCrates;
        int minOver, maxOver;  // of 1000 draws
    };
    // The counts sit on both sides of the thresholds 5 and 15. Below 5 the answer is never yes,
    // from 15 it is yes on each draw, and between them the chance is 0.30, so about 300 of 1000.
    // The standard deviation is about 14.5 draws, which puts the limits 250 and 350 more than
    // three deviations away.
    for (const Case c : {Case{0, 0, 0}, Case{4, 0, 0}, Case{5, 250, 350}, Case{14, 250, 350},
                         Case{15, 1000, 1000}, Case{99, 1000, 1000}}) {
        save.EarnedEpicCrates = c.epicCrates;
        int over = 0;
        for (int i = 0; i < 1000; ++i)
            over += game.IsPlayerOverAdThreshold() ? 1 : 0;
        EXPECT_GE(over, c.minOver) << c.epicCrates;
        EXPECT_LE(over, c.maxOver) << c.epicCrates;
    }

    // Each call draws anew from the engine's generator, so a seed repeats the answers.
    save.EarnedEpicCrates = 9;
    // Nine crates, set above, lie in the random range from 5 to 14. With a count outside it the
    // twenty answers would be all alike and different seeds could not be told apart.
    auto draws = [&](std::uint32_t seed) {
        g->random().Seed(seed);
        std::vector<bool> out;
        for (int i = 0; i < 20; ++i)
            out.push_back(game.IsPlayerOverAdThreshold());
        return out;
    };
    EXPECT_EQ(draws(77), draws(77));
    EXPECT_NE(draws(77), draws(78));
}

TEST(Adverts, TheRecentAdvertWindowIsFortySeconds) {
    GameWorld g;
    CGame& game = g.game();
    g.test().Frames(1);
    EXPECT_TRUE(game.PastRecentAdWindow()) << "no advert yet";
    // Moves the clock well past 40 s, so the advert times set below, 39.9 s and 40.0 s back, still
    // lie after time zero.
    g.test().RunFor(50.0, 0.25);
    const double now = g->clock().preciseTime();
    game.SetLastAdTime(now - 39.9);
    EXPECT_FALSE(game.PastRecentAdWindow());
    // Exactly 40 s counts as past, so the limit itself belongs to the allowed side.
    game.SetLastAdTime(now - 40.0);
    EXPECT_TRUE(game.PastRecentAdWindow());
}

TEST(Sponsors, ALinkInTheListOpensAndAnyOtherIndexOpensNothing) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    auto& browser = g.Service<engine::DesktopBrowser>();
    // Four links make 0 to 3 the valid indices. The calls further down use -1 and 4, the nearest
    // values outside, and 1000, and each leaves one log line and no opened page.
    ASSERT_EQ(game.sponsors.SponsorLinks.size(), 4u);
    game.GoToSponsorLink(2);
    ASSERT_EQ(browser.opened().size(), 1u);
    EXPECT_EQ(browser.opened()[0], g->settings().GetString("sponsor.link.2"));

    engine::LogCapture logs;
    for (int index : {-1, 4, 1000})
        game.GoToSponsorLink(index);
    EXPECT_EQ(browser.opened().size(), 1u);
    EXPECT_EQ(logs.Count("GoToSponsorLink(): no sponsor"), 3);
}

// One local time with the answers expected from IsDCDayToday and IsDCDaySoon. No row has both
// true: "soon" ends where "today" begins.
struct DayCase {
    const char* name;
    DateTime local;
    bool today;
    bool soon;
};

TEST(DoubleCoinDays, TheWindowEdges) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    const CGame& game = g.game();
    EXPECT_EQ(game.dcDays.dcDaysStart, kStart);
    EXPECT_EQ(game.dcDays.dcDaysEnd, kEnd);
    const std::int64_t tick = 1;
    // 72 hours before 28 October 00:00 is 25 October 00:00. That instant is not yet "soon", a tick
    // later is, and the start itself no longer is. "Today" includes both its ends, so the row at
    // kEnd is still true and one tick later is false.
    const DateTime soonEdge = kStart - engine::TimeSpan::FromHours(72);
    const DayCase cases[] = {
        {"a week before", kStart.AddDays(-7), false, false},
        {"exactly 72 h before", soonEdge, false, false},
        {"a tick later", soonEdge.AddTicks(tick), false, true},
        {"a tick before the start", kStart.AddTicks(-tick), false, true},
        {"the start", kStart, true, false},
        {"midway", kStart.AddDays(2.5), true, false},
        {"the end", kEnd, true, false},
        {"a tick after the end", kEnd.AddTicks(tick), false, false},
    };
    // One booted world serves all the rows, which shows that both answers follow the current clock
    // and are not fixed at boot.
    for (const DayCase& c : cases) {
        SetLocalNow(g.world(), c.local);
        EXPECT_EQ(game.IsDCDayToday(), c.today) << c.name;
        EXPECT_EQ(game.IsDCDaySoon(), c.soon) << c.name;
    }
    // Both times checked next would give true with the switch on: kStart is "today" and an hour
    // earlier is "soon".
    g.game().dcDays.doDcDay = false;
    SetLocalNow(g.world(), kStart);
    EXPECT_FALSE(game.IsDCDayToday());
    SetLocalNow(g.world(), kStart.AddHours(-1));
    EXPECT_FALSE(game.IsDCDaySoon());
}

TEST(DoubleCoinDays, BeforeTheStartTheEventIsAnnouncedOnceAsNotificationEight) {
    GameWorld g;
    // Set before the launch, because the launch fills the splash panels and schedules the
    // notification. Twelve hours ahead lies inside the 72-hour "soon" range.
    SetLocalNow(g.world(), kStart.AddHours(-12));
    ASSERT_TRUE(g.RunUntil([&] { return g.game().loading.startCompleted; }));
    ASSERT_TRUE(g.game().splashScene.menuSplash);
    EXPECT_TRUE(g.game().splashScene.menuSplash->DCDayPanel->activeSelf());
    EXPECT_TRUE(g.game().splashScene.menuSplash->DCDaySoon->activeSelf());
    EXPECT_FALSE(g.game().splashScene.menuSplash->DCDayToday->activeSelf());

    auto& notifications = g.Service<engine::LocalNotificationStore>();
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    const engine::LocalNotification& n = notifications.scheduled()[0];
    EXPECT_EQ(n.id, 8);
    EXPECT_EQ(n.fireTime, kStart);
    EXPECT_EQ(n.title, "Free Double Coins!");
    EXPECT_EQ(n.text, "Double Coin Event has started, play now for free double coins!");
    EXPECT_EQ(n.badgeNumber, -1);

    // A language change schedules it again under the same id: still one.
    g.game().SetDCDaysNotification();
    EXPECT_EQ(notifications.scheduled().size(), 1u);

    // After the start nothing is scheduled any more.
    notifications.Cancel(8);
    // The event is still running at this time, yet a notification for its start would be late. The
    // Cancel before it empties the store, so anything found there would come from the call below.
    SetLocalNow(g.world(), kStart.AddHours(1));
    g.game().SetDCDaysNotification();
    EXPECT_TRUE(notifications.scheduled().empty());
}

// The launch's texts come from the term table in the player's language.
TEST(DoubleCoinDays, TheNoticeAndTheBailTextsAreInThePlayersLanguage) {
    GameWorld g;
    ASSERT_TRUE(g->localization().SetCurrentLanguage("French"));
    SetLocalNow(g.world(), kStart.AddHours(-12));
    ASSERT_TRUE(g.RunUntil([&] { return g.game().loading.startCompleted; }));
    auto& notifications = g.Service<engine::LocalNotificationStore>();
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    const auto french = [&](const std::string& key) {
        return g->localization().Find(key, "French");
    };
    EXPECT_EQ(notifications.scheduled()[0].title, french("Notifications/Free Double Coins!"));
    // Guards the comparison above: if the French term were missing or equal to the English one,
    // that check alone could pass without a translation.
    EXPECT_NE(notifications.scheduled()[0].title, "Free Double Coins!");
    EXPECT_EQ(g.game().bail.BailReasonText[CGame::BAIL_SIDEWAYS],
              french("ScriptMisc/You Landed Sideways!"));
}

TEST(DoubleCoinDays, TheSplashShowsTodayOrNothing) {
    {
        GameWorld g;
        SetLocalNow(g.world(), kStart.AddDays(1));
        ASSERT_TRUE(g.RunUntil([&] { return g.game().loading.startCompleted; }));
        EXPECT_TRUE(g.game().splashScene.menuSplash->DCDayPanel->activeSelf());
        EXPECT_FALSE(g.game().splashScene.menuSplash->DCDaySoon->activeSelf());
        EXPECT_TRUE(g.game().splashScene.menuSplash->DCDayToday->activeSelf());
        EXPECT_TRUE(g.Service<engine::LocalNotificationStore>().scheduled().empty());
    }
    GameWorld g;
    SetLocalNow(g.world(), kEnd.AddDays(30));
    ASSERT_TRUE(g.RunUntil([&] { return g.game().loading.startCompleted; }));
    EXPECT_FALSE(g.game().splashScene.menuSplash->DCDayPanel->activeSelf());
}

TEST(DoubleCoinDays, TheWindowComesFromTheSettingsAndABadOneTurnsTheEventOff) {
    GameWorld g;
    // Written before Boot, which takes the window from the settings; the clock is then placed
    // between the two new dates.
    g->settings().Set("doubleCoin.start", "2031-02-03 10:30");
    g->settings().Set("doubleCoin.end", "2031-02-05 00:00");
    SetLocalNow(g.world(), DateTime(2031, 2, 4, 12, 0));
    ASSERT_TRUE(g.Boot());
    EXPECT_EQ(g.game().dcDays.dcDaysStart, DateTime(2031, 2, 3, 10, 30));
    EXPECT_TRUE(g.game().IsDCDayToday());

    engine::LogCapture logs;
    GameWorld bad;
    // November has 30 days, so this is no date. The start stays valid and the clock is put a day
    // after it, inside the default window, so the event can only be off because of the bad end.
    bad->settings().Set("doubleCoin.end", "2019-11-31 00:00");
    SetLocalNow(bad.world(), kStart.AddDays(1));
    ASSERT_TRUE(bad.Boot());
    EXPECT_FALSE(bad.game().IsDCDayToday());
    EXPECT_TRUE(logs.Contains("the double-coin window is not two dates"));
    // The message names the problem without repeating the setting's value.
    EXPECT_FALSE(logs.Contains("2019-11-31"));
}

}  // namespace
