#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/services/AdMediation.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// CMenuAd::eAdState
// clang-format off
#define ZANDREL_AD_STATES(X) \
    X(AD_OPENING, 0) \
    X(AD_OPEN,    1) \
    X(AD_CLOSING, 2) \
    X(AD_CLOSED,  3) \
    X(AD_OFF,     4)
// clang-format on

// The one place adverts show: each opening decides from the menu state, the
// run's continue context and the advert rules whether to show nothing, a
// rewarded video, or one of our own panels (a tip, the review request, the
// sponsor panel in place of a missing video). It grants what a watched video
// pays and, on closing, routes the game on: at the end of a run through
// CGame::OnEndRun to the unlock reveal.
class CMenuAd : public engine::Component {
public:
    enum eAdState : int { ZANDREL_AD_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eAdState value);
    // 1, 4, 5 and 6 are reserved and never produced.
    enum eAdType : int {
        NONE = 0,
        MEDIATED_REWARD = 2,
        OUR_TIP = 3,
        OUR_REWARD = 7,
        OUR_REVIEW = 8
    };
    enum eAdResult : int { Failed = 0, Skipped = 1, Finished = 2 };
    // The same numbers as the advert-reward kinds of CUnlock.
    enum eBailContinueAdReward : int {
        REWARD_NONE = -1,
        COINS_SMALL = 0,
        COINS_MEDIUM = 1,
        COINS_LARGE = 2,
        COINS_XLARGE = 3,
        COINS_XXLARGE = 4,
        COINS_XXXLARGE = 5,
        DRINK_SINGLE = 6,
        DRINKS_SMALL = 7,
        DRINKS_MEDIUM = 8,
        CRATE_COMMON = 9,
        CRATE_RARE = 10,
        CRATE_EPIC = 11
    };

    static constexpr const char* kRewardedPlacement = "rewarded-video";

    CMenuPage page;
    // --- template ---
    engine::Ref<engine::SceneObject> PreAdPanel;
    engine::Ref<engine::SceneObject> PreAdBootText;
    engine::Ref<engine::SceneObject> PreAdContinueText;
    engine::Ref<engine::SceneObject> PreAdRewardsText;
    engine::Ref<engine::SceneObject> PreAdContinueRewardPanel;
    std::vector<engine::Ref<engine::SceneObject>> PreAdContinuAdRewardIcons;  // one per bonus 0-11
    engine::Ref<engine::SceneObject> TipsPanel;
    engine::Ref<engine::UiText> TipText;
    engine::Ref<engine::SceneObject> ReviewPanel;
    engine::Ref<engine::SceneObject> ReviewButton;
    engine::Ref<engine::SceneObject> SurveyButton;
    engine::Ref<engine::SceneObject> ReviewCloseButton;
    engine::Ref<engine::SceneObject> TipCloseButton;
    engine::Ref<engine::SceneObject> OurAdPanel;
    engine::Ref<engine::SceneObject> OurAdSponsorAd;
    engine::Ref<engine::UiButton> OurAdSkipButton;
    engine::Ref<engine::UiButton> OurAdSponsorAdSkipButton;
    engine::Ref<engine::UiText> OurAdSkipText;
    engine::Ref<engine::SceneObject> OurAdNoCloudSavePanel;

    // --- tuning ---
    // s a showing waits for the video's answers before it ends as failed.
    double videoTimeoutSeconds = 90.0;
    // s after the video closes for a reward callback that trails the close.
    double closeGraceSeconds = 2.0;

    void Initialize(CGame& game);
    void SetState(eAdState state);
    eAdState AdState() const { return adState; }
    eAdState AdStatePrevious() const { return adStatePrevious; }
    eAdType AdType() const { return adType; }
    eAdResult AdResultPrevious() const { return adResultPrevious; }
    // The bonus the bail panel's roulette picked for the next video; -1 for none.
    void SetRecievedContinueRewardIndex(int index) { recievedContinueRewardIndex = index; }
    int RecievedContinueRewardIndex() const { return recievedContinueRewardIndex; }

    // --- buttons ---
    void btnCloseOurAdOrTip();
    void btnReview();
    void btnSurvey();

    // --- the SDK's callbacks ---
    void RewardedVideoAdRewardedEvent(const engine::AdMediation::VideoReward& videoReward);
    void RewardedVideoAdShowFailedEvent(const engine::AdMediation::AdEvent& adEvent);
    void AdClicked(const engine::AdMediation::AdEvent& adEvent);
    void AdDisplayed(const engine::AdMediation::AdEvent& adEvent);
    void RewardedVideoAdClosedEvent(const engine::AdMediation::AdEvent& adEvent);

    void Update() override;

private:
    void choose();
    eAdType betweenRunsChoice();
    bool trySetReview();
    void show();
    void showOurAd();
    void showContinueReward();
    engine::Routine countdown(int seconds);
    bool forFreeCrate() const;
    bool awaitingVideo() const;
    void endVideo(eAdResult result);
    void giveAdContinueReward();
    void giveAdCrateReward();
    void closeOurPanels();
    void answerReview(const char* addressSetting);
    void grantAsVideoWould();
    void route();
    void logEvent(const char* name, const std::string& adType, const std::string& placement) const;
    double now() const;
    engine::AdMediation* ads() const;

    eAdState adState = AD_OFF;
    eAdState adStatePrevious = AD_OFF;
    eAdType adType = NONE;
    eAdResult adResultPrevious = Failed;
    int recievedContinueRewardIndex = -1;
    // The showing under way: a video answers it once, whatever it sends after.
    bool videoShowing = false;
    bool videoRewarded = false;
    double videoDeadline = 0.0;
    engine::RoutineHandle countdown_;
};

}  // namespace zandrel
