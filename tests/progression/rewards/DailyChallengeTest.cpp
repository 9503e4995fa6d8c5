/*
 * Exercises the daily letter challenge and the return rewards on a booted game whose clock the
 * tests set by hand. The first group stays in one game: it puts a streak day and its window into
 * both the reward manager and the save record, collects the letters, takes the reward, then moves
 * the clock and updates. The restart tests run two games in turn over one temporary directory, so
 * the save file alone links them. There the clock has to be set before booting, because booting
 * already judges the stored dates.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RewardRig.h"
#include "core/CNewsManager.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/services/LocalNotifications.h"
#include "engine/ui/UiText.h"

namespace zandrel::testing {
namespace {

using engine::DateTime;

// Expected dates differ only in day, hour and minute, so the year and month are fixed here. A date
// that leaves March, such as thirty days after the 3rd, has to be spelled out in full.
DateTime At(int day, int hour, int minute = 0) {
    return DateTime(2026, 3, day, hour, minute, 0, 0, DateTime::Kind::Local);
}

// The device clock and the news manager's cached date both read `when`.
void SetClock(GameWorld& g, const DateTime& when) {
    // The device keeps universal time while the tests think in local time. The cached date is
    // refreshed afterwards, or the reward code could still read the previous time. The guard on
    // the manager lets this helper run before Boot as well.
    g.world().device().SetNow(when.ToUniversalTime());
    if (g.game().NewsManager) g.game().NewsManager->GetDate();
}

// Gives nothing both when the store system is absent and when no notification has that id, so
// callers assert on the result before reading its fields.
std::optional<engine::LocalNotification> Scheduled(GameWorld& g, int id) {
    auto* store = g.world().GetSystem<engine::LocalNotificationStore>();
    return store ? store->Find(id) : std::nullopt;
}

class DailyChallenge : public RewardRig {
protected:
    void SetUp() override {
        RewardRig::SetUp();
        game().SetGameMode(CGame::MODE_ENDLESS);
        // Begins a run in endless mode up front, so a test can hand in pickups straight away.
        rewards().OnBeginRun();
    }
    void Clock(const DateTime& when) { SetClock(g, when); }
    void CompleteLetters() {
        // Letters count only in order, so the index goes back to the first one before the five are
        // handed in. The cast below relies on the five letter enumerators following one another
        // from LETTER_S.
        rewards().LetterIndex = 0;
        for (int i = 0; i < 5; ++i)
            rewards().GotPickup(
                static_cast<CTriggerPickup::ePickupType>(CTriggerPickup::LETTER_S + i));
    }
    // Today's streak day `day`, open since an hour ago, the letters not begun.
    void OnDay(int day, const DateTime& now) {
        Clock(now);
        // The manager keeps its own copies of the day and letter position beside the saved ones,
        // so the day goes into both. With `now` at 10:00 on the 10th, the window set below runs
        // from 9:00 that day to 6:00 on the 11th.
        rewards().TodayIndex = day;
        save().DailyToday = day;
        rewards().LetterIndex = 0;
        save().DailyChallengeTaken = false;
        save().DailyUnlock = now.AddHours(-1);
        save().DailyExpire = now.AddHours(20);
        rewards().resetDailyChallengeRewards();
    }
};

TEST_F(DailyChallenge, ANewRecordGivesTheFirstDayTwentyFourHours) {
    const CSave fresh(At(1, 9));
    EXPECT_EQ(fresh.DailyUnlock, At(1, 9));
    EXPECT_EQ(fresh.DailyExpire, At(2, 9));
    EXPECT_EQ(rewards().DailyChallengeRewards[0].Value, 2);
}

TEST_F(DailyChallenge, ALostStreakStartsOverWithADayOpenForFourHours) {
    OnDay(3, At(10, 12));
    rewards().LetterIndex = 2;
    // The window closed at 11:00 and the clock says 12:00, so the update finds the streak lost.
    // The day falls from 3 to 0 and the two letters already collected are dropped.
    save().DailyExpire = At(10, 11);
    rewards().UpdateDailyChallenge();
    EXPECT_EQ(rewards().TodayIndex, 0);
    EXPECT_EQ(rewards().LetterIndex, 0);
    EXPECT_EQ(save().DailyToday, 0);
    // The new window reaches four hours either side of the 12:00 clock, 8:00 to 16:00. Its unlock
    // lies in the past, so the day can be played at once, unlike the date four hours ahead that
    // taking a reward leaves.
    EXPECT_EQ(save().DailyUnlock, At(10, 8));
    EXPECT_EQ(save().DailyExpire, At(10, 16));
}

TEST_F(DailyChallenge, TakingADayUnlocksTheNextFourHoursLaterAndWarnsBeforeItExpires) {
    OnDay(1, At(10, 10));
    CompleteLetters();
    // Read after the letters are in, so the differences below come from the reward alone. The
    // earned counter has to rise together with the crates in stock.
    const int common = save().CratesCommon;
    const int earned = save().EarnedCommonCrates;
    rewards().OpenDailyChallengeReward();
    EXPECT_EQ(save().CratesCommon, common + 2);
    EXPECT_EQ(save().EarnedCommonCrates, earned + 2);
    // Taken at 10:00, so the next day opens at 14:00 and closes 24 hours after that, at 14:00 on
    // the 11th.
    EXPECT_EQ(save().DailyUnlock, At(10, 14));
    EXPECT_EQ(save().DailyExpire, At(11, 14));
    const auto unlock = Scheduled(g, CRewardManager::UNLOCK);
    const auto expire = Scheduled(g, CRewardManager::EXPIRE);
    ASSERT_TRUE(unlock && expire);
    EXPECT_EQ(unlock->fireTime, At(10, 14));
    EXPECT_EQ(unlock->title, "New Daily Challenge Unlocked!");
    // Day index 1 paid common crates, but the text announces what day index 2 will pay, which is
    // why it says rare.
    EXPECT_EQ(unlock->text, "Beat a Daily Challenge in Endless for 2 Rare Crates!");
    // The warning fires one hour before the 14:00 expiry, leaving time to play.
    EXPECT_EQ(expire->fireTime, At(11, 13));
    EXPECT_EQ(expire->text, "Keep your Daily Challenge streak! Play Endless for 2 Rare Crates!");
    EXPECT_EQ(unlock->badgeNumber, -1);

    // Taking it again pays nothing more.
    rewards().OpenDailyChallengeReward();
    EXPECT_EQ(save().CratesCommon, common + 2);

    // One minute before the unlock the day must not move. At 14:00 exactly it does, so the unlock
    // time itself belongs to the new day, and the letters and the taken flag start afresh with it.
    Clock(At(10, 13, 59));
    rewards().UpdateDailyChallenge();
    EXPECT_EQ(rewards().TodayIndex, 1);
    Clock(At(10, 14));
    rewards().UpdateDailyChallenge();
    EXPECT_EQ(rewards().TodayIndex, 2);
    EXPECT_EQ(rewards().LetterIndex, 0);
    EXPECT_EQ(save().DailyLetter, 0);
    EXPECT_FALSE(save().DailyChallengeTaken);
}

TEST_F(DailyChallenge, TheStreakClimbsToEpicAndStaysOnTheFifthDay) {
    // Seven visits against a five-day table: the index runs 0, 1, 2, 3, 4 and then stays at 4, so
    // the last three visits pay epic crates.
    const CRewardManager::eRewardType expected[] = {
        R::REWARD_COMMONCRATE, R::REWARD_COMMONCRATE, R::REWARD_RARECRATE, R::REWARD_RARECRATE,
        R::REWARD_EPICCRATE,   R::REWARD_EPICCRATE,   R::REWARD_EPICCRATE};
    OnDay(0, At(1, 8));
    DateTime now = At(1, 8);
    int epic = save().CratesEpic;
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(rewards().TodayIndex, std::min(day, 4));
        CompleteLetters();
        // Held by reference so that the same row can be read before and after the reward is
        // opened. On the sixth and seventh visits this is the fifth day's row again, and the check
        // for false shows that its acquired mark was cleared in between.
        const CReward& today =
            rewards().DailyChallengeRewards[static_cast<std::size_t>(rewards().TodayIndex)];
        EXPECT_EQ(today.Type, expected[day]);
        EXPECT_FALSE(today.Acquired);
        rewards().OpenDailyChallengeReward();
        EXPECT_TRUE(today.Acquired);
        // Twenty hours lands between the next unlock and its expiry. A reward taken at 8:00 on the
        // 1st unlocks at 12:00 and expires at 12:00 on the 2nd, and the next visit is at 4:00 on
        // the 2nd. A step over 28 hours would lose the streak.
        now = now.AddHours(20);
        Clock(now);
        rewards().UpdateDailyChallenge();
    }
    // Three epic days at two crates each.
    EXPECT_EQ(save().CratesEpic, epic + 6);
    // Taking day 4 announced epic crates for the days after it.
    EXPECT_NE(Scheduled(g, CRewardManager::UNLOCK)->text.find("Epic Crates!"), std::string::npos);
}

TEST_F(DailyChallenge, TheCrateSequenceEndsAfterTodaysCount) {
    OnDay(2, At(5, 9));
    // Nothing comes out until the first crate has been taken. Day index 2 pays two rare crates:
    // TakeFirst uses up one, the next call returns the second, and the call after that ends the
    // sequence.
    EXPECT_EQ(rewards().GetNextDailyChallengeCrateReward(), R::REWARD_NONE);
    rewards().TakeFirstDailyChallengeCrateReward();
    EXPECT_EQ(rewards().GetNextDailyChallengeCrateReward(), R::REWARD_RARECRATE);
    EXPECT_EQ(rewards().GetNextDailyChallengeCrateReward(), R::REWARD_NONE);
}

TEST_F(DailyChallenge, TheLettersLightInOrder) {
    engine::UiText s, k, a;
    rewards().LetterIndex = 2;
    // An index of 2 means two letters are collected, so the first two texts turn yellow and the
    // third stays grey. The list is shorter than the word and ends in a null, which the update has
    // to tolerate.
    rewards().UpdateDailyChallengeProgressUI({&s, &k, &a, nullptr});
    EXPECT_EQ(s.color, engine::Vector4(1.0f, 0.92f, 0.016f, 1.0f));
    EXPECT_EQ(k.color, engine::Vector4(1.0f, 0.92f, 0.016f, 1.0f));
    EXPECT_EQ(a.color, engine::Vector4(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(DailyChallenge, ReturnDatesMoveFromTodayAndTheirNotificationsSpeakTheLanguage) {
    Clock(At(3, 9));
    rewards().UpdateReturnRewards();
    // The three return dates lie 4, 7 and 14 days after the visit and keep its time of day.
    EXPECT_EQ(save().ReturnRewardDateShort, At(7, 9));
    EXPECT_EQ(save().ReturnRewardDateMedium, At(10, 9));
    EXPECT_EQ(save().ReturnRewardDateLong, At(17, 9));
    struct Expected {
        int id;
        DateTime when;
        const char* title;
    };
    // Ids 2, 4 and 6 fire on the return dates themselves, and 3, 5 and 7 warn twenty hours after
    // them: 9:00 on the 7th gives 5:00 on the 8th. The last three are plain reminders 1, 30 and 60
    // days after the visit.
    const Expected expected[] = {
        {2, At(7, 9), "Hey, Let's Skate!"},
        {3, At(8, 5), "Free Common Crates Expire Soon!"},
        {4, At(10, 9), "Come Skate, You're doing Great!"},
        {5, At(11, 5), "Free Rare Crates Expire Soon!"},
        {6, At(17, 9), "Want to Skate? Got a Surprise for You!"},
        {7, At(18, 5), "Free Epic Crates Expire Soon!"},
        {9, At(4, 9), "Ready to skate more?"},
        {10, DateTime(2026, 4, 2, 9, 0, 0, 0, DateTime::Kind::Local), "Skate and Create!"},
        {11, DateTime(2026, 5, 2, 9, 0, 0, 0, DateTime::Kind::Local), "Keep it up!"},
    };
    for (const Expected& e : expected) {
        const auto n = Scheduled(g, e.id);
        ASSERT_TRUE(n) << e.id;
        EXPECT_EQ(n->fireTime, e.when) << e.id;
        EXPECT_EQ(n->title, e.title) << e.id;
    }
    EXPECT_EQ(Scheduled(g, 3)->text, "Come get your Free Common Crates before they Expire!");

    // The texts are looked up when the notifications are scheduled, so a change of language shows
    // after the next update. That update also replaces the entry under the same id, moving it from
    // the 7th to the 8th.
    ASSERT_TRUE(g->localization().SetCurrentLanguage("French"));
    Clock(At(4, 9));
    rewards().UpdateReturnRewards();
    EXPECT_EQ(Scheduled(g, 2)->title, "H\u00e9, viens rider\u00a0!");
    EXPECT_EQ(Scheduled(g, 2)->fireTime, At(8, 9));
    EXPECT_EQ(save().ReturnRewardDateShort, At(8, 9));
}

// --- across restarts ---

class DailyRestart : public ::testing::Test {
protected:
    GameWorld::Setup InDir() {
        GameWorld::Setup setup;
        setup.world.dataDir = dir.path();
        return setup;
    }
    // The record as a game from before the taken flag stored it; written
    // once the game that made it has closed (closing saves).
    static std::string WithoutTakenFlag(GameWorld& g) {
        CSaveManager& saves = *g.game().SaveManager;
        saves.Save->PreSave();
        auto json = saves.Save->ToJson();
        json.erase("DailyChallengeTaken");
        // Encrypted by the game's own save manager so that the next game can load it like an
        // ordinary save. A failed encryption comes back as an empty string, which Store rejects.
        return saves.Encrypt(json.dump()).value_or("");
    }
    void Store(const std::string& record) {
        ASSERT_FALSE(record.empty());
        ASSERT_TRUE(engine::files::WriteAll(dir.File(CSaveManager::kSaveFileName), record));
    }

    TempDir dir;
};

TEST_F(DailyRestart, ACompletedDayNotTakenStaysTakeableAfterARestart) {
    {
        GameWorld g(InDir());
        SetClock(g, At(6, 9));
        ASSERT_TRUE(g.Boot());
        CRewardManager& rewards = *g.game().RewardManager;
        CSave& save = *g.game().SaveManager->Save;
        // Sets the day in the manager and the record together. The window runs from 8:00 on the
        // 6th to 8:00 on the 7th, so the relaunch at 11:00 is still inside it.
        rewards.TodayIndex = save.DailyToday = 1;
        save.DailyUnlock = At(6, 8);
        save.DailyExpire = At(7, 8);
        rewards.LetterIndex = 0;
        for (int i = 0; i < 5; ++i)
            rewards.GotPickup(
                static_cast<CTriggerPickup::ePickupType>(CTriggerPickup::LETTER_S + i));
        g.game().SaveManager->SaveGame();
    }
    GameWorld g(InDir());
    SetClock(g, At(6, 11));
    ASSERT_TRUE(g.Boot());
    CRewardManager& rewards = *g.game().RewardManager;
    CSave& save = *g.game().SaveManager->Save;
    rewards.UpdateDailyChallenge();
    EXPECT_EQ(rewards.TodayIndex, 1);
    // The finished letters come back from the file while the reward is still open, so a player who
    // quit before taking it loses nothing.
    EXPECT_EQ(rewards.LetterIndex, 5);
    EXPECT_FALSE(rewards.DailyChallengeRewards[1].Acquired);
    const int common = save.CratesCommon;
    rewards.OpenDailyChallengeReward();
    EXPECT_EQ(save.CratesCommon, common + 2);
    // The reward was taken at 11:00, so the next day opens at 15:00.
    SetClock(g, At(6, 15));
    rewards.UpdateDailyChallenge();
    EXPECT_EQ(rewards.TodayIndex, 2);
}

TEST_F(DailyRestart, ATakenDayReadsTakenAfterARestart) {
    {
        GameWorld g(InDir());
        SetClock(g, At(6, 9));
        ASSERT_TRUE(g.Boot());
        CRewardManager& rewards = *g.game().RewardManager;
        // Sets the finished letters directly in the manager and the record, without going through
        // the pickups. Taking at 9:00 puts the next unlock at 13:00, so the relaunch at 10:00
        // still shows the same day, now taken.
        rewards.LetterIndex = 5;
        g.game().SaveManager->Save->DailyLetter = 5;
        rewards.OpenDailyChallengeReward();
    }
    GameWorld g(InDir());
    SetClock(g, At(6, 10));
    ASSERT_TRUE(g.Boot());
    CRewardManager& rewards = *g.game().RewardManager;
    EXPECT_TRUE(rewards.DailyChallengeRewards[0].Acquired);
    const int common = g.game().SaveManager->Save->CratesCommon;
    rewards.OpenDailyChallengeReward();
    EXPECT_EQ(g.game().SaveManager->Save->CratesCommon, common);
}

// Relaunched once its next day has come, an older record's taken day moves
// on to the next rather than paying the same day again.
TEST_F(DailyRestart, AnOlderRecordPastItsNextDayMovesOnWithoutPayingAgain) {
    std::string record;
    {
        GameWorld g(InDir());
        SetClock(g, At(6, 9));
        ASSERT_TRUE(g.Boot());
        CSave& save = *g.game().SaveManager->Save;
        save.DailyLetter = 5;
        // These are the dates that taking the reward at 9:00 leaves: four hours ahead, then 24
        // more. By the relaunch at 15:00 the unlock has passed, so a record without the flag must
        // be recognised as taken even when its next day is already open.
        save.DailyUnlock = At(6, 13);
        save.DailyExpire = At(7, 13);
        record = WithoutTakenFlag(g);
    }
    Store(record);
    GameWorld g(InDir());
    SetClock(g, At(6, 15));
    ASSERT_TRUE(g.Boot());
    CRewardManager& rewards = *g.game().RewardManager;
    // Booting alone moves the day on; no update is called here.
    EXPECT_EQ(rewards.TodayIndex, 1) << "the next day";
    EXPECT_EQ(rewards.LetterIndex, 0) << "nothing of day 1 left to take";
    EXPECT_FALSE(rewards.GotAllLetterPickups());
}

// Letters done but never taken: the reset's unlock, not a taking's.
TEST_F(DailyRestart, AnOlderRecordNeverTakenStaysTakeable) {
    std::string record;
    {
        GameWorld g(InDir());
        SetClock(g, At(6, 9));
        ASSERT_TRUE(g.Boot());
        CSave& save = *g.game().SaveManager->Save;
        save.DailyLetter = 5;
        // These are the dates a restarted streak gets at 9:00: four hours back and four ahead. The
        // window is eight hours long rather than the 24 that a taking leaves, and with its five
        // letters done the day must remain open to take.
        save.DailyUnlock = At(6, 5);
        save.DailyExpire = At(6, 13);
        record = WithoutTakenFlag(g);
    }
    Store(record);
    GameWorld g(InDir());
    SetClock(g, At(6, 10));
    ASSERT_TRUE(g.Boot());
    CRewardManager& rewards = *g.game().RewardManager;
    EXPECT_EQ(rewards.TodayIndex, 0);
    EXPECT_FALSE(rewards.DailyChallengeRewards[0].Acquired);
}

TEST_F(DailyRestart, AnOlderRecordWaitingForItsNextDayReadsTaken) {
    std::string record;
    {
        GameWorld g(InDir());
        SetClock(g, At(6, 9));
        ASSERT_TRUE(g.Boot());
        CSave& save = *g.game().SaveManager->Save;
        // As an older game left it: the reward taken at 9:00, no taken flag.
        save.DailyLetter = 5;
        save.DailyUnlock = At(6, 13);
        save.DailyExpire = At(7, 13);
        record = WithoutTakenFlag(g);
    }
    Store(record);
    GameWorld g(InDir());
    SetClock(g, At(6, 10));
    ASSERT_TRUE(g.Boot());
    CRewardManager& rewards = *g.game().RewardManager;
    // At 10:00 the unlock is still three hours off, so the day index stays at 0 and the missing
    // flag has to be worked out from the dates. Opening the reward again must then pay nothing.
    EXPECT_TRUE(rewards.DailyChallengeRewards[0].Acquired);
    const int common = g.game().SaveManager->Save->CratesCommon;
    rewards.OpenDailyChallengeReward();
    EXPECT_EQ(g.game().SaveManager->Save->CratesCommon, common);
    SetClock(g, At(6, 13));
    rewards.UpdateDailyChallenge();
    EXPECT_EQ(rewards.TodayIndex, 1);
}

// One absence and the crates it should pay.
struct ReturnCase {
    double hoursAway;
    int common, rare, epic;
};

class ReturnWindows : public DailyRestart, public ::testing::WithParamInterface<ReturnCase> {};

// The cases mark the edges of the windows. Exactly 14 days pays, so a window includes its first
// moment; exactly 5 days, 24 hours after the short date, pays nothing, so that window has closed
// by then. A return inside one window pays that window's crates only.
TEST_P(ReturnWindows, TheFrontEndPaysTheCratesOfTheWindowItLandsIn) {
    const ReturnCase c = GetParam();
    const DateTime left = At(1, 12);
    CSave before;
    {
        GameWorld g(InDir());
        SetClock(g, left);
        ASSERT_TRUE(g.Boot());
        // Set a second time because the news manager may not have been there to refresh its date
        // before the boot. The return dates are then counted from this moment.
        SetClock(g, left);
        g.game().RewardManager->UpdateReturnRewards();
        // Copied out while the game is alive, since its record goes away with it. The second
        // game's counts are compared with this copy.
        before = *g.game().SaveManager->Save;
    }
    GameWorld g(InDir());
    SetClock(g, left.AddHours(c.hoursAway));
    // The boot by itself leads to the front end and pays the crates, so no reward method is
    // called.
    ASSERT_TRUE(g.Boot());
    const CSave& save = *g.game().SaveManager->Save;
    EXPECT_EQ(save.CratesCommon, before.CratesCommon + c.common);
    EXPECT_EQ(save.CratesRare, before.CratesRare + c.rare);
    EXPECT_EQ(save.CratesEpic, before.CratesEpic + c.epic);
    // And the dates count again from this visit.
    EXPECT_EQ(save.ReturnRewardDateShort, left.AddHours(c.hoursAway).AddDays(4));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReturnWindows, ::testing::Values(
    ReturnCase{4 * 24 + 3,  2, 0, 0},
    ReturnCase{7 * 24 + 10, 0, 2, 0},
    ReturnCase{14 * 24,     0, 0, 2},
    ReturnCase{5 * 24,      0, 0, 0}));
// clang-format on

}  // namespace
}  // namespace zandrel::testing
