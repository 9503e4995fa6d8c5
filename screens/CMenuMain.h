#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// CMenuMain::eMainMenuState
// clang-format off
#define ZANDREL_MAINMENU_STATES(X) \
    X(MAINMENU_OPENING, 0) \
    X(MAINMENU_OPEN,    1) \
    X(MAINMENU_CLOSING, 2) \
    X(MAINMENU_CLOSED,  3) \
    X(MAINMENU_OFF,     4)
// clang-format on

// The front end's home page over the skateshop: the run buttons, the way to
// the shop, crates, daily challenge, records and settings, the daily
// letters with their countdown, the crate notice, the return and update
// rewards, the free advert crate, the weekly combo leaderboard, the
// offerwall, the web pages and the message panel.
class CMenuMain : public engine::Component {
public:
    enum eMainMenuState : int { ZANDREL_MAINMENU_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eMainMenuState value);

    using Object = engine::Ref<engine::SceneObject>;
    using Label = engine::Ref<engine::UiText>;

    CMenuPage page;

    // --- the template's references ---
    Object MoreGamesNotifyObject;
    std::vector<Label> SocialLeaderboardNameTexts;
    std::vector<Label> SocialLeaderboardScoreTexts;
    std::vector<Object> SocialLeaderboardIndicators;
    Object RewardPanel;
    Object RewardReturnText;
    Object RewardUpdateText;
    Label RewardItemText;
    Object RewardCratesCommon;
    Object RewardCratesRare;
    Object RewardCratesEpic;
    Object DCDayPanel;
    Object DCDaySoon;
    Object DCDayToday;
    Object PracticeButtonCostPanel;
    Object PracticeButtonFreePanel;
    Object CareerButtonTrainingPrompt;
    Object CareerButtonProgressCheck;
    Label CareerButtonProgressText;
    Label CareerButtonProgressionText;
    Label EndlessButtonProgressionText;
    Label EndlessButtonProgressText;
    Object CrateButton;
    // One per eCrateType, 0 to 5.
    std::vector<Object> CrateNotifications;
    Label CrateNotificationText;
    Object CrateAdButton;
    engine::Ref<engine::Transform> DailyChallengeNode;
    std::shared_ptr<const engine::Template> DailyChallengeProgressPrefab;
    Label DailyChallengeTimerAmount;
    Object ShopNotification;
    Label ShopNotificationText;
    Object MotdPanel;
    Label BuildVersion;
    Label OverallHighComboText;
    // The page's buttons by handler name; the template wires them.
    std::map<std::string, Object> buttons;

    void Initialize(CGame& game, CMenuFrontEnd& menuFrontEnd, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void SetState(eMainMenuState state);
    eMainMenuState MainMenuState() const { return mainMenuState; }
    eMainMenuState MainMenuStatePrevious() const { return mainMenuStatePrevious; }
    void Update() override;

    // Shows the overall best combo: plain up to 9, thousands-grouped from 10.
    void UpdateOverallHighCombo(int highCombo);
    // Recounts the crates and crate packs owned: the notice, its badge and the crate button.
    void UpdateCrateNotification();
    // The one-time crates after an update, at the first front end after loading.
    void CheckFreeUpdateCrates();
    // The return reward the next opening shows; TOTAL: none.
    void SetReturnRewardCrateType(CRewardManager::eCrateType type);
    CRewardManager::eCrateType ReturnRewardCrateType() const { return returnRewardCrateType; }
    // The mode buttons' progress texts.
    void UpdateButtonStates();
    // The offerwall's balance answer: spent on the offerwall's side, then banked as coins.
    void OfferwallAdCreditedEvent(const std::string& itemId, int quantity);
    // The countdown last shown, as hours (all of them), minutes and seconds.
    int TimerHours() const { return tHours; }
    int TimerMinutes() const { return tMinutes; }
    int TimerSeconds() const { return tSeconds; }
    const std::vector<Label>& DailyChallengeLetters() const { return dailyChallengeLetters; }

    // --- buttons ---
    void btnCareer();
    void btnEndless();
    void btnPracticeMode();
    void btnShop();
    void btnSkater();
    void btnCrates();
    void btnAdCrate();
    void btnDaily();
    void btnRecords();
    void btnLeaderboards();
    // The header's settings button too.
    void Settings();
    void btnControls();
    void btnOpenMotd();
    void btnCloseMotd();
    void btnFeedback();
    void btnYouTube();
    void btnFacebook();
    void btnTwitter();
    void btnDiscord();
    void btnInstagram();
    void btnZandrel();
    void btnMoreGames(bool fromMainMenu);
    void btnShowOfferWall();
    // The reward panel's close control.
    void btnCloseReward();
#ifdef ZANDREL_DEVELOPER_MENU
    // Dresses the test skater from a score tag ("name,face,hat,...,wheels").
    void CasTagTest(const std::string& scoreTag);
#endif

    // Quantities above this in one balance answer are refused as implausible.
    int maxOfferwallCredit = 1000000;  // coins
    // The currency item the offerwall pays in.
    std::string offerwallItemId = "coins";

private:
    void opening();
    void closeTo(CMenuFrontEnd::eFrontEndState frontEndState,
                 CMenuManager::eMenuState menuState = CMenuManager::MENU_OFF);
    void startRun(CGame::eGameMode mode);
    void showRewardPanel();
    void checkFreeAdCrates();
    void showCrateType(int type, int count, bool first);
    void updateDailyChallengeTimer();
    void updateCountdown();
    void updateShopNotification();
    void loadLeaderboard();
    void openLink(const char* settingsKey, const char* analyticsEvent);
    void sendEvent(const char* name) const;
    void wireButtons();
    bool accepts() const;

    std::string buildVersion;
    eMainMenuState mainMenuState = MAINMENU_OFF;
    eMainMenuState mainMenuStatePrevious = MAINMENU_OFF;
    CMenuFrontEnd* menuFrontEnd = nullptr;
    std::vector<Label> dailyChallengeLetters;
    engine::DateTime waitingDate;
    int tHours = -1;
    int tMinutes = -1;
    int tSeconds = -1;
    CRewardManager::eCrateType returnRewardCrateType = CRewardManager::TOTAL;
    using CrateIcons = std::vector<engine::Ref<engine::SceneObject>>;
    using CrateAmounts = std::vector<Label>;
    // Per crate page (main, reveal), each type icon's own colour.
    std::array<std::vector<engine::Vector4>, 2> crateIconColours;
};

}  // namespace zandrel
