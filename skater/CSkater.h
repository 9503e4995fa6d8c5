#pragma once

#include <deque>

#include "engine/Component.h"

namespace zandrel {

class CGame;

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

    CGame* game = nullptr;
    eSkaterState SkaterState = SKATER_MENU;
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
};

}  // namespace zandrel
