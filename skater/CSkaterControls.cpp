// The skater's controls: the handlers of the named input actions, the HUD's
// buttons, the touch layer's direct calls and the trigger volumes' calls.
// They only set flags, queue tricks and write what the next physics step
// consumes; a few request a state change or perform a trick at once. The
// controls also own the time scale: 1, 0.2 in slow motion, 0.00001 paused.
#include "skater/CSkater.h"

#include <algorithm>

#include "core/CGame.h"
#include "core/ICameraDirector.h"
#include "core/ISoundPlayer.h"
#include "engine/World.h"
#include "engine/input/InputMapping.h"
#include "engine/render/ParticleSystem.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "skater/IEffectsPlayer.h"
#include "skater/ISkaterView.h"
#include "world/level/CTriggerBoost.h"
#include "world/level/CTriggerSpeedTransition.h"

namespace zandrel {

namespace {

using Action = CSkaterActionManager::eSkaterAction;

bool InTrainingStreet(CGame* game) {
    return game && game->CareerManager && game->CareerManager->InTrainingStreet();
}

// One whole body turn, when its row is purchased and the skater flies.
void QueueTurn(CSkater& s, Action row, std::deque<int>& turns, float& headSpeed, int degrees) {
    if (!s.skaterActionManager || !s.skaterActionManager->GetAction(row).Purchased()) return;
    if (!s.IsFlying()) return;
    if (s.soundManager) s.soundManager->SoundEvent(ISoundPlayer::SPIN);
    turns.push_back(degrees);
    // A turn queued behind another takes its speed when it reaches the head.
    if (turns.size() == 1) headSpeed = s.skaterActionManager->GetAction(row).FlipRollSpeed();
}

}  // namespace

// --- input action handlers ---

void CSkater::OnPauseButtonDown() {
    // The back key (Escape) goes back on the pages as the phone's does, by
    // its rules and nothing where none holds; in a run it pauses an open HUD.
    if (game && game->GameState() == CGame::GAME_MENU) {
        if (view) view->BackKey();
        return;
    }
    if (view) view->Pause();
}

void CSkater::OnOllieButtonDown() {
    crouchReleased = false;
    crouchPressed = true;
}

void CSkater::OnOllieButtonUp() {
    crouchPressed = false;
    crouchReleased = true;
}

void CSkater::OnSpinButtonDown() {
    if (view) view->PopSpinButton();
    Spin();
}

void CSkater::OnGrabButtonDown() {
    if (view) view->PopGrabButton();
    Grab(true);
}

void CSkater::OnGrabButtonUp() {
    Grab(false);
}

void CSkater::OnTransferButtonDown() {
    if (view) view->PopTransferButton();
    Transfer();
}

void CSkater::OnFrontFlipButtonDown() {
    OnFrontFlip();
}
void CSkater::OnBackFlipButtonDown() {
    OnBackFlip();
}
void CSkater::OnFrontRollButtonDown() {
    OnFrontRoll();
}
void CSkater::OnBackRollButtonDown() {
    OnBackRoll();
}
void CSkater::OnTrickNorthButtonUp() {
    queueAirTrick(0);
}
void CSkater::OnTrickNorthEastButtonUp() {
    queueAirTrick(1);
}
void CSkater::OnTrickEastButtonUp() {
    queueAirTrick(2);
}
void CSkater::OnTrickSouthEastButtonUp() {
    queueAirTrick(3);
}
void CSkater::OnTrickSouthButtonUp() {
    queueAirTrick(4);
}
void CSkater::OnTrickSouthWestButtonUp() {
    queueAirTrick(5);
}
void CSkater::OnTrickWestButtonUp() {
    queueAirTrick(6);
}
void CSkater::OnTrickNorthWestButtonUp() {
    queueAirTrick(7);
}

// --- spin, grab, transfer ---

void CSkater::Spin() {
    switch (SkaterState) {
        case SKATER_MENU:
        case SKATER_START:
        case SKATER_RUNSTART:
        case SKATER_CONTINUE:
            return;
        case SKATER_ROLLING:
        case SKATER_CROUCHED:
        case SKATER_WALLPLANT:
            break;
        default:
            if (soundManager) soundManager->SoundEvent(ISoundPlayer::SPIN);
            break;
    }
    // On the ground the half turn is only stored; the next air turns it.
    targetSpin += 180;
    if (InTrainingStreet(game)) {
        if (view) view->TriggeredSpin();
    }
}

void CSkater::Grab(bool isGrabbing) {
    grabHeld = isGrabbing;
}

void CSkater::Transfer() {
    if (transferedThisAir) return;
    // On the ground a transfer is a turnaround.
    const bool accepted =
        SkaterState == SKATER_ROLLING || SkaterState == SKATER_CROUCHED || transferOffered();
    if (!accepted) return;
    // A turnaround in a balance trick puts its difficulty at the maximum at once.
    if (skaterActionManager) {
        if (skaterActionManager->IsInManual()) {
            manualTime += def.balanceTrickDirectionChangeTimeBump;
        } else if (skaterActionManager->IsGrinding() || skaterActionManager->IsSliding()) {
            grindTime += def.balanceTrickDirectionChangeTimeBump;
        }
    }
    transferPressed = true;
    if (InTrainingStreet(game)) {
        if (view) view->TrackTraining(ISkaterView::eTrainingAction::Turnaround);
    }
}

// --- body flips and rolls ---

void CSkater::OnFrontFlip() {
    QueueTurn(*this, CSkaterActionManager::ACTION_FRONTFLIP, targetFlips, currentFlipSpeed, -360);
}
void CSkater::OnBackFlip() {
    QueueTurn(*this, CSkaterActionManager::ACTION_BACKFLIP, targetFlips, currentFlipSpeed, 360);
}
void CSkater::OnFrontRoll() {
    QueueTurn(*this, CSkaterActionManager::ACTION_FRONTROLL, targetRolls, currentRollSpeed, -360);
}
void CSkater::OnBackRoll() {
    QueueTurn(*this, CSkaterActionManager::ACTION_BACKROLL, targetRolls, currentRollSpeed, 360);
}

// --- swipe tricks ---

void CSkater::queueAirTrick(int index) {
    if (!skaterActionManager || index < 0 || index >= CSkaterActionManager::kSlots) return;
    CSkaterActionManager& tricks = *skaterActionManager;
    const bool airWindow = IsFlying() && world().clock().time() > lateJumpCutoff;
    Action trick = CSkaterActionManager::ACTION_NONE;
    if (grabHeld) {
        const Action grab = tricks.AssignedGrabTricks[index];
        trick = tricks.GetAction(grab).Purchased() ? grab : CSkaterActionManager::ACTION_INDY;
        trickFromGround = !airWindow;
    } else {
        // The purchase test always uses the slot's ground row.
        const Action flip = tricks.AssignedFlipTricks[index];
        const bool purchased = tricks.GetAction(flip).Purchased();
        if (airWindow) {
            trickFromGround = false;
            trick = purchased ? static_cast<Action>(flip + 1)
                              : CSkaterActionManager::ACTION_POPSHOVEIT_AIR;
        } else {
            trickFromGround = true;
            trick = purchased ? flip : CSkaterActionManager::ACTION_POPSHOVEIT;
        }
    }
    airTrickQueue.push_back(trick);
    if (view) view->SetSwipe(static_cast<float>(index) * -45.0f);
}

// --- manual by swipe ---

void CSkater::OnManualTrigger(int compassDir) {
    if (compassDir < 0 || compassDir >= 8 || !skaterActionManager) return;
    if (skaterActionManager->IsBalancing()) return;
    if (SkaterState != SKATER_ROLLING && SkaterState != SKATER_CROUCHED) return;
    if (world().clock().time() - endBalanceTime <= def.manualSwipeWait) return;
    const int slot = swipeCompassDirTrickIndexes[compassDir];
    if (CTouchController* touch = input.touch()) touch->ClearSwipeDirection();
    // No purchase test: every player can manual.
    skaterActionManager->DoAction(slot >= 4 ? CSkaterActionManager::ACTION_LANDMANUAL
                                            : CSkaterActionManager::ACTION_LANDNOSEMANUAL);
    beginBalance();
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::BOARDDROP);
    if (view) view->SetSwipe(static_cast<float>(slot) * -45.0f);
    if (SkaterState != SKATER_CROUCHED) {
        _crouchOnLand = true;
        SetState(SKATER_CROUCHED);
    }
}

// --- speed tiers and boosts ---

void CSkater::TriggeredSpeedChange(const CTriggerSpeedTransition& speedTransition) {
    if (horizontalDirection != static_cast<int>(speedTransition.Direction)) return;
    ChangeSpeed(static_cast<int>(speedTransition.Speed), false);
}

void CSkater::ChangeSpeed(int _speedIndex, bool instant) {
    const int old = speedIndex;
    SetSpeedIndex(_speedIndex);
    IEffectsPlayer* fx = EffectsPlayerOf(game);
    if (fx && speedIndex > old) fx->DoSkaterEffect(IEffectsPlayer::SPEED_UP);
    if (fx && speedIndex < old) fx->DoSkaterEffect(IEffectsPlayer::SLOW_DOWN);
    if (cameraManager) {
        const auto tier =
            static_cast<ICameraDirector::eCameraState>(ICameraDirector::CAM_TIER1 + speedIndex);
        cameraManager->SetState(tier, instant ? 0.0f : -1.0f, false);
    }
}

void CSkater::Boost(const CTriggerBoost& boost) {
    boostTarget = nullptr;
    if (SkaterState == SKATER_RUNSTART) return;
    if (boost.JumpOnly) {
        const bool rising = VerticalDirection() == 1;
        if (!rising || (SkaterState != SKATER_AIR && SkaterState != SKATER_OLLIE)) return;
    }
    if (horizontalDirection > 0 && boost.MovingRightTarget) boostTarget = boost.MovingRightTarget;
    if (horizontalDirection < 0 && boost.MovingLeftTarget) boostTarget = boost.MovingLeftTarget;
    if (boostTarget) {
        boostVector = engine::math::SafeNormalize(boostTarget->position() - transform().position());
    }
    boostAmount = boost.BoostAmount;
    boostTargetPostBoostFactor = boost.PostTargetBoostFactor;
    if (soundManager) {
        soundManager->DoSoundTrigger(boost.IsLayerBoost ? ISoundPlayer::BOOSTLAYER
                                                        : ISoundPlayer::BOOST);
    }
    if (IEffectsPlayer* fx = EffectsPlayerOf(game)) fx->PlayParticleSystem(boost.BoostEffect.get());
}

// --- grind lanes ---

void CSkater::EnterGrind(float zOffset) {
    switch (SkaterState) {
        case SKATER_WALLPLANT:
        case SKATER_TRANSFER:
        case SKATER_AIR:
        case SKATER_WALLDROP:
            grindZ = zOffset;
            break;
        default:
            grindZ = 0.0f;
            break;
    }
}

void CSkater::ExitGrind() {
    grindZ = 0.0f;
}

bool CSkater::IsLipslide() const {
    return (horizontalDirection > 0 && grindZ > 0.0f) || (horizontalDirection < 0 && grindZ < 0.0f);
}

void CSkater::SkipBail() {
    // The bail's own wait must not run out under the end page.
    transitionTime = world().clock().time() + 999.0f;
    if (view) view->Bail();
}

// --- time scale ---

void CSkater::toggleSlowTime(bool slow) {
    if (slow == timeSlowed) return;
    timeSlowed = slow;
    // Speeds are per step, so they scale with the step length.
    const float factor = slow ? def.slowTimeScale : 1.0f / def.slowTimeScale;
    world().clock().SetTimeScale(slow ? def.slowTimeScale : 1.0f);
    horizontalSpeed *= factor;
    verticalSpeed *= factor;
}

void CSkater::togglePauseTime(bool pause) {
    timePaused = pause;
    if (pause) {
        world().clock().SetTimeScale(def.pausedTimeScale);
        prePauseTimeHorizontalSpeed = horizontalSpeed;
        horizontalSpeed *= def.pausedTimeScale;
        prePauseTimeVerticalSpeed = verticalSpeed;
        verticalSpeed *= def.pausedTimeScale;
    } else {
        world().clock().SetTimeScale(1.0f);
        horizontalSpeed = prePauseTimeHorizontalSpeed;
        verticalSpeed = prePauseTimeVerticalSpeed;
    }
}

// --- endless stream loading ---

void CSkater::TierLoadingBeginning() {
    if (skaterActionManager && skaterActionManager->IsGrabbing() && soundManager) {
        soundManager->SoundEvent(ISoundPlayer::RELEASEGRAB);
    }
}

void CSkater::TierLoadingTogglePause(bool pause) {
    loadPause = pause;
}

void CSkater::TierLoadingEnding() {
    // Time spent loading does not count as falling.
    fallStartTime = world().clock().time();
    if (!input.Held("Grab")) {
        Grab(false);
    } else if (skaterActionManager && skaterActionManager->IsGrabbing() && soundManager) {
        soundManager->SoundEvent(ISoundPlayer::STARTGRAB);
    }
}

}  // namespace zandrel
