#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/services/GameServices.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// One row of the records screen's gaps list.
class CMenuRecordsItemGap : public engine::Component {
public:
    engine::Ref<engine::UiText> GapText;
    engine::Ref<engine::UiText> TimesText;
    int Times = 0;
};

// The records screen: how far the player has come. Four tabs: overall
// (career, endless, trick and perk upgrades, clothes and gaps as a
// percentage with ten pips, with the career and endless bests), the 32
// achievement counters with their step pips, the leaderboards by board and
// time span, and every gap found with how often, sortable.
class CMenuRecords : public engine::Component {
public:
    enum eRecordsState : int {
        RECORDS_OPENING = 0,
        RECORDS_OPEN = 1,
        RECORDS_CLOSING = 2,
        RECORDS_CLOSED = 3,
        RECORDS_OFF = 4
    };

    using Object = engine::Ref<engine::SceneObject>;
    using Label = engine::Ref<engine::UiText>;
    using Image = engine::Ref<engine::UiImage>;
    using Pips = std::vector<Image>;

    // Pips and steps a row shows.
    static constexpr int kPips = 10;
    // The gaps line counts against at least this many gaps.
    static constexpr int kGapsDenominator = 128;

    CMenuPage page;

    // --- the template's references ---
    Object panelOverall, panelAchievements, panelLeaderboards, panelGaps;
    Image buttonOverall, buttonAchievements, buttonLeaderboards, buttonGaps;
    std::string tabSelected, tabUnselected;  // sprites; none: plain colours
    engine::Vector4 tabSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 tabUnselectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 PipEmpty{0.25f, 0.27f, 0.32f, 1.0f};
    engine::Vector4 PipFull{1.0f, 0.85f, 0.2f, 1.0f};
    Label CareerText, CareerGoalsText, CareerScoreText, CareerComboText;
    Pips CareerPipImages;
    Label EndlessText, EndlessGoalsText, EndlessScoreText, EndlessComboText, EndlessDistanceText;
    Pips EndlessPipImages;
    Label TricksText, TricksProgressText;
    Pips TricksPipImages;
    Label PerksText, PerksProgressText;
    Pips PerksPipImages;
    Label GearText, GearProgressText;
    Pips GearPipImages;
    Label GapsText, GapsProgressText;
    Pips GapsPipImages;
    // Per achievement counter, by CAchievement::eType: its label and the node
    // holding its step pips and step labels.
    std::array<Label, CAchievement::NUM_ACHIEVEMENTS> achievementTexts;
    std::array<Object, CAchievement::NUM_ACHIEVEMENTS> achievementProgress;
    Label SocialLeaderboardPlayerNameText, SocialLeaderboardPlayerScoreText;
    std::vector<Label> SocialLeaderboardNameTexts, SocialLeaderboardScoreTexts;
    std::vector<Object> SocialLeaderboardIndicators;
    std::vector<Image> LeaderboardIdButtonImages;        // by eSocialLeaderboard
    std::vector<Image> LeaderboardTimespanButtonImages;  // daily, weekly, all time
    Object LeaderboardTimespanButtons;
    engine::Vector4 LeaderboardButtonSelectedColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Vector4 LeaderboardButtonUnselectedColor{0.55f, 0.58f, 0.64f, 1.0f};
    std::shared_ptr<const engine::Template> pfbRecordsItemGap;
    engine::Ref<engine::Transform> GapsContent;
    // Tab and list buttons by handler name; the template wires them.
    std::map<std::string, Object> buttons;

    // The next opening starts on the leaderboards (the main menu's button).
    bool RecordsSkipToLeaderboards = false;

    void Initialize(CGame& game, CMenuFrontEnd& menuFrontEnd, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void SetState(eRecordsState state);
    eRecordsState RecordsState() const { return recordsState; }
    eRecordsState RecordsStatePrevious() const { return recordsStatePrevious; }
    // The back button and key: back to the main menu.
    void Back();

    // Refreshes all 32 achievement rows (names, counts, pips).
    void UpdateAchievements();
    void MakeGapItem(const std::string& name, int times);
    void UpdateGapItem(const std::string& name, int times);
    // By count, largest first when descending; the list shows in that order.
    void SortGaps(bool descending);
    const std::vector<engine::Ref<CMenuRecordsItemGap>>& GapItems() const { return gapItems; }

    // --- buttons ---
    void btnOverall();
    void btnAchievements();
    void btnLeaderboards();
    void btnGaps();
    void btnLeaderboardId(int index);
    void btnLeaderboardTimeSpan(int timeSpan);
    void btnSortGaps(bool descending);
    void btnSocialLeaderboards();
    void btnSocialAchievements();

    CRewardManager::eSocialLeaderboard LeaderboardId() const { return leaderboardId; }
    engine::LeaderboardSpan LeaderboardTimeSpan() const { return leaderboardTimeSpan; }
    const Pips& AchievementPips(CAchievement::eType type) const { return achievementPips[type]; }

    // Pip i full when the percentage reaches 10 x (i + 1).
    void SetPercentPips(const Pips& pips, int percent) const;
    // (int)(a / b x 100), cut toward zero; 0 when b is 0.
    static int Percent(int a, int b);
    // A step as its label shows it: 2M, 500K, 750.
    static std::string StepLabel(int step);

private:
    enum eTab : int { TAB_OVERALL = 0, TAB_ACHIEVEMENTS = 1, TAB_LEADERBOARDS = 2, TAB_GAPS = 3 };

    void opening();
    void updateRecords();
    void selectTab(eTab tab);
    // Image `selected` in the selected colour, every other one unselected.
    void colourButtons(const std::vector<Image>& images, int selected) const;
    void colourIdButtons(int selected);
    void colourSpanButtons(int selected);
    void loadLeaderboard();
    void setAchievementPips(const Object& pipsParent, Pips& pipsList,
                            CAchievement::eType achievementType);
    void updateAchievement(CAchievement::eType achievementType, const Label& achievementText,
                           const Pips& achievementPips);
    void layOutGaps();
    void wireButtons();
    bool isOpen() const { return recordsState == RECORDS_OPEN; }

    eRecordsState recordsState = RECORDS_OFF;
    eRecordsState recordsStatePrevious = RECORDS_OFF;
    engine::LeaderboardStart leaderboardStart = engine::LeaderboardStart::TopScores;
    engine::LeaderboardSpan leaderboardTimeSpan = engine::LeaderboardSpan::Daily;
    CRewardManager::eSocialLeaderboard leaderboardId = CRewardManager::COMBO;
    int leaderboardRowCount = 0;
    engine::LeaderboardSpan leaderboardPreNonSortTimeSpan = engine::LeaderboardSpan::Daily;
    std::array<Pips, CAchievement::NUM_ACHIEVEMENTS> achievementPips;
    std::map<std::string, engine::Ref<CMenuRecordsItemGap>> gaps;
    std::vector<engine::Ref<CMenuRecordsItemGap>> gapItems;
};

}  // namespace zandrel
