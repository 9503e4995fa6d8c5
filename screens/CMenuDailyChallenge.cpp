/*
 * Runs the daily challenge page, which shows the letters, a row of days and, in the front end, a
 * countdown. SetState opens and closes it, and updateChallengeRewards redraws the days from the
 * reward manager. In the end menu, or a pause that offers rewards, btnToday takes today's reward,
 * chooses the page to follow and sets tookReward; Update then waits until transitionTime before
 * closing. In the front end, Update drives the timer instead, and Shop or Back closes the page.
 */
#include "screens/CMenuDailyChallenge.h"

#include <fmt/format.h>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/rewards/CReward.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuShop.h"
#include "ui/CMenuHeader.h"
#include "ui/UIPulse.h"

namespace zandrel {

namespace {

// Gives null for an index outside the list, so the per-day lists may be shorter than the number of
// days and callers need just one test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

}  // namespace

CRewardManager* CMenuDailyChallenge::rewards() const {
    return page.game ? page.game->RewardManager.get() : nullptr;
}

// openTime and transitionTime are both taken from this clock, so they can be compared with it
// directly.
double CMenuDailyChallenge::now() const {
    return world().clock().preciseTime();
}

// Binds the page first, because rewards() goes through page.game. It then collects the letter
// labels, wires the buttons, works out which days count as acquired and ends in the off state.
void CMenuDailyChallenge::Initialize(CGame& g, CMenuManager& /*menuManager*/,
                                     CMenuHeader* menuHeader, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    if (pfbLetters && DailyChallengeNode) {
        engine::SceneObject* letters =
            CMenuManager::CreateMenu(world(), *pfbLetters, *DailyChallengeNode);
        if (letters) {
            for (engine::UiText* label : letters->GetComponentsInChildren<engine::UiText>(true))
                DailyChallengeLetters.push_back(label);
        }
    }
    pulseComponents.clear();
    for (int i = 0; i < static_cast<int>(DayPanels.size()); ++i) {
        engine::UiButton* day = DayPanels[i].get();
        // A missing panel still adds a null entry, which keeps the position in this list equal to
        // the day index.
        pulseComponents.push_back(day ? day->GetComponent<UIPulse>() : nullptr);
        if (!day) continue;
        // The listener holds a Ref and tests it before the call instead of capturing a bare
        // pointer. The index is captured by value, so each button reports its own day.
        day->AddListener([self = engine::Ref<CMenuDailyChallenge>(this), i] {
            if (CMenuDailyChallenge* p = self.get()) p->btnToday(i);
        });
    }
    CMenuPage::Wire(ShopButton, *this, &CMenuDailyChallenge::Shop);
    if (CRewardManager* r = rewards()) {
        // A completed day counts as taken only when its reward was taken.
        const CSave* save =
            page.game && page.game->SaveManager ? page.game->SaveManager->Save.get() : nullptr;
        const bool taken = r->GotAllLetterPickups() && save && save->DailyChallengeTaken;
        for (int d = 0; d < static_cast<int>(r->DailyChallengeRewards.size()); ++d) {
            CReward& reward = r->DailyChallengeRewards[d];
            // With TodayIndex 2, days 0 and 1 are acquired, day 2 only if it was taken, and day 3
            // onwards is not.
            reward.Acquired = d < r->TodayIndex || (d == r->TodayIndex && taken);
            if (engine::UiText* amount = At(DayPanelAmounts, d))
                amount->SetText("X" + std::to_string(reward.Value));
        }
    }
    SetState(DAILYCHALLENGE_OFF);
}

// Tells whether today's reward can be taken right now. With no reward manager t is -1, and the
// range tests come before the index is used on the list.
bool CMenuDailyChallenge::canTake() const {
    const CRewardManager* r = rewards();
    const int t = r ? r->TodayIndex : -1;
    return r && takingAllowed() && r->GotAllLetterPickups() && t >= 0 &&
           t < static_cast<int>(r->DailyChallengeRewards.size()) &&
           !r->DailyChallengeRewards[t].Acquired;
}

// A take is possible in the end menu, or in the pause menu while the run's continue context is
// GETREWARDS; the front end just displays the challenge.
bool CMenuDailyChallenge::takingAllowed() const {
    const CMenuManager* menus = page.manager();
    if (!menus || !page.game) return false;
    return menus->MenuState() == CMenuManager::MENU_END ||
           (menus->MenuState() == CMenuManager::MENU_PAUSE &&
            page.game->ContinueContext() == CGame::GETREWARDS);
}

// OPENING runs on into OPEN and CLOSING into CLOSED within the same call. A timed wait therefore
// happens in OPEN, where Update looks at transitionTime.
void CMenuDailyChallenge::SetState(eDailyChallengeState state) {
    dailyChallengeStatePrevious = dailyChallengeState;
    dailyChallengeState = state;
    engine::TraceCall(*this, "CMenuDailyChallenge::SetState({})", static_cast<int>(state));
    const CMenuManager* menus = page.manager();
    const bool frontEnd = menus && menus->MenuState() == CMenuManager::MENU_FRONTEND;
    switch (state) {
        case DAILYCHALLENGE_OPENING: {
            page.Open(page.Term("Goals/Daily Challenge"), false, frontEnd);
            CRewardManager* r = rewards();
            // Brought up to date before the redraw below, which reads the manager's day and the
            // saved dates.
            if (frontEnd && r) r->UpdateDailyChallenge();
            CMenuPage::SetShown(ChallengeCompletePanel, !frontEnd);
            CMenuPage::SetShown(TimerPanel, frontEnd);
            if (!frontEnd && r) {
                const int t = r->TodayIndex;
                // The opening sound rises with the day: indices 0 and 1 sound common, 2 and 3
                // rare, and 4 epic.
                page.PlayMenuSound(t <= 1   ? CSoundManager::CRATE_COMMONOPEN
                                   : t <= 3 ? CSoundManager::CRATE_RAREOPEN
                                            : CSoundManager::CRATE_EPICOPEN);
            }
            tookReward = false;
            openTime = now();
            // No countdown of zero or more shows -1, so the first timer update writes its text.
            tHours = tMinutes = tSeconds = -1;
            updateChallengeRewards();
            // In a run the only way out is a take: with nothing to take, on to the reveal.
            if (!frontEnd && !canTake()) {
                page.nextEndState = CMenuEnd::END_UNLOCK;
                page.nextPauseState = CMenuPause::PAUSE_UNLOCK;
                // Nothing was taken here. The flag makes Update close the page after takeSeconds,
                // and it also blocks btnToday in the meantime.
                tookReward = true;
                transitionTime = now() + takeSeconds;
            }
            SetState(DAILYCHALLENGE_OPEN);
            break;
        }
        case DAILYCHALLENGE_OPEN:
            page.Show();
            break;
        case DAILYCHALLENGE_CLOSING:
            page.CloseBars();
            SetState(DAILYCHALLENGE_CLOSED);
            break;
        case DAILYCHALLENGE_CLOSED:
            page.HandOver();
            break;
        case DAILYCHALLENGE_OFF:
            page.Hide();
            break;
    }
}

// Redraws everything that depends on progress: letters, timer heading and days. Each day is first
// reset to a still, disabled button, and a day that can be taken is then switched on again, so
// repeated calls leave nothing over from an earlier state.
void CMenuDailyChallenge::updateChallengeRewards() {
    CRewardManager* r = rewards();
    if (!r) return;
    r->UpdateDailyChallengeProgressUI(DailyChallengeLetters);
    const bool allowed = takingAllowed();
    const bool allLetters = r->GotAllLetterPickups();
    const CMenuManager* menus = page.manager();
    if (menus && menus->MenuState() == CMenuManager::MENU_FRONTEND) {
        CMenuPage::SetShown(TimerHeaderWait, allLetters);
        CMenuPage::SetShown(TimerHeaderCollect, !allLetters);
        if (TimerTimePrefix) TimerTimePrefix->SetText(allLetters ? "Unlocks:" : "Expires:");
        const CSave* save = page.game->SaveManager ? page.game->SaveManager->Save.get() : nullptr;
        // With all letters found the countdown runs to the next unlock, otherwise to the moment
        // the current challenge expires. updateTimer counts towards this date.
        if (save) waitingDate = allLetters ? save->DailyUnlock : save->DailyExpire;
    }
    const int t = r->TodayIndex;
    for (int i = 0; i < kDays; ++i) {
        if (UIPulse* pulse = At(pulseComponents, i)) pulse->StopPulse();
        engine::UiButton* button = At(DayPanels, i);
        if (button) button->interactable = false;
        engine::UiText* title = At(DayPanelTitles, i);
        const bool acquired = i < static_cast<int>(r->DailyChallengeRewards.size()) &&
                              r->DailyChallengeRewards[i].Acquired;
        // Index 0 becomes "Challenge 1", and the last one, index 4, becomes "Challenge 5+".
        const std::string name = "Challenge " + std::to_string(i + 1) + (i == 4 ? "+" : "");
        CMenuPage::SetShown(At(DayPanelBgs, i), i != t);
        CMenuPage::SetShown(At(DayPanelBgTodays, i), i == t);
        // Days other than today need just a name and, if they are past, the completed banner.
        if (i != t) {
            if (title) title->SetText(name);
            CMenuPage::SetShown(At(DayPanelCompletedBanners, i), i < t);
            continue;
        }
        // The first four days read "Current" whether taken or not, while the fifth goes back to
        // its name once acquired. The take case below may overwrite this title.
        if (title) title->SetText(i < 4 ? "Current" : (acquired ? name : "Current:"));
        CMenuPage::SetShown(At(DayPanelCompletedBanners, i), allLetters && acquired);
        if (allLetters && !acquired && allowed) {
            if (button) button->interactable = true;
            if (title) title->SetText("Take");
            if (UIPulse* pulse = At(pulseComponents, i)) pulse->Pulse();
        }
    }
}

// Takes the reward of the pressed day. The state and tookReward tests come first, so a second
// press during the wait before closing has no effect. A day already acquired answers with the deny
// sound; other days that cannot be taken are ignored silently.
void CMenuDailyChallenge::btnToday(int dayIndex) {
    CRewardManager* r = rewards();
    if (!r || dailyChallengeState != DAILYCHALLENGE_OPEN || tookReward) return;
    if (dayIndex < 0 || dayIndex >= static_cast<int>(r->DailyChallengeRewards.size())) return;
    if (r->DailyChallengeRewards[dayIndex].Acquired) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    // Only today's reward, and only where the run's end offers it.
    if (dayIndex != r->TodayIndex || !takingAllowed() || !r->GotAllLetterPickups()) return;
    r->OpenDailyChallengeReward();
    // Redrawn after the take so that the days reflect the manager's new state.
    updateChallengeRewards();
    const CRewardManager::eRewardType type = r->DailyChallengeRewards[dayIndex].Type;
    CMenuManager* menus = page.manager();
    CMenuCrate* crate = menus ? menus->menuCrate.get() : nullptr;
    CSoundManager::eMenuSound sound = CSoundManager::TAKE_COINS;
    // TOTAL means that the reward is no crate; it is tested after the switch.
    CRewardManager::eCrateType crateType = CRewardManager::TOTAL;
    switch (type) {
        case CRewardManager::REWARD_COMMONCRATE:
            crateType = CRewardManager::CRATE_COMMON;
            sound = CSoundManager::CRATE_COMMONOPEN;
            break;
        case CRewardManager::REWARD_RARECRATE:
            crateType = CRewardManager::CRATE_RARE;
            sound = CSoundManager::CRATE_RAREOPEN;
            break;
        case CRewardManager::REWARD_EPICCRATE:
            crateType = CRewardManager::CRATE_EPIC;
            sound = CSoundManager::CRATE_EPICOPEN;
            r->UpdateSocialAchievement(CRewardManager::CRATEMASTER);
            break;
        default:
            break;
    }
    if (crateType != CRewardManager::TOTAL) {
        // The crate menu learns its rarity here, before the next state leads to the crate page.
        if (crate) crate->CrateType = crateType;
        page.nextEndState = CMenuEnd::END_CRATE;
        page.nextPauseState = CMenuPause::PAUSE_CRATE;
        r->TakeFirstDailyChallengeCrateReward();
    } else {
        // A reward other than a crate has nothing to open, so the page goes straight on to the
        // unlock state.
        page.nextEndState = CMenuEnd::END_UNLOCK;
        page.nextPauseState = CMenuPause::PAUSE_UNLOCK;
    }
    if (engine::ParticleSystem* fx = At(DayPanelTakeFx, dayIndex)) fx->Play();
    page.PlayMenuSound(sound);
    tookReward = true;
    // The page stays open for takeSeconds while the effect and sound started above run; Update
    // closes it afterwards.
    transitionTime = now() + takeSeconds;
}

void CMenuDailyChallenge::Shop() {
    const CMenuManager* menus = page.manager();
    if (dailyChallengeState != DAILYCHALLENGE_OPEN || !menus) return;
    // The shop's category is set before closing, because the closing call hands over at once.
    if (menus->menuShop) menus->menuShop->ShopCategory = CMenuShop::CAT_CONSUMABLES;
    page.nextFrontEndState = CMenuFrontEnd::FRONTEND_SHOP;
    SetState(DAILYCHALLENGE_CLOSING);
}

void CMenuDailyChallenge::Back() {
    if (dailyChallengeState != DAILYCHALLENGE_OPEN) return;
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    SetState(DAILYCHALLENGE_CLOSING);
}

// Works in the open state alone. After a take it does nothing but wait for the close, so the timer
// cannot redraw the days during that time.
void CMenuDailyChallenge::Update() {
    if (dailyChallengeState != DAILYCHALLENGE_OPEN) return;
    if (tookReward) {
        if (now() > transitionTime) SetState(DAILYCHALLENGE_CLOSING);
        return;
    }
    const CMenuManager* menus = page.manager();
    if (menus && menus->MenuState() == CMenuManager::MENU_FRONTEND) updateTimer();
}

// The page's clock is today as last taken plus the game time since opening.
void CMenuDailyChallenge::updateTimer() {
    const CNewsManager* news = page.game ? page.game->NewsManager.get() : nullptr;
    if (!news) return;
    // With TodaysDate at 12:00:00 and the page open for 90 s, the clock reads 12:01:30.
    engine::DateTime clock = news->TodaysDate().AddSeconds(now() - openTime);
    if (clock > waitingDate) {
        // Past the awaited date, the manager moves on first and the redraw then reads the new
        // waitingDate from the save.
        if (CRewardManager* r = rewards()) r->UpdateDailyChallenge();
        updateChallengeRewards();
        clock = news->TodaysDate();
        // Restarts the elapsed time along with the fresh date, so the seconds already counted are
        // not added again.
        openTime = now();
    }
    const engine::TimeSpan left = waitingDate - clock;
    // Skips the text while the shown second is unchanged, as Update may run many times a second.
    if (left.Minutes() == tMinutes && left.Seconds() == tSeconds) return;
    tHours = left.Hours();
    tMinutes = left.Minutes();
    tSeconds = left.Seconds();
    // Each part is padded to two digits: 5 hours, 3 minutes and 9 seconds read "05:03:09".
    if (TimerTimeAmount)
        TimerTimeAmount->SetText(fmt::format("{:02}:{:02}:{:02}", tHours, tMinutes, tSeconds));
}

}  // namespace zandrel
