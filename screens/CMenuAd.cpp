/*
 * Runs the advert page as a chain of states. SetState(AD_OPENING) calls choose, which picks adType
 * and goes on to AD_OPEN, where show starts a video or one of our own panels, or straight to
 * AD_CLOSED when there is nothing to show. SDK callbacks, panel buttons and the deadline in Update
 * end an open page through AD_CLOSING, and AD_CLOSED calls route to move the current menu on.
 * adType, videoShowing and adResultPrevious carry the outcome between these steps. The SetState
 * calls nest, so one press can run closing and routing before it returns.
 */
#include "screens/CMenuAd.h"

#include <algorithm>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/CSaveSpot.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CSpot.h"
#include "progression/career/CUnlock.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

ZANDREL_NAME_OF(CMenuAd, eAdState, ZANDREL_AD_STATES)

namespace {

constexpr const char* kSkip = "Skip";

void SetInteractable(const engine::Ref<engine::UiButton>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

// page.Bind has to come first: ads() finds the SDK through page.game and would return null before
// it. Without an SDK the listener is skipped and the buttons are still wired.
void CMenuAd::Initialize(CGame& g) {
    page.Bind(g, gameObject(), nullptr, nullptr);
    if (engine::AdMediation* sdk = ads()) {
        // The callbacks hold a Ref and test it on each call instead of capturing this, so an event
        // that arrives when the component is gone is dropped.
        const engine::Ref<CMenuAd> self = this;
        engine::AdMediation::Listener listener;
        listener.showFailed = [self](const engine::AdMediation::AdEvent& e) {
            if (self) self->RewardedVideoAdShowFailedEvent(e);
        };
        listener.rewarded = [self](const engine::AdMediation::VideoReward& r) {
            if (self) self->RewardedVideoAdRewardedEvent(r);
        };
        listener.clicked = [self](const engine::AdMediation::AdEvent& e) {
            if (self) self->AdClicked(e);
        };
        listener.displayed = [self](const engine::AdMediation::AdEvent& e) {
            if (self) self->AdDisplayed(e);
        };
        listener.closed = [self](const engine::AdMediation::AdEvent& e) {
            if (self) self->RewardedVideoAdClosedEvent(e);
        };
        sdk->AddListener(std::move(listener));
    }
    CMenuPage::Wire(TipCloseButton, *this, &CMenuAd::btnCloseOurAdOrTip);
    CMenuPage::Wire(ReviewCloseButton, *this, &CMenuAd::btnCloseOurAdOrTip);
    CMenuPage::Wire(ReviewButton, *this, &CMenuAd::btnReview);
    CMenuPage::Wire(SurveyButton, *this, &CMenuAd::btnSurvey);
    for (const engine::Ref<engine::UiButton>& skip : {OurAdSkipButton, OurAdSponsorAdSkipButton}) {
        if (skip) CMenuPage::Wire(&skip->gameObject(), *this, &CMenuAd::btnCloseOurAdOrTip);
    }
    SetState(AD_OFF);
}

engine::AdMediation* CMenuAd::ads() const {
    return page.game ? page.game->world().GetSystem<engine::AdMediation>() : nullptr;
}

// Unscaled time, so the video deadline and the skip countdown keep running while the game clock is
// slowed.
double CMenuAd::now() const {
    return world().clock().preciseUnscaledTime();
}

// Some cases call SetState again, directly or through choose, show and route, so the final state
// may differ from the one passed in. Code placed after such a call would run once the later state
// has already taken effect.
void CMenuAd::SetState(eAdState state) {
    adStatePrevious = adState;
    adState = state;
    engine::TraceCall(*this, "CMenuAd::SetState({})", NameOf(state));
    switch (state) {
        case AD_OPENING:
            choose();
            break;
        case AD_OPEN:
            show();
            break;
        case AD_CLOSING:
            // Cleared before AD_CLOSED routes on, so an SDK answer that arrives from here on fails
            // awaitingVideo and cannot pay or close a second time.
            videoShowing = false;
            StopRoutine(countdown_);
            SetState(AD_CLOSED);
            break;
        case AD_CLOSED:
            route();
            break;
        case AD_OFF:
            videoShowing = false;
            StopRoutine(countdown_);
            page.Hide();
            break;
    }
}

// ---------------------------------------------------------------------------
// What to show

void CMenuAd::choose() {
    // Every opening starts from the bare pre-advert panel with our own panels hidden, because the
    // last showing may have left one of them up.
    CMenuPage::SetShown(PreAdPanel, true);
    CMenuPage::SetShown(PreAdContinueRewardPanel, false);
    CMenuPage::SetShown(TipsPanel, false);
    CMenuPage::SetShown(ReviewPanel, false);
    CMenuPage::SetShown(OurAdPanel, false);
    // Reset per opening; otherwise a video paid in an earlier showing could make route count this
    // one as watched.
    videoRewarded = false;
    CGame* game = page.game;
    const CMenuManager* menus = page.manager();
    const CCareerManager* career = game ? game->CareerManager.get() : nullptr;
    adType = NONE;
    // Testing and practice runs get no advert, whatever menu is up.
    if (!game || !menus || (career && (career->IsTesting() || career->InPractice()))) {
        adType = NONE;
    } else {
        switch (menus->MenuState()) {
            case CMenuManager::MENU_FRONTEND: {
                // A front end that has just come from FRONTEND_OFF is being entered, so it gets
                // the between-runs choice. Coming from another front end state means the player
                // asked for a video. A missing front end counts as the first screen.
                const bool firstScreen =
                    !menus->menuFrontEnd ||
                    menus->menuFrontEnd->FrontEndStatePrevious() == CMenuFrontEnd::FRONTEND_OFF;
                adType = firstScreen ? betweenRunsChoice() : MEDIATED_REWARD;
                break;
            }
            case CMenuManager::MENU_ENTRY:
                adType = MEDIATED_REWARD;
                break;
            case CMenuManager::MENU_PAUSE:
                adType = betweenRunsChoice();
                break;
            case CMenuManager::MENU_END:
                // At the end of a run the continue context decides: a continue paid with a drink
                // shows nothing, one paid with an advert shows the video, and the rest fall to the
                // between-runs choice.
                switch (game->ContinueContext()) {
                    case CGame::DRINK:
                        adType = NONE;
                        break;
                    case CGame::AD:
                        adType = MEDIATED_REWARD;
                        break;
                    default:
                        adType = betweenRunsChoice();
                        break;
                }
                break;
            default:
                adType = NONE;
                break;
        }
    }
    engine::TraceCall(*this, "CMenuAd::choose({})", static_cast<int>(adType));
    // The video and the review request go ahead here, before the recent-advert test, so that
    // window can hold back only a tip.
    if (adType == MEDIATED_REWARD || adType == OUR_REVIEW) return SetState(AD_OPEN);
    if (game && !game->PastRecentAdWindow()) adType = NONE;
    if (adType == OUR_TIP) return SetState(AD_OPEN);
    // Reached with NONE. Going to AD_CLOSED still runs route, which the menus depend on to move
    // forward even when nothing was shown.
    SetState(AD_CLOSED);
}

// Below the advert threshold the player gets a tip. Above it the choice is the review request or
// nothing, and since trySetReview insists on MENU_END, the front end and pause cases then end in
// NONE.
CMenuAd::eAdType CMenuAd::betweenRunsChoice() {
    if (!page.game->IsPlayerOverAdThreshold()) return OUR_TIP;
    return trySetReview() ? OUR_REVIEW : NONE;
}

// Asks for a review only after a good career run: finish line reached, exactly three active goals
// completed, on a spot not yet marked beaten in the save. The random draw comes last, so it is
// made only when all other conditions hold, and it still turns down values up to 0.333.
bool CMenuAd::trySetReview() {
    CGame* game = page.game;
    const CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    const CMenuManager* menus = page.manager();
    CCareerManager* career = game->CareerManager.get();
    if (!save || save->CompletedReview || game->GameMode() != CGame::MODE_CAREER) return false;
    if (!menus || menus->MenuState() != CMenuManager::MENU_END) return false;
    if (!career || !career->HitFinishLine() || !game->IsPlayerOverAdThreshold()) return false;
    const CSpot* spot = career->CurrentSpot();
    if (!spot || (spot->SaveSpot && spot->SaveSpot->Beaten)) return false;
    int completed = 0;
    if (game->GoalManager) {
        for (const CGoal& goal : game->GoalManager->activeGoals)
            completed += goal.Completed ? 1 : 0;
    }
    if (completed != 3) return false;
    return world().random().Value() > 0.333f;
}

// Tells the free-crate video from the continue video by where the front end came from. It reads
// live menu state, so it must be asked before route moves the menus on.
bool CMenuAd::forFreeCrate() const {
    const CMenuManager* menus = page.manager();
    return menus && menus->MenuState() == CMenuManager::MENU_FRONTEND && menus->menuFrontEnd &&
           menus->menuFrontEnd->FrontEndStatePrevious() == CMenuFrontEnd::FRONTEND_MAIN;
}

void CMenuAd::show() {
    page.Show();
    CMenuPage::SetShown(PreAdBootText, false);
    CMenuPage::SetShown(PreAdContinueText, false);
    CMenuPage::SetShown(PreAdRewardsText, false);
    if (adType == MEDIATED_REWARD) {
        engine::AdMediation* sdk = ads();
        if (sdk && sdk->IsRewardedVideoReady(kRewardedPlacement)) {
            showContinueReward();
            CMenuPage::SetShown(PreAdContinueText, true);
            // The flag and the deadline are set before the SDK call, so an answer delivered from
            // inside ShowRewardedVideo already finds a showing under way. With the default of 90
            // s, a video started at 100 s is given up at 190 s.
            videoShowing = true;
            videoDeadline = now() + videoTimeoutSeconds;
            sdk->ShowRewardedVideo(kRewardedPlacement);
            return;
        }
        // No video is ready, so the sponsor panel takes over. Changing adType also makes
        // awaitingVideo false and keeps route from counting this showing as a watched video.
        adType = OUR_REWARD;
        CMenuPage::SetShown(PreAdContinueText, true);
    }
    // The free advert crate has no panel in place of a missing video.
    if (adType == OUR_REWARD && forFreeCrate()) {
        adResultPrevious = Failed;
        return SetState(AD_CLOSING);
    }
    showOurAd();
}

void CMenuAd::showContinueReward() {
    const int index = recievedContinueRewardIndex;
    // No bonus was picked, so the reward panel stays hidden, as choose left it.
    if (index == -1) return;
    for (std::size_t i = 0; i < PreAdContinuAdRewardIcons.size(); ++i)
        CMenuPage::SetShown(PreAdContinuAdRewardIcons[i], static_cast<int>(i) == index);
    CMenuPage::SetShown(PreAdContinueRewardPanel, true);
}

void CMenuAd::showOurAd() {
    CMenuPage::SetShown(PreAdPanel, false);
    if (OurAdSkipText) OurAdSkipText->SetText(kSkip);
    SetInteractable(OurAdSkipButton, true);
    CMenuPage::SetShown(OurAdNoCloudSavePanel, false);
    switch (adType) {
        case OUR_REVIEW:
            CMenuPage::SetShown(ReviewPanel, true);
            break;
        case OUR_TIP:
            if (TipText && page.game->NewsManager)
                TipText->SetText(page.game->NewsManager->GetLoadingTip());
            CMenuPage::SetShown(TipsPanel, true);
            break;
        case OUR_REWARD:
            CMenuPage::SetShown(OurAdSponsorAd, true);
            CMenuPage::SetShown(OurAdNoCloudSavePanel, true);
            // Both skip buttons are locked until countdown releases them. A countdown still
            // running from an earlier panel is stopped first, since it would unlock them too soon
            // and write over the text.
            SetInteractable(OurAdSkipButton, false);
            SetInteractable(OurAdSponsorAdSkipButton, false);
            StopRoutine(countdown_);
            countdown_ = StartRoutine(countdown(page.game->SponsorAdRewardTime()));
            CMenuPage::SetShown(OurAdPanel, true);
            break;
        default:
            break;
    }
}

// Real seconds, each counted from the start so frames never add up to a
// late skip: the pause screens slow the game clock almost to a stop.
engine::Routine CMenuAd::countdown(int seconds) {
    const double end = now() + seconds;
    for (int d = seconds; d > 0; --d) {
        if (OurAdSkipText) OurAdSkipText->SetText(std::to_string(d));
        const double next = end - (d - 1);
        co_await engine::WaitUntil([this, next] { return now() >= next; });
    }
    if (OurAdSkipText) OurAdSkipText->SetText(kSkip);
    SetInteractable(OurAdSkipButton, true);
    SetInteractable(OurAdSponsorAdSkipButton, true);
}

// ---------------------------------------------------------------------------
// Buttons of our own panels

void CMenuAd::closeOurPanels() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    CMenuPage::SetShown(TipsPanel, false);
    CMenuPage::SetShown(OurAdPanel, false);
    CMenuPage::SetShown(ReviewPanel, false);
    adResultPrevious = Finished;
    // A development aid: the close pays as a video would, never in a player's build.
    if (page.game && page.game->world().settings().GetBool("developer", false)) grantAsVideoWould();
    SetState(AD_CLOSING);
}

void CMenuAd::grantAsVideoWould() {
    if (forFreeCrate())
        giveAdCrateReward();
    else
        giveAdContinueReward();
}

void CMenuAd::btnCloseOurAdOrTip() {
    // A press counts only while one of our own panels is open. It is ignored during a video and
    // after closing has begun, so a double press cannot route twice.
    if (adState != AD_OPEN || videoShowing) return;
    closeOurPanels();
}

// Either answer to the review request stops it for good.
void CMenuAd::answerReview(const char* addressSetting) {
    if (adState != AD_OPEN || videoShowing || !page.game) return;
    const std::string address = page.game->world().settings().GetString(addressSetting);
    if (auto* browser = page.game->world().GetSystem<engine::Browser>()) browser->OpenUrl(address);
    // Set before closeOurPanels: the request appears only at MENU_END, where closing leads to
    // route and its SaveGame, which then has the flag in the save.
    if (page.game->SaveManager && page.game->SaveManager->Save)
        page.game->SaveManager->Save->CompletedReview = true;
    closeOurPanels();
}

void CMenuAd::btnReview() {
    answerReview("store.reviewPage");
}

void CMenuAd::btnSurvey() {
    answerReview("survey.page");
}

// ---------------------------------------------------------------------------
// The video's answers. Each showing is answered once: a second reward, one
// after the close, or one after the timeout finds no showing and does nothing.

bool CMenuAd::awaitingVideo() const {
    return adState == AD_OPEN && adType == MEDIATED_REWARD && videoShowing;
}

// The one way a video showing ends by itself. Clearing the flag and storing the result come before
// AD_CLOSING, since route reads the result within that same call.
void CMenuAd::endVideo(eAdResult result) {
    videoShowing = false;
    adResultPrevious = result;
    SetState(AD_CLOSING);
}

void CMenuAd::RewardedVideoAdRewardedEvent(const engine::AdMediation::VideoReward& videoReward) {
    if (!awaitingVideo()) {
        engine::Log::Warning("Rewarded video: a reward for no showing under way; ignored");
        return;
    }
    const char* placement = forFreeCrate() ? "Crate Reward" : "Continue Reward";
    // An invalid reward ends the showing as failed: nothing is granted, videoRewarded stays false
    // and the time of the last advert is left alone.
    if (!videoReward.RewardValid) {
        logEvent("ad_reward_invalid", "REWARDED_VIDEO", placement);
        return endVideo(Failed);
    }
    videoRewarded = true;
    if (page.game) page.game->SetLastAdTime(world().clock().preciseTime());
    // Granted before endVideo, while the menus still show which kind of video this was.
    grantAsVideoWould();
    endVideo(Finished);
}

// When the video cannot be shown, the free crate simply fails and returns to the front end. A
// continue video gives way to the sponsor panel, and its picked bonus is dropped so that closing
// the panel pays nothing.
void CMenuAd::RewardedVideoAdShowFailedEvent(const engine::AdMediation::AdEvent& adEvent) {
    if (adEvent.adType != "REWARDED_VIDEO" || !awaitingVideo()) return;
    videoShowing = false;
    if (forFreeCrate()) {
        adResultPrevious = Failed;
        return SetState(AD_CLOSING);
    }
    recievedContinueRewardIndex = -1;
    adType = OUR_REWARD;
    showOurAd();
}

void CMenuAd::RewardedVideoAdClosedEvent(const engine::AdMediation::AdEvent& /*adEvent*/) {
    if (!awaitingVideo()) return;
    // A reward may trail the close by a moment; past that the video paid nothing.
    videoDeadline = std::min(videoDeadline, now() + closeGraceSeconds);
}

// Backstop for a video that never answers; without it the page would stay open, as our own close
// buttons do nothing while videoShowing is set.
void CMenuAd::Update() {
    if (!awaitingVideo() || now() < videoDeadline) return;
    engine::Log::Warning("Rewarded video: no reward came; the showing ends as failed");
    endVideo(Failed);
}

void CMenuAd::AdClicked(const engine::AdMediation::AdEvent& adEvent) {
    logEvent("ad_clicked", adEvent.adType, adEvent.placement);
}

void CMenuAd::AdDisplayed(const engine::AdMediation::AdEvent& adEvent) {
    logEvent("ad_displayed", adEvent.adType, adEvent.placement);
}

void CMenuAd::logEvent(const char* name, const std::string& type,
                       const std::string& placement) const {
    auto* analytics = page.game ? page.game->world().GetSystem<engine::Analytics>() : nullptr;
    if (!analytics) return;
    engine::Analytics::Params params = engine::Analytics::Params::object();
    params["ad_type"] = type;
    params["ad_placement"] = placement;
    analytics->LogEvent(name, params);
}

// ---------------------------------------------------------------------------
// Rewards

void CMenuAd::giveAdContinueReward() {
    const int index = recievedContinueRewardIndex;
    if (index == -1 || !page.game) return;
    if (index < COINS_SMALL || index > CRATE_EPIC) {
        engine::Log::Warningf("Advert reward: no bonus {}; nothing granted", index);
        recievedContinueRewardIndex = -1;
        return;
    }
    // The cast relies on eBailContinueAdReward and the advert kinds of CUnlock sharing their
    // numbers. The branches rely on their order: 0 to 5 are coins, 6 to 8 drinks, 9 to 11 crates,
    // so index 7 goes to the drinks grant.
    const auto kind = static_cast<CUnlock::eUnlockType>(index);
    CGame& game = *page.game;
    if (index <= COINS_XXXLARGE) {
        if (game.InventoryManager) game.InventoryManager->GetAdRewardCoins(kind);
    } else if (index <= DRINKS_MEDIUM) {
        if (game.InventoryManager) game.InventoryManager->GetAdRewardDrinks(kind);
    } else if (game.RewardManager) {
        game.RewardManager->GetAdRewardCrate(kind);
    }
    recievedContinueRewardIndex = -1;
    logEvent("ad_reward_granted", "Rewarded Video", "Continue Reward");
}

void CMenuAd::giveAdCrateReward() {
    CGame* game = page.game;
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save || save->AdCrates > 1) return;
    save->AdCrates += 1;
    // Counts crates in the current round. With AdCratesMax at 2, the first video raises AdCrates
    // from 0 to 1; the second reaches 2, which resets the count, draws a new maximum and sets the
    // next unlock time some hours ahead.
    if (save->AdCrates >= save->AdCratesMax) {
        engine::Random& random = world().random();
        save->AdCrates = 0;
        save->AdCratesMax = random.Range(1, 3);
        save->AdCrateUnlock = world().device().Now().AddHours(random.Range(1, 3));
    }
    if (game->InventoryManager)
        game->InventoryManager->AddCratesOrPacks(CRewardManager::CRATE_EPIC, 1);
    logEvent("ad_reward_granted", "Rewarded Video", "Crate Reward");
}

// ---------------------------------------------------------------------------
// Closing

void CMenuAd::route() {
    CGame* game = page.game;
    CMenuManager* menus = page.manager();
    if (!game || !menus) return;
    // Only a video that paid counts as watched; our own panels never do.
    if (adType == MEDIATED_REWARD && videoRewarded && adResultPrevious == Finished &&
        menus->MenuState() != CMenuManager::MENU_FRONTEND)
        game->SetWatchedRewardAd();
    switch (menus->MenuState()) {
        case CMenuManager::MENU_FRONTEND:
            if (menus->menuFrontEnd) menus->menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_MAIN);
            return;
        // The entry menu is sent back only if it came from the run statistics; otherwise its state
        // is not touched.
        case CMenuManager::MENU_ENTRY:
            if (menus->menuEntry &&
                menus->menuEntry->EntryStatePrevious() == CMenuEntry::ENTRY_RUNSTATS)
                menus->menuEntry->SetState(CMenuEntry::ENTRY_RUNSTATS);
            return;
        case CMenuManager::MENU_END:
            // OnEndRun has to come before the save and the unlock screen, so that the save holds
            // the finished run.
            game->OnEndRun();
            // The run is banked now and the reveal takes a while: a game that
            // ends during it keeps the coins and drinks the run statistics showed.
            if (game->SaveManager) game->SaveManager->SaveGame();
            if (menus->menuEnd) menus->menuEnd->SetState(CMenuEnd::END_UNLOCK);
            return;
        case CMenuManager::MENU_PAUSE:
            // From pause the run ends only when the player chose to collect rewards; in other
            // contexts the pause menu stays put and the run goes on.
            if (game->ContinueContext() != CGame::GETREWARDS) return;
            game->OnEndRun();
            if (menus->menuPause) menus->menuPause->SetState(CMenuPause::PAUSE_UNLOCK);
            return;
        default:
            return;
    }
}

}  // namespace zandrel
