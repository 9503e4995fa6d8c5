// The daily challenge's streak and crates, and the return rewards with their
// local notifications; "now" is the news manager's cached local date.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/ScriptLocalization.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/services/LocalNotifications.h"
#include "engine/ui/UiText.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

// Falls back to the device clock when there is no game or news manager, so callers get a date in
// either case.
engine::DateTime CRewardManager::now() const {
    if (game && game->NewsManager) return game->NewsManager->TodaysDate();
    return world().device().Now();
}

// With no news manager this does nothing, since now() then reads the device clock directly. Call
// it before now() wherever the date about to be stored should be fresh.
void CRewardManager::refreshDate() {
    if (game && game->NewsManager) game->NewsManager->GetDate();
}

// Replaces each entry whole, so the Acquired flags are lost too. Initialize therefore runs this
// before UpdateDailyChallenge, which restores today's flag from the save. Days past the end of the
// table keep a default reward.
void CRewardManager::setDailyChallengeRewards() {
    for (std::size_t i = 0; i < DailyChallengeRewards.size(); ++i) {
        CReward reward;
        if (i < data.DailyChallengeRewardTypes.size()) {
            const CRewardType& row = data.DailyChallengeRewardTypes[i];
            const int low = static_cast<int>(row.ValueRange.x);
            const int high = static_cast<int>(row.ValueRange.y);
            reward.Type = row.Type;
            // A range with equal ends is used as it stands, with neither a random draw nor
            // rounding.
            reward.Value = low == high ? low : roundUp(world().random().Range(low, high + 1));
        }
        DailyChallengeRewards[i] = reward;
    }
}

void CRewardManager::resetDailyChallengeRewards() {
    for (CReward& reward : DailyChallengeRewards)
        reward.Acquired = false;
}

// Moves the streak by comparing the date with the two stored in the save. At or past DailyExpire
// the streak restarts at day 0. Otherwise it advances one day, provided DailyUnlock has come, the
// word is complete and the reward was taken. While the game loads, the state is first restored
// from the save and the cached date is used without a refresh.
void CRewardManager::UpdateDailyChallenge() {
    engine::TraceCall(*this, "CRewardManager::UpdateDailyChallenge");
    CSave* s = save();
    if (!game || !s) return;
    if (game->GameState() == CGame::GAME_LOAD) {
        // The saved values are clamped because TodayIndex is used directly as an array index.
        // LetterIndex may equal kLetters, which means the word is complete.
        TodayIndex = std::clamp(s->DailyToday, 0, kDailyDays - 1);
        LetterIndex = std::clamp(s->DailyLetter, 0, kLetters);
        // Only taking a reward puts the next day's unlock in the future, and
        // its expiry a day past that: a record from before the taken flag with
        // its letters done and either was taken, whether its next day has come
        // or not (a day lost is better than a day paid twice).
        const bool older = !s->DailyChallengeTakenRead;
        // LetterIndex must already be restored here, because the test for a finished word depends
        // on it.
        if (older && GotAllLetterPickups() && (now() < s->DailyUnlock || unlockSetByTaking(*s)))
            s->DailyChallengeTaken = true;
        // The day's reward stays takeable across a restart until it is taken.
        DailyChallengeRewards[static_cast<std::size_t>(TodayIndex)].Acquired =
            s->DailyChallengeTaken;
    } else {
        refreshDate();
    }
    const engine::DateTime today = now();
    const double unlockHours = data.DailyChallengeUnlockDelay();
    // Expiry is tested before unlocking, so a player who returns after both dates loses the streak
    // instead of advancing.
    if (today >= s->DailyExpire) {
        TodayIndex = 0;
        LetterIndex = 0;
        s->DailyToday = TodayIndex;
        s->DailyLetter = LetterIndex;
        s->DailyChallengeTaken = false;
        resetDailyChallengeRewards();
        // The unlock date is put in the past so that it cannot hold back the fresh first day,
        // while the expiry leaves one unlock delay from now to finish it.
        s->DailyUnlock = today.AddHours(-unlockHours);
        s->DailyExpire = today.AddHours(unlockHours);
        return;
    }
    // A completed day moves on only once its reward was taken.
    if (today < s->DailyUnlock || !GotAllLetterPickups() || !s->DailyChallengeTaken) return;
    // The last day repeats instead of wrapping to day 0. Both dates stay as they were, so the new
    // day has to be completed and taken before the expiry set when the previous reward was taken.
    TodayIndex = std::min(kDailyDays - 1, TodayIndex + 1);
    LetterIndex = 0;
    s->DailyToday = TodayIndex;
    s->DailyLetter = LetterIndex;
    s->DailyChallengeTaken = false;
    // On a repeated last day the same slot is paid again, so its flag from the previous taking has
    // to be cleared.
    if (TodayIndex == kDailyDays - 1) DailyChallengeRewards[kDailyDays - 1].Acquired = false;
}

// Recognises dates written by OpenDailyChallengeReward from the gap between them, to within a
// minute. With delays of, say, 24 and 48 hours, taking leaves a gap of 24 hours while a streak
// reset leaves 48. The two can be told apart as long as the expire delay is not three times the
// unlock delay.
bool CRewardManager::unlockSetByTaking(const CSave& s) const {
    const double hours = (s.DailyExpire - s.DailyUnlock).TotalHours();
    const double taking = data.DailyChallengeExpireDelay() - data.DailyChallengeUnlockDelay();
    return std::abs(hours - taking) < 1.0 / 60.0;
}

void CRewardManager::OpenDailyChallengeReward() {
    engine::TraceCall(*this, "CRewardManager::OpenDailyChallengeReward");
    CSave* s = save();
    if (!game || !s) return;
    CReward& reward = DailyChallengeRewards[static_cast<std::size_t>(TodayIndex)];
    // Either flag blocks a second payment: Acquired belongs to the reward in memory,
    // DailyChallengeTaken to the save.
    if (reward.Acquired || s->DailyChallengeTaken) return;
    if (reward.Type == REWARD_EPICCRATE)
        s->EarnedEpicCrates = engine::math::SaturatingAdd(s->EarnedEpicCrates, reward.Value);
    else if (reward.Type == REWARD_RARECRATE)
        s->EarnedRareCrates = engine::math::SaturatingAdd(s->EarnedRareCrates, reward.Value);
    else if (reward.Type == REWARD_COMMONCRATE)
        s->EarnedCommonCrates = engine::math::SaturatingAdd(s->EarnedCommonCrates, reward.Value);
    openReward(reward);
    // This flag is what lets UpdateDailyChallenge move to the next day once the unlock date has
    // come.
    s->DailyChallengeTaken = true;
    refreshDate();
    const engine::DateTime today = now();
    s->DailyUnlock = today.AddHours(data.DailyChallengeUnlockDelay());
    s->DailyExpire = today.AddHours(data.DailyChallengeExpireDelay());
    using Terms = ScriptLocalization::Notifications;
    // TodayIndex has not advanced yet, so this text describes the following day's crates.
    const std::string crates = nextDayCratesText();
    scheduleNotification(UNLOCK, s->DailyUnlock, Terms::New_Daily_Challenge_Unlocked_(),
                         Terms::Beat_a_Daily_Challenge_in_Endless_for() + " " + crates);
    // The warning fires one hour before the streak is lost.
    scheduleNotification(EXPIRE, today.AddHours(data.DailyChallengeExpireDelay() - 1),
                         Terms::Daily_Challenge_is_Expiring_(),
                         Terms::Keep_your_Daily_Challenge_streak_Play_Endless_for() + " " + crates);
    // Saved last, so that the crates, the taken flag and both dates are written together.
    if (game->SaveManager) game->SaveManager->SaveGame();
}

// The crate word follows from the day index, not from the reward's Type, so the reward table has
// to agree with it: index 1 is common, 2 and 3 are rare, later ones epic. On the last day the text
// names that same day again.
std::string CRewardManager::nextDayCratesText() const {
    const int next = std::min(TodayIndex + 1, kDailyDays - 1);
    const std::string word = next == 1   ? ScriptLocalization::Common_Crates_()
                             : next <= 3 ? ScriptLocalization::Rare_Crates_()
                                         : ScriptLocalization::Epic_Crates_();
    return std::to_string(DailyChallengeRewards[static_cast<std::size_t>(next)].Value) + " " + word;
}

// Counts first and compares afterwards. Starting from 0 with a Value of 3, two calls return the
// type and the third returns REWARD_NONE. The -1 set by OnBeginRun keeps the sequence closed.
CRewardManager::eRewardType CRewardManager::GetNextDailyChallengeCrateReward() {
    if (numDailyChallengeRewardCratesTaken < 0) return REWARD_NONE;
    ++numDailyChallengeRewardCratesTaken;
    const CReward& today = DailyChallengeRewards[static_cast<std::size_t>(TodayIndex)];
    if (numDailyChallengeRewardCratesTaken >= today.Value) return REWARD_NONE;
    return today.Type;
}

void CRewardManager::UpdateDailyChallengeProgressUI(const Labels& letters) const {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // A LetterIndex of 2 lights the labels at 0 and 1. Null labels are skipped.
        if (letters[i])
            letters[i]->color = LetterIndex >= static_cast<int>(i) + 1 ? kLetterLit : kLetterUnlit;
    }
}

// Does nothing when the world has no notification system, so callers need not check for one.
void CRewardManager::scheduleNotification(int id, const engine::DateTime& when,
                                          const std::string& title, const std::string& text) const {
    auto* notifications = world().GetSystem<engine::LocalNotifications>();
    if (!notifications) return;
    engine::LocalNotification notification;
    notification.id = id;
    notification.fireTime = when;
    notification.title = title;
    notification.text = text;
    notification.badgeNumber = -1;
    notifications->Schedule(notification);
}

// Dates set from a clock that reads earlier than one the game has already
// seen would come due again when the clock is put right: the return check
// pays nothing for them.
void CRewardManager::noteClock(CSave& s, const engine::DateTime& today) const {
    const std::int64_t clock = today.ToFileTimeUtc();
    const std::int64_t slack = engine::TimeSpan::FromMinutes(clockBackSlackMinutes).ticks();
    // Small backward steps within the slack are tolerated. With a slack of, say, 5 minutes and a
    // latest time of 12:00, 11:58 passes and 11:50 counts as set back.
    const bool back = clock < s.LatestClockTicks - slack;
    // Warns only when the state changes, not on each call while the clock stays behind.
    if (back && !s.ReturnRewardClockBack) {
        engine::Log::Warningf(
            "Rewards: the clock reads {}, before the latest time seen; the return dates set now "
            "pay no crates",
            today.ToString());
    }
    s.ReturnRewardClockBack = back;
    // The latest time never moves down, so the flag stays set until the clock has caught up to
    // within the slack.
    s.LatestClockTicks = std::max(s.LatestClockTicks, clock);
}

// Each call pushes the return dates and their notifications forward from the current date, so they
// come due only if no further call is made for that long. A call on the 1st at 18:00 puts the
// short reward on the 5th at 18:00 and its expiry warning on the 6th at 14:00.
void CRewardManager::UpdateReturnRewards() {
    engine::TraceCall(*this, "CRewardManager::UpdateReturnRewards");
    CSave* s = save();
    if (!game || !s) return;
    refreshDate();
    const engine::DateTime today = now();
    // Has to use the same date as the lines below, because the flag it sets describes the return
    // dates stored by this call.
    noteClock(*s, today);
    using Terms = ScriptLocalization::Notifications;
    constexpr double kExpiringHours = 20.0;
    // The day 1, 30 and 60 notices are plain reminders: no reward date is stored for them.
    scheduleNotification(RETURN_DAY01, today.AddDays(1), Terms::Ready_to_skate_more_(),
                         Terms::Hit_the_streets_in_Zandrel_2_());
    s->ReturnRewardDateShort = today.AddDays(4);
    scheduleNotification(RETURN_SHORT, s->ReturnRewardDateShort, Terms::Hey_Let_s_Skate_(),
                         Terms::Free_Common_Crates_for_a_Limited_Time_());
    scheduleNotification(RETURN_SHORTEXPIRING, s->ReturnRewardDateShort.AddHours(kExpiringHours),
                         Terms::Free_Common_Crates_Expire_Soon_(),
                         Terms::Come_get_your_Free_Common_Crates_before_they_Expir());
    s->ReturnRewardDateMedium = today.AddDays(7);
    scheduleNotification(RETURN_MEDIUM, s->ReturnRewardDateMedium,
                         Terms::Come_Skate_You_re_doing_Great_(),
                         Terms::Free_Rare_Crates_for_a_Limited_Time_());
    scheduleNotification(RETURN_MEDIUMEXPIRING, s->ReturnRewardDateMedium.AddHours(kExpiringHours),
                         Terms::Free_Rare_Crates_Expire_Soon_(),
                         Terms::Come_get_your_Free_Rare_Crates_before_they_Expire_());
    s->ReturnRewardDateLong = today.AddDays(14);
    scheduleNotification(RETURN_LONG, s->ReturnRewardDateLong,
                         Terms::Want_to_Skate_Got_a_Surprise_for_You_(),
                         Terms::Free_Epic_Crates_for_a_Limited_Time_());
    scheduleNotification(RETURN_LONGEXPIRING, s->ReturnRewardDateLong.AddHours(kExpiringHours),
                         Terms::Free_Epic_Crates_Expire_Soon_(),
                         Terms::Come_get_your_Free_Epic_Crates_before_they_Expire_());
    scheduleNotification(RETURN_DAY30, today.AddDays(30), Terms::Skate_and_Create_(),
                         Terms::Continue_your_journey_in_Zandrel_2_());
    scheduleNotification(RETURN_DAY60, today.AddDays(60), Terms::Keep_it_up_(),
                         Terms::Your_Zandrel_2_career_is_waiting_for_you_());
    if (game->SaveManager) game->SaveManager->SaveGame();
}

}  // namespace zandrel
