#include "skater/CSkater.h"

#include "engine/World.h"

namespace zandrel {

namespace {
constexpr float kSlowTimeScale = 0.2f;
}

// Minimal controls: the ollie pulses and the turnaround request; the rest waits.
void CSkater::OnPauseButtonDown() {}

void CSkater::OnOllieButtonDown() {
    crouchReleased = false;
    crouchPressed = true;
}

void CSkater::OnOllieButtonUp() {
    crouchPressed = false;
    crouchReleased = true;
}

void CSkater::OnSpinButtonDown() { Spin(); }
void CSkater::OnGrabButtonDown() { Grab(true); }
void CSkater::OnGrabButtonUp() { Grab(false); }
void CSkater::OnTransferButtonDown() { Transfer(); }
void CSkater::OnFrontFlipButtonDown() { OnFrontFlip(); }
void CSkater::OnBackFlipButtonDown() { OnBackFlip(); }
void CSkater::OnFrontRollButtonDown() { OnFrontRoll(); }
void CSkater::OnBackRollButtonDown() { OnBackRoll(); }
void CSkater::OnTrickNorthButtonUp() { queueAirTrick(0); }
void CSkater::OnTrickNorthEastButtonUp() { queueAirTrick(1); }
void CSkater::OnTrickEastButtonUp() { queueAirTrick(2); }
void CSkater::OnTrickSouthEastButtonUp() { queueAirTrick(3); }
void CSkater::OnTrickSouthButtonUp() { queueAirTrick(4); }
void CSkater::OnTrickSouthWestButtonUp() { queueAirTrick(5); }
void CSkater::OnTrickWestButtonUp() { queueAirTrick(6); }
void CSkater::OnTrickNorthWestButtonUp() { queueAirTrick(7); }

void CSkater::Spin() {}

void CSkater::Grab(bool isGrabbing) { grabHeld = isGrabbing; }

void CSkater::Transfer() {
    if (SkaterState == SKATER_ROLLING || SkaterState == SKATER_CROUCHED) transferPressed = true;
}

void CSkater::OnManualTrigger(int /*compassDir*/) {}

void CSkater::OnFrontFlip() {
    if (IsFlying()) targetFlips.push_back(-360);
}

void CSkater::OnBackFlip() {
    if (IsFlying()) targetFlips.push_back(360);
}

void CSkater::OnFrontRoll() {
    if (IsFlying()) targetRolls.push_back(-360);
}

void CSkater::OnBackRoll() {
    if (IsFlying()) targetRolls.push_back(360);
}

void CSkater::queueAirTrick(int /*index*/) {}

void CSkater::TriggeredSpeedChange(const CTriggerSpeedTransition& /*speedTransition*/) {}

void CSkater::ChangeSpeed(int _speedIndex, bool /*instant*/) { SetSpeedIndex(_speedIndex); }

void CSkater::Boost(const CTriggerBoost& /*boost*/) {}

void CSkater::EnterGrind(float zOffset) { grindZ = zOffset; }

void CSkater::ExitGrind() { grindZ = 0.0f; }

bool CSkater::IsLipslide() const {
    return (horizontalDirection > 0 && grindZ > 0.0f) || (horizontalDirection < 0 && grindZ < 0.0f);
}

void CSkater::SkipBail() {}

void CSkater::TierLoadingBeginning() {}

void CSkater::TierLoadingTogglePause(bool pause) { loadPause = pause; }

void CSkater::TierLoadingEnding() {}

void CSkater::toggleSlowTime(bool slow) {
    if (slow == timeSlowed) return;
    timeSlowed = slow;
    world().clock().SetTimeScale(slow ? kSlowTimeScale : 1.0f);
}

void CSkater::togglePauseTime(bool /*pause*/) {}

}  // namespace zandrel
