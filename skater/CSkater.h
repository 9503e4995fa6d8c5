#pragma once

#include <deque>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CGame;
class CCasModel;

// The playable skater: its tuning, states and physics step.
class CSkater : public engine::Component {
public:
    enum eSkaterState {
        SKATER_MENU = 0,
        SKATER_START = 1,
        SKATER_RUNSTART = 2,
        SKATER_CONTINUE = 3,
        SKATER_TELEPORT = 4,
        SKATER_BAIL = 5,
        SKATER_FINISH = 6,
        SKATER_ROLLING = 7,
        SKATER_CROUCHED = 8,
        SKATER_OLLIE = 9,
        SKATER_BOOST = 10,
        SKATER_WALLPLANT = 11,
        SKATER_WALLPUSH = 12,
        SKATER_TRANSFER = 13,
        SKATER_AIR = 14,
        SKATER_VERT = 15,
        SKATER_WALLDROP = 16
    };
    enum eStance { REGULAR = 0, GOOFY = 1 };

    CGame* game = nullptr;
    // The dressed model whose animators play the trick manager's actions.
    engine::Ref<CCasModel> CasModel;
    eStance Stance = REGULAR;
    eSkaterState SkaterState = SKATER_MENU;
    eSkaterState PreviousSkaterState = SKATER_MENU;
    // The pair saved when the menu interrupted play.
    eSkaterState PrePauseSkaterState = SKATER_MENU;
    eSkaterState PrePausePreviousSkaterState = SKATER_MENU;
    // Travel direction along x, +1 or -1.
    int horizontalDirection = 1;
    // Spin angle; 0 or 180 after a landing snap.
    float currentYaw = 0.0f;
    // Depth of the grind lane the skater is pulled to; 0 off a lane.
    float grindZ = 0.0f;

    float swipeDistance = 65.0f;  // pixels a finger must pass for a swipe step
    std::deque<int> targetFlips;  // queued body flips: +360 back, -360 front
    std::deque<int> targetRolls;  // queued rolls: +360 back, -360 front

    float SwipeDistance() const { return swipeDistance; }
    // The five flying states, in which body flips and rolls are taken.
    bool IsFlying() const;

    // Touch gestures that reach the skater directly. The trick table adds the
    // purchase test, the sound and the turn speed to the flips and rolls, and
    // the manual start to OnManualTrigger.
    void OnManualTrigger(int compassDir);
    void OnFrontFlip();
    void OnBackFlip();
    void OnFrontRoll();
    void OnBackRoll();

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Changes the state and runs its entry actions.
    void SetState(eSkaterState state);
    // Puts back the state pair saved when the menu interrupted play, without entry actions.
    void RestorePrePauseState();
    // Slow motion on (time scale 0.2) or off (1).
    void SlowTime() { toggleSlowTime(true); }
    void RestoreTime() { toggleSlowTime(false); }
    bool TimeSlowed() const { return timeSlowed; }

    // The current grind or slide is ridden frontside.
    bool IsFrontside() const;
    // The lane lies on the side the skater travels towards.
    bool IsLipslide() const;

private:
    void toggleSlowTime(bool slow);

    bool timeSlowed = false;
};

}  // namespace zandrel
