#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuHud;
class CSkater;
class UIPopScale;

// The training HUD: walks the player through the training spots' steps,
// counting the actions the skater, the scorer and the goals report, showing
// what to do next and slowing time while the player is expected to act.
// Its template objects are found by name under its own object.
class CMenuHudTraining : public engine::Component {
public:
    enum eTrainingType : int { BASICS = 0, ADVANCED = 1, AIRS = 2 };
    // Both the step and the action code reported to TrackAction.
    enum eState : int {
        DEFAULT = 0,
        OLLIE = 1,
        KICKFLIP = 2,
        MAXOLLIE = 3,
        GRIND = 4,
        TRANSFER = 5,
        TURNAROUND = 6,
        MANUAL = 7,
        NOSEGRIND = 8,
        SPIN = 9,
        BOARDSLIDE = 10,
        BOOST = 11,
        GRAB = 12,
        FLIP = 13
    };

    CGame* game = nullptr;
    engine::Ref<CMenuHud> hud;
    eTrainingType trainingType = BASICS;
    eState state = DEFAULT;
    eState previousState = DEFAULT;
    int targetNumber = 0;
    int currentNumber = 0;
    bool currentCompleted = false;
    bool allCompleted = false;
    double transitionTime = 0.0;  // game time the next step (or the end) may come
    // What the skater reports of its triggers and spins.
    bool inGrindTrigger = false;
    bool inBoostTrigger = false;
    bool triggeredSpin = false;
    bool didSpin = false;
    bool didBoost = false;
    // The last flip or roll's name, for the trick label.
    std::string didflip;
    double hideObjectiveTime = 0.0;
    double hideTrickInfoTime = 0.0;

    // Pauses between a step's end and the next (s), and how long the count
    // message and the trick name stay.
    float stepDelay = 1.5f;
    float spinStepDelay = 2.5f;
    float lastBasicsDelay = 1.0f;
    float lastStreetDelay = 3.5f;
    float lastAirsDelay = 1.0f;
    float objectiveSeconds = 1.0f;
    float trickInfoSeconds = 0.9f;
    float balanceHintSeconds = 1.5f;

    // The training page's own meters and read-outs, which the skater and
    // the HUD take in a training spot.
    engine::Ref<engine::SceneObject> BalanceMeterPanel;
    engine::Ref<engine::UiImage> BalanceMeterLeftImage;
    engine::Ref<engine::UiImage> BalanceMeterRightImage;
    engine::Ref<engine::UiImage> BalanceMeterPegImage;
    engine::Ref<engine::Transform> BalanceMeterPegRoot;
    engine::Ref<engine::Transform> BalanceInitialTouch;
    engine::Ref<engine::Transform> BalanceCurrentTouch;
    engine::Ref<engine::Transform> OllieBar;
    engine::Ref<engine::ParticleSystem> OllieBarFx;
    engine::Ref<engine::Transform> SwipeArrowXform;
    engine::Ref<engine::UiText> TurnaroundCooldownTimer;

    void Initialize(CGame& game, CMenuHud& hud);
    // A training run from the entry pages: the spot's type and its first step.
    void Begin(int spotIndex);
    void SetState(eState step);
    // Counts one when `action` is the current step's action.
    void TrackAction(eState action);
    void SetFlip(const std::string& flip);
    void SetTrainingType(eTrainingType type) { trainingType = type; }
    void SetTriggeredSpin() { triggeredSpin = true; }
    void SetInGrindTrigger(bool inside) { inGrindTrigger = inside; }
    void SetInBoostTrigger(bool inside) { inBoostTrigger = inside; }
    void OnBail() {}
    // The training HUD's pause button: the header's pause.
    void btnPause();
    void btnTransfer();
    void btnTurnaround();
    void btnSpin();
    void btnGrab();
    bool checkMaxOllieReady() const;

    void Update() override;

    // A template object by name; none when the template has none.
    engine::SceneObject* Part(std::string_view name) const;
    engine::UiText* Label(std::string_view name) const;

private:
    double now() const;
    CSkater* skater() const;
    void show(std::string_view name, bool shown) const;
    void showAll(std::initializer_list<std::string_view> names, bool shown) const;
    bool shownNow(std::string_view name) const;
    void clearInstructions();
    void startStep();
    void countOne();
    void completeStep();
    void showTrickName();
    std::string currentActionName() const;
    void hideExpired();
    void endType();
    void advance();
    bool onGround() const;
    void instructions();
    void slow(bool on);
    void bindButton(std::string_view name, void (CMenuHudTraining::*handler)());

    // Each step's instructions, by what the skater is doing.
    friend struct TrainingInstructions;

    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> parts;
    engine::Ref<UIPopScale> TurnaroundPop;
};

}  // namespace zandrel
