#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuGoalsItem;
class CMenuHeader;
class CMenuHudAction;
class CMenuHudTraining;
class CMenuManager;
class CMenuRunStats;
class CGoal;
class CScoreManager;
class CTriggerLayerUI;
class CTriggerPickup;
class CTriggerTierUI;
class UIPopScale;

// The in-run HUD page: score, combo and trick texts, the career clock, the
// goals, letters, tokens, crates and perks of the run, the bail and continue
// panel, the skater's touch buttons and meters, and the hand-offs to the
// pause and end screens and to the loading page while a tier streams.
class CMenuHud : public engine::Component {
public:
    enum eHudState : int {
        HUD_OPENING = 0,
        HUD_OPEN = 1,
        HUD_CLOSING = 2,
        HUD_CLOSED = 3,
        HUD_TIERLOADING_BEGINING = 4,
        HUD_TIERLOADING_LOADING = 5,
        HUD_BAIL = 6,
        HUD_OFF = 7
    };
    static constexpr int kRouletteSize = 98;

    CGame* game = nullptr;
    eHudState HudState = HUD_OFF;
    eHudState HudStatePrevious = HUD_OFF;
    // The menu state the HUD hands over to when it has closed.
    int NextMenuState = -1;
    // Written and read only by the settings page's developer toggle.
    bool DevDisplay = false;

    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<engine::SceneObject> backdrop;
    engine::Ref<CMenuHudTraining> menuHudTraining;
    // The end sheet the bail hands over to, with what the player chose.
    engine::Ref<CMenuRunStats> menuRunStats;

    void Initialize(CGame& game, CMenuHeader* menuHeader, engine::SceneObject* backdrop);
    void SetState(eHudState state);
    // Pauses a run in play: true when the pause screen is on its way.
    bool Pause();
    void BeginFinish(bool gotToEnd);
    // Closes the HUD towards the end screen.
    void Finish(bool gotToEnd);

    // --- panels ---
    engine::Ref<engine::SceneObject> TrainingPanel;
    // The in-run panel: floating texts show only while it is active.
    engine::Ref<engine::SceneObject> GameplayPanel;
    engine::Ref<engine::SceneObject> FinishPanel;
    engine::Ref<engine::SceneObject> FinishLinePanel;
    engine::Ref<engine::SceneObject> FinishTimePanel;
    engine::Ref<engine::SceneObject> DevPanel;
    // The developer labels of the test piece and the camera's profile.
    engine::Ref<engine::UiText> DevPiece;
    engine::Ref<engine::UiText> DevActiveCamera;

    // --- the career clock ---
    engine::Ref<engine::SceneObject> TimeRemainingPanel;
    engine::Ref<engine::UiText> TimeRemaining;
    engine::Ref<engine::UiText> PlusTimeRemaining;
    engine::Ref<UIPopScale> PlusTimeRemainingPop;
    engine::Ref<engine::ParticleSystem> PlusTimeRemainingFx;
    engine::Ref<engine::SceneObject> LevelTypeFinishLine;
    engine::Ref<engine::SceneObject> LevelTypeSession;
    float timerBeepThreshold = 10.0f;  // s left when the warning beeps start
    float timerBeepDelay01 = 1.0f;     // s between beeps at the threshold
    float timerBeepDelay02 = 0.1f;     // s between beeps at zero
    double timerBeepTime = 0.0;        // game time of the next beep
    bool timerPlayedAlarm = false;

    // --- the running combo, written by the scorer ---
    engine::Ref<engine::UiText> Multiplier;
    engine::Ref<engine::SceneObject> MultiplierX;
    engine::Ref<engine::UiText> BaseScore;
    engine::Ref<engine::UiText> ActiveTrick;
    engine::Ref<engine::UiText> TrickLog;
    std::vector<engine::Ref<CMenuHudAction>> HudActions;
    float HudActionMoveTime = 1.0f;      // s a floating text rises
    float HudActionMoveHeight = 150.0f;  // layout units it rises

    // The next floating-text slot, round robin, cleared; none without slots.
    CMenuHudAction* GetHudAction();
    void ClearHudActions();
    // Shows or hides the header's distance text.
    void ToggleDistance(bool on);
    bool GameplayPanelActive() const;

    // --- the skater's meters and buttons ---
    engine::Ref<engine::SceneObject> BalanceMeterPanel;
    engine::Ref<engine::UiImage> BalanceMeterLeftImage;
    engine::Ref<engine::UiImage> BalanceMeterRightImage;
    engine::Ref<engine::UiImage> BalanceMeterPegImage;
    engine::Ref<engine::Transform> BalanceMeterPegRoot;
    engine::Ref<engine::Transform> BalanceInitialTouch;
    engine::Ref<engine::Transform> BalanceCurrentTouch;
    // The ollie charge bar: its x scale is the charge, 0 to 1.
    engine::Ref<engine::Transform> OllieBar;
    engine::Ref<engine::ParticleSystem> HudOllieBarFx;
    engine::Ref<engine::Transform> HudSwipeArrowXform;
    engine::Ref<engine::UiText> HudTurnaroundCooldownTimer;
    engine::Ref<engine::SceneObject> TurnaroundCooldownPanel;
    engine::Ref<engine::SceneObject> TransferButton;
    engine::Ref<UIPopScale> TransferPop;
    engine::Ref<engine::SceneObject> TransferImage;
    engine::Ref<engine::SceneObject> TurnaroundImage;
    engine::Ref<engine::SceneObject> SpinButton;
    engine::Ref<UIPopScale> SpinPop;
    engine::Ref<engine::SceneObject> GrabButton;
    engine::Ref<UIPopScale> GrabPop;
    // Bound at each opening: the HUD's own or the training HUD's.
    engine::Ref<engine::ParticleSystem> OllieBarFx;
    engine::Ref<engine::Transform> SwipeArrowXform;
    engine::Ref<engine::UiText> TurnaroundCooldownTimer;
    engine::Ref<engine::UiImage> SwipeArrow;
    bool fadeSwipe = false;
    // What the skater last reported: the arrow's turn, the spin shown (0: none),
    // how often the ollie charged fully, the turnaround cooldown.
    float SwipeAngle = 0.0f;
    int spinShown = 0;
    int MaxOllieSignals = 0;
    float turnAroundCooldown = 0.0f;
    // The transfer button as the skater last set it.
    bool transferButtonOn = false;
    bool transferShown = false;
    bool turnaroundShown = false;

    void SetSwipe(float rotation);
    void UpdateSpin(int spin);
    // The full-charge ready sound and sparkle.
    void GotMaxOllie();
    // The transfer button: on or off, offering the transfer or the turnaround.
    void ToggleTransfer(bool buttonOn, bool transferOn, bool turnaroundOn);
    void TurnedAround(float cooldownTime);
    void UpdateTurnAround(float cooldownTime);
    void ClearTurnAround();
    void PopSpinButton();
    void PopGrabButton();
    void PopTransferButton();
    void btnSpin();
    void btnGrab(bool pressed);
    void btnTransfer();

    // --- objectives: letters or career tokens, drinks, crates ---
    engine::Ref<engine::SceneObject> ObjectivesPanel;
    engine::Ref<engine::SceneObject> DailyChallengePanel;
    engine::Ref<engine::SceneObject> CareerStokensPanel;
    std::vector<engine::Ref<engine::SceneObject>> CareerStokenImagesOff;
    std::vector<engine::Ref<engine::SceneObject>> CareerStokenImagesOn;
    engine::Ref<engine::SceneObject> DrinkPickupOff;
    engine::Ref<engine::SceneObject> DrinkPickupOn;
    engine::Ref<engine::UiText> DrinkPickupAmount;
    engine::Ref<UIPopScale> DrinkPop;  // the inventory pops it for each drink picked up
    engine::Ref<engine::SceneObject> CratePickupOff;
    engine::Ref<engine::SceneObject> CratePickupCommon;
    engine::Ref<engine::SceneObject> CratePickupRare;
    engine::Ref<engine::SceneObject> CratePickupEpic;
    engine::Ref<engine::UiText> CratePickupAmount;

    void GotLetter();
    // The objectives panel's S K A T E labels, in order.
    const std::vector<engine::Ref<engine::UiText>>& DailyChallengeLetters() const {
        return dailyChallengeLetters;
    }
    // A crate picked up, as a reward type (common, rare or epic crate).
    void GotCrate(int crateType);
    void ClearCrate();
    void UpdateCrateAmount();
    void GotStoken(CTriggerPickup& pickup);
    void ClearStokens();
    void TimeAdded(float amount);

    // --- goals and records ---
    engine::Ref<engine::SceneObject> GoalsPanel;
    std::vector<engine::Ref<CMenuGoalsItem>> GoalItems;
    engine::Ref<engine::SceneObject> RecordsPanel;
    engine::Ref<engine::UiText> HighScore;
    engine::Ref<engine::UiText> HighCombo;

    void GotGoal(const CGoal& goal, int activeGoalIndex);
    void GotGoalObjective(const CGoal& goal, int activeGoalIndex);
    void UpdateGoalObjective(const CGoal& goal, int activeGoalIndex);
    // A balance or jump goal's text while it progresses.
    void SetGoalItemDescription(int activeGoalIndex, const std::string& text);
    void ShowGotGoal();
    // Pops the open goal rows one after another.
    void PulseNewGoals();
    // Stops every running pop and restores its scale.
    void StopPops();
    float goalPopSpacing = 0.15f;  // s between two rows' pops

    // --- the endless get-rewards button ---
    engine::Ref<engine::UiButton> GetRewardsButton;
    engine::Ref<engine::SceneObject> GetRewardsCrateCommon;
    engine::Ref<engine::SceneObject> GetRewardsCrateRare;
    engine::Ref<engine::SceneObject> GetRewardsCrateEpic;
    engine::Ref<engine::SceneObject> GetRewardsSparkles;
    void btnGetRewards();

    // --- the message box: a goal or a letter ---
    engine::Ref<engine::SceneObject> GotObjectivePanel;
    engine::Ref<engine::SceneObject> GotGoalPanel;
    engine::Ref<engine::UiText> GotGoalText;
    engine::Ref<engine::ParticleSystem> GotGoalFx;
    engine::Ref<engine::SceneObject> GotLetterPanel;
    std::vector<engine::Ref<engine::UiText>> GotLetterLetters;
    std::vector<engine::Ref<engine::ParticleSystem>> GotLetterFx;
    float goalMessageSeconds = 2.0f;    // s a goal message shows
    float letterMessageSeconds = 1.0f;  // s a letter message shows

    // --- perks used in the run ---
    std::vector<engine::Ref<engine::UiImage>> UsedPerks;
    std::vector<engine::Ref<engine::UiText>> UsedPerkLevels;
    void SetPerk(int perkTypeIndex);
    void ClearPerks();

    // --- the endless stream hand-off ---
    // Set by the endless tier load when it ends; while loading, the HUD holds
    // the skater until it sees the flag.
    bool TierLoadComplete = false;
    void BeginStreamLoading(CTriggerLayerUI* layerUI, CTriggerTierUI* tierUI);
    // The header title shows the endless tier number.
    void UpdateEndlessLocation();

    // --- the bail and continue panel ---
    engine::Ref<engine::SceneObject> BailPanel;
    engine::Ref<engine::UiText> BailText;
    engine::Ref<engine::SceneObject> BailComboPanel;
    engine::Ref<engine::UiText> BailComboText;
    engine::Ref<engine::SceneObject> BailContinueFreePanel;
    engine::Ref<engine::SceneObject> BailContinueFreeTrainingPanel;
    engine::Ref<engine::SceneObject> BailContinueFreePerkPanel;
    engine::Ref<engine::UiText> BailContinuePerkAmount;
    engine::Ref<engine::SceneObject> BailContinuePanel;
    engine::Ref<engine::UiButton> BailContinueDrinkButton;
    engine::Ref<engine::UiText> BailContinueCostText;
    engine::Ref<engine::UiText> BailCountdownText;
    engine::Ref<engine::SceneObject> BailContinueCareerPlusTimePanel;
    engine::Ref<engine::UiButton> BailContinueAdButton;
    engine::Ref<engine::SceneObject> BailContinueNoInternetPanel;
    engine::Ref<engine::SceneObject> BailContinueAdRewardPanel;
    std::vector<engine::Ref<engine::SceneObject>> BailContinuAdRewardIcons;
    engine::Ref<engine::UiButton> BailSkipButton;
    // The roulette of advert rewards, stepped every delay while a bail shows.
    static const std::array<int, kRouletteSize> bailContinueAdRewardIndexes;
    float bailContinueAdRewardDelay = 0.1f;  // s between two roulette steps
    double bailContinueAdRewardTime = 0.0;   // game time of the next step
    // Only the roulette moves it, so it carries over from one bail to the next.
    int bailContinueAdRewardIndex = 0;

    // The bail is over: the end sheet, with the choice made here.
    void Bail();
    void btnBailContinue();
    void btnBailContinueAd();
    void btnBailSkip();

    void Update() override;

private:
    CMenuManager* menus() const;
    CScoreManager* scorer();
    double now() const;
    bool career() const;
    bool endless() const;
    bool inPractice() const;
    bool inPlay() const;
    bool skaterFinishing() const;
    void bindButtons();
    void lookUpPops();

    void openRun();
    void openFromMenu(int previousMenu);
    std::string setTitleAndPanels(int previousMenu);
    void setHudOrTrainingElements(int previousMenu);
    void showOpen(int previousMenu);
    void endTierLoading();
    void updateGoalItems();
    void updateGetRewards();
    void updateTimer();
    void fadeSwipeArrow();
    void showMessage(engine::SceneObject* face, engine::SceneObject* otherFace, float seconds);
    void popGoalRow(std::size_t index);
    engine::Routine popGoalRowAfter(std::size_t index, float delay);

    void openBailPanel();
    void setAdOffer();
    void setContinueOffer(bool training, bool practice);
    void updateBailCountdown();
    void stepRoulette();

    int tMinutes = -1;
    int tSeconds = -1;
    std::size_t hudActionIndex = 0;
    int displayCooldownTime = 0;
    bool timeAdded = false;
    double timeAddedRemoveTime = 0.0;
    engine::Ref<engine::SceneObject> hideMsgObject;
    double hideMsgObjectTime = 0.0;
    int usedPerkIndex = 0;
    std::vector<engine::Ref<engine::UiText>> dailyChallengeLetters;
    std::vector<engine::Ref<UIPopScale>> goalItemPops;
    std::vector<engine::Ref<UIPopScale>> skateLetterPops;
    std::vector<engine::Ref<UIPopScale>> stokenPops;
    engine::Ref<UIPopScale> crateCommonPop;
    engine::Ref<UIPopScale> crateRarePop;
    engine::Ref<UIPopScale> crateEpicPop;
    engine::Ref<UIPopScale> gotObjectivePop;
    std::array<engine::RoutineHandle, 3> popRoutines;
};

}  // namespace zandrel
