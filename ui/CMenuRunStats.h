#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuGoalsItem;

// CMenuRunStats::eRunStatsState
// clang-format off
#define ZANDREL_RUNSTATS_STATES(X) \
    X(RUNSTATS_OPENING, 0) \
    X(RUNSTATS_OPEN,    1) \
    X(RUNSTATS_CLOSING, 2) \
    X(RUNSTATS_CLOSED,  3) \
    X(RUNSTATS_OFF,     4)
// clang-format on

// The run statistics sheet: before a run (get ready), on pause and at its end. The three
// switchers share it and it asks the menu manager which one shows it. Its buttons make the
// run's continue decision; the advert page, the reveal and the HUD act on it.
class CMenuRunStats : public engine::Component {
public:
    enum eRunStatsState : int { ZANDREL_RUNSTATS_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eRunStatsState value);

    // How the run stopped, and what the player chose on the HUD's bail panel;
    // both written by the HUD.
    enum eEndContext : int { BAILED = 0, FINISHED = 1, TIMEENDED = 2, QUIT = 3 };
    enum eBailSkipContext : int { NONE = 0, DRINK = 1, AD = 2 };
    eEndContext EndContext = BAILED;
    eBailSkipContext BailSkipContext = NONE;

    // --- the template's parts ---
    using Part = engine::Ref<engine::SceneObject>;
    using Label = engine::Ref<engine::UiText>;
    using Button = engine::Ref<engine::UiButton>;
    float OpenTweenDuration = 0.3f;  // s; the template's, unused by the sheet
    Label Title;
    Part ScorePanel;
    Label PreScore;
    Label Score;
    Label PostScore;
    Part GoalsPanel;
    Part GoalTierPanel;
    Label GoalTierText;
    std::vector<engine::Ref<CMenuGoalsItem>> goalItems;
    Part GoalsCompletePanel;
    Part GoalsHiddenPanel;
    std::vector<engine::Ref<engine::ParticleSystem>> BuyGoalItemsFx;  // one per goal row
    std::vector<engine::Ref<engine::ParticleSystem>> NewGoalItemFx;
    Part CollectsPanel;
    Label CoinsFound;
    Part DrinkOff;
    Part DrinkOn;
    Label DrinksAmount;
    Part CrateOff;
    Part CrateCommon;
    Part CrateRare;
    Part CrateEpic;
    Label CratesAmount;
    Part DailyChallengePanel;
    std::vector<Label> DailyChallengeLetters;
    Part TokensToNextEpicCratePanel;
    Label TokensToNextEpicCrateText;  // the reward manager writes it
    Part TimeRemainingPanel;
    Label TimeRemaining;
    Part LevelType;
    Part LevelTypeFinishLine;
    Part LevelTypeSession;
    Part TrainingPanel;
    Part RecordsPanel;
    Label HighScore;
    Label CurrentScore;
    Label HighCombo;
    Label CurrentCombo;
    Part RecordsDistancePanel;
    Label HighDistance;
    Label CurrentDistance;
    Part ButtonsEntry;
    Part ButtonsPause;
    Part ButtonsPauseRetry;
    Part ConfirmQuit;
    Part ButtonsBail;
    Part ButtonsFinish;
    Part ButtonsFinishRetry;
    Part ButtonsFinishTraining;
    Part RegenGoalsPanel;
    Label RegenGoalsCostText;
    Button RegenGoalsButton;  // the video for new goals
    Part RegenGoalsNoInternet;
    Part SetCareerTierButtons;
    // The buttons of the groups above, each bound to its handler.
    Button OkButton;
    Button BackButton;
    Button ResumeButton;
    Button SettingsButton;
    Button ControlsButton;
    Button EndRunButton;
    Button RetryButton;
    Button ConfirmEndRunButton;
    Button CancelEndRunButton;
    Button ContinueButton;
    Button WatchAdButton;
    Button NextButton;
    Button BailNextButton;  // the bail sheet's way to end the run without a continue
    Button FinishRetryButton;
    Button TrainingNextButton;
    Button BuyRegenGoalsButton;
    std::vector<Button> CareerTierButtons;

    CMenuPage page;
    engine::Ref<CMenuEntry> menuEntry;
    engine::Ref<CMenuPause> menuPause;
    engine::Ref<CMenuEnd> menuEnd;
    // Set by the new-goals advert button, taken by the next get-ready opening.
    bool returningFromWatchAdToRegenEndlessGoals = false;

    void Initialize(CGame& game, CMenuEntry* menuEntry, CMenuPause* menuPause, CMenuEnd* menuEnd,
                    CMenuHeader* menuHeader, engine::SceneObject* backdrop);
    void SetState(eRunStatsState state);
    eRunStatsState RunStatsState() const { return runStatsState; }
    eRunStatsState RunStatsStatePrevious() const { return runStatsStatePrevious; }
    bool IsOpen() const { return runStatsState == RUNSTATS_OPEN; }
    // A spend made on the sheet: the game is saved when it closes.
    void SetSaveOnExit() { saveOnExit = true; }
    void UpdateDrinkItems();
    void UpdateGoalItems();
    // The run has something to bank: coins, drinks, all letters, a crate or a goal.
    bool hasRewards() const;
    // "mm:ss" of a career clock in seconds.
    static std::string FormatTime(float seconds);

    // --- the buttons ---
    // The back button and key: back where the page came from.
    void Back();
    void btnOk();
    void btnNext();
    // Continue with a drink: paid first outside practice; nothing when it cannot be.
    void btnContinue();
    void btnWatchAd();
    void btnRetry();
    void btnEndRun();
    void btnCancelEndRun();
    void btnConfirmEndRun();
    void btnSettings();
    void btnControls();
    void btnBuyRegenEndlessGoals();
    void btnWatchAdRegenEndlessGoals();
    void btnSetCareerTier(int tier);

    void Update() override;

private:
    void open();
    void hideGroups();
    void fillContext();
    void fillEntry();
    void fillPause();
    void fillEnd();
    void playBailSound();
    void fillScore();
    void fillModeBlock();
    void updateCrateItems();
    void updateRecords();
    void handOn();
    void carryOutBailChoice();
    void closed();
    void restoreTime();
    std::string spotPrefix() const;
    CMenuManager::eMenuState menuState() const;
    bool career() const;
    bool practice() const;
    bool trainingLevel() const;
    bool bypass() const;

    bool saveOnExit = false;
    eRunStatsState runStatsState = RUNSTATS_OFF;
    eRunStatsState runStatsStatePrevious = RUNSTATS_OFF;
};

}  // namespace zandrel
