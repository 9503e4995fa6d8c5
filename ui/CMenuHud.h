#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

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
class CMenuHeader;
class CMenuHudAction;
class CMenuHudTraining;
class CMenuRunStats;
class CGoal;
class CTriggerLayerUI;
class CTriggerPickup;
class CTriggerTierUI;
class UIPopScale;

// The in-run HUD page: score, multiplier, trick texts, the bail state, the
// balance meter and charge bar, the spin, grab and transfer buttons.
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

    CGame* game = nullptr;
    eHudState HudState = HUD_OFF;
    eHudState HudStatePrevious = HUD_OFF;
    // The menu state the HUD hands over to when it has closed.
    int NextMenuState = -1;
    // The developer menu's display switch.
    bool DevDisplay = false;

    void Initialize(CGame& game);
    // Opening for a new run (coming from the entry screens) clears the scorer.
    void SetState(eHudState state);
    // Pauses a run in play: true when the pause screen is on its way.
    bool Pause();
    // Closes the HUD towards the end screen.
    void Finish(bool gotToEnd);

    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<CMenuHudTraining> menuHudTraining;
    // The end sheet the bail hands over to, with what the player chose.
    engine::Ref<CMenuRunStats> menuRunStats;

    // The bail panel: why, the combo lost, and the continue on offer (free,
    // or with drinks while the skater's bail timer counts down).
    engine::Ref<engine::SceneObject> BailPanel;
    engine::Ref<engine::UiText> BailText;
    engine::Ref<engine::SceneObject> BailComboPanel;
    engine::Ref<engine::UiText> BailComboText;
    engine::Ref<engine::SceneObject> BailContinueFreePanel;
    engine::Ref<engine::SceneObject> BailContinuePanel;
    engine::Ref<engine::UiButton> BailContinueDrinkButton;
    engine::Ref<engine::UiText> BailContinueCostText;
    engine::Ref<engine::UiText> BailCountdownText;

    // The in-run panel: floating texts show only while it is active.
    engine::Ref<engine::SceneObject> GameplayPanel;
    // The career clock, minutes and seconds; red once the time is up.
    engine::Ref<engine::SceneObject> TimeRemainingPanel;
    engine::Ref<engine::UiText> TimeRemaining;
    // The running combo, written by the scorer.
    engine::Ref<engine::UiText> Multiplier;
    engine::Ref<engine::SceneObject> MultiplierX;
    engine::Ref<engine::UiText> BaseScore;
    engine::Ref<engine::UiText> ActiveTrick;
    engine::Ref<engine::UiText> TrickLog;
    std::vector<engine::Ref<CMenuHudAction>> HudActions;

    // The next floating-text slot, round robin, cleared; none without slots.
    CMenuHudAction* GetHudAction();
    void ClearHudActions();
    // Shows or hides the header's distance text.
    void ToggleDistance(bool on);
    bool GameplayPanelActive() const;

    // Balance meter: the panel, its halves and peg (coloured), the peg's root
    // (turned by the lean), the finger's start and current markers.
    engine::Ref<engine::SceneObject> BalanceMeterPanel;
    engine::Ref<engine::UiImage> BalanceMeterLeftImage;
    engine::Ref<engine::UiImage> BalanceMeterRightImage;
    engine::Ref<engine::UiImage> BalanceMeterPegImage;
    engine::Ref<engine::Transform> BalanceMeterPegRoot;
    engine::Ref<engine::Transform> BalanceInitialTouch;
    engine::Ref<engine::Transform> BalanceCurrentTouch;
    // The ollie charge bar: its x scale is the charge, 0 to 1.
    engine::Ref<engine::Transform> OllieBar;
    // The developer label of the test piece.
    engine::Ref<engine::UiText> DevPiece;
    // The developer label of the camera's profile.
    engine::Ref<engine::UiText> DevActiveCamera;
    // The swipe arrow's turn (slot x -45 degrees) and the spin shown (0: none).
    float SwipeAngle = 0.0f;
    int spinShown = 0;
    int MaxOllieSignals = 0;

    void SetSwipe(float degrees);
    void UpdateSpin(int spin);
    // The full-charge ready sound and sparkle.
    void GotMaxOllie();
    // The transfer button: on or off, offering the transfer or the turnaround.
    void ToggleTransfer(bool buttonOn, bool transferOn, bool turnaroundOn);
    // Shows the turnaround cooldown.
    void TurnedAround(float cooldownTime);
    void UpdateTurnAround(float cooldownTime);
    void PopSpinButton();
    void PopGrabButton();
    void PopTransferButton();
    void BeginFinish(bool gotToEnd);
    // The bail wait is over: the bail screen, or straight on when a continue is free.
    void Bail();
    void btnBailContinue();
    void BeginStreamLoading(CTriggerLayerUI* layer, CTriggerTierUI* tier);
    // Set by the endless tier load when it ends; while loading, the HUD holds
    // the skater until it sees the flag.
    bool TierLoadComplete = false;
    // The header title shows the endless tier number.
    void UpdateEndlessLocation();
    void Update() override;
    void TimeAdded(int seconds);
    // The plus-time label by the career timer, its pop and its effect.
    engine::Ref<engine::UiText> PlusTimeRemaining;
    engine::Ref<UIPopScale> PlusTimeRemainingPop;
    engine::Ref<engine::ParticleSystem> PlusTimeRemainingFx;
    // Stops every running pop and restores its scale.
    void StopPops();
    // Pops the open goal rows one after another.
    void PulseNewGoals();
    void GotStoken(CTriggerPickup& pickup);
    // --- the goal rows ---
    void GotGoal(const CGoal& goal, int activeGoalIndex);
    void GotGoalObjective(const CGoal& goal, int activeGoalIndex);
    void UpdateGoalObjective(const CGoal& goal, int activeGoalIndex);
    void SetGoalItemDescription(int activeGoalIndex, const std::string& text);
    void ClearStokens();
    void btnSpin();
    void btnGrab(bool pressed);
    void btnTransfer();
    void btnBailSkip();

    bool transferButtonOn = false;
    bool transferShown = false;
    bool turnaroundShown = false;
    float turnAroundCooldown = 0.0f;

private:
    void openBailPanel();
    void updateTimer();
    int tMinutes = -1;
    int tSeconds = -1;
    void updateBailCountdown();
    std::size_t hudActionIndex = 0;
};

}  // namespace zandrel
