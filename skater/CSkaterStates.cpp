// The skater's state machine. Every change goes through SetState, which
// records the change and runs the new state's entry actions once:
//
//   SKATER_MENU       touch cleared, ragdoll off
//   SKATER_START      placement for a run (Teleport); endless goes on to RUNSTART
//   SKATER_RUNSTART   roll-in sounds, action and camera
//   SKATER_CONTINUE   placement at the respawn point, then a short wait
//   SKATER_TELEPORT   placement at a teleport node; goes on to ROLLING
//   SKATER_BAIL       slide-out or ragdoll, bail timer
//   SKATER_FINISH     the run's end on the ground or in the air
//   SKATER_ROLLING    air counters reset, landing judgement (may go on to CROUCHED)
//   SKATER_CROUCHED   ollie charge start
//   SKATER_OLLIE      launch force; goes on to AIR or VERT
//   SKATER_BOOST      boost force; goes on to AIR without a target
//   SKATER_WALLPLANT  wall landing judgement, plant set-up
//   SKATER_WALLPUSH   push timer and action
//   SKATER_TRANSFER   flight set-up; goes on to AIR without a usable trigger
//   SKATER_AIR, SKATER_WALLDROP, SKATER_VERT   the air record and launch
#include "skater/CSkater.h"

#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "core/ICameraDirector.h"
#include "core/ISoundPlayer.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CTouchController.h"
#include "skater/IEffectsPlayer.h"
#include "skater/ISkaterView.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerTeleport.h"

namespace zandrel {

using Action = CSkaterActionManager;

// Records the change first and runs the entry actions second, so each entry method can read
// PreviousSkaterState to see where the skater came from. Some entry methods call SetState again:
// an ollie off the ground runs OLLIE, then AIR inside it, and leaves PreviousSkaterState at OLLIE.
// Code placed after such a nested call would therefore see the later state, not its own.
void CSkater::SetState(eSkaterState state) {
    // Leaving play for a menu keeps the pair a pause resumes.
    if (state == SKATER_MENU && game && game->GameStatePrevious() == CGame::GAME_PLAY) {
        // Must run before the two assignments below, which overwrite the pair being saved.
        PrePauseSkaterState = SkaterState;
        PrePausePreviousSkaterState = PreviousSkaterState;
    }
    PreviousSkaterState = SkaterState;
    SkaterState = state;
    engine::TraceCall(*this, "CSkater::SetState({})", static_cast<int>(state));
    // Set before the entry actions on purpose of order: when an entry method goes on to a further
    // state, the nested call sets the trails last and they match the state the skater ends up in.
    if (IEffectsPlayer* fx = EffectsPlayerOf(game)) fx->SetTrailsForState(state);

    switch (state) {
        case SKATER_MENU:
            enterMenu();
            break;
        case SKATER_START:
            enterStart();
            break;
        case SKATER_RUNSTART:
            enterRunStart();
            break;
        case SKATER_CONTINUE:
            enterContinue();
            break;
        case SKATER_TELEPORT:
            enterTeleport();
            break;
        case SKATER_BAIL:
            enterBail();
            break;
        case SKATER_FINISH:
            enterFinish();
            break;
        case SKATER_ROLLING:
            enterRolling();
            break;
        case SKATER_CROUCHED:
            enterCrouched();
            break;
        case SKATER_OLLIE:
            enterOllie();
            break;
        case SKATER_BOOST:
            enterBoost();
            break;
        case SKATER_WALLPLANT:
            enterWallPlant();
            break;
        case SKATER_WALLPUSH:
            enterWallPush();
            break;
        case SKATER_TRANSFER:
            enterTransfer();
            break;
        case SKATER_VERT:
            enterVert();
            break;
        case SKATER_AIR:
        case SKATER_WALLDROP:
            enterAir();
            break;
        default:
            break;
    }
}

// Writes both fields directly instead of calling SetState, so no entry action runs a second time.
// Going back to AIR through SetState would restart the air record and the late-jump window in the
// middle of a flight.
void CSkater::RestorePrePauseState() {
    SkaterState = PrePauseSkaterState;
    PreviousSkaterState = PrePausePreviousSkaterState;
    engine::TraceCall(*this, "CSkater::RestorePrePauseState");
}

// Without a game this does nothing, although SetState has already recorded the state.
void CSkater::enterMenu() {
    if (!game) return;
    if (CTouchController* touch = input.touch()) touch->ClearAll();
    if (game->CasManager) game->CasManager->ToggleRagdollSkater(false);
}

void CSkater::enterStart() {
    teleportTrigger.reset();
    if (view) view->ClearDevPiece();
    speedIndex = startSpeedIndex;
    if (!game) return;

    // Default spot for modes other than career: the x of the shop's info node, or 0 without one,
    // at height 0 and depth 2. Career replaces it below, except in practice without a practice
    // node.
    Vector3 p{
        game->skateshop.SkateshopInfoNode ? game->skateshop.SkateshopInfoNode->position().x : 0.0f,
        0.0f, 2.0f};
    const bool practice = inPractice();
    if (game->GameMode() == CGame::MODE_CAREER) {
        if (practice) {
            if (game->skateshop.SkateshopPracticeNode)
                p = game->skateshop.SkateshopPracticeNode->position();
        } else {
            // Career runs start 0.1 to the left of the continue point. With neither a respawn
            // point nor an earlier checkpoint the skater stays where it is.
            const CCheckpoint* respawn = continuePoint();
            p = respawn ? respawn->transform().position() - Vector3{0.1f, 0.0f, 0.0f}
                        : transform().position();
            if (skaterActionManager) skaterActionManager->DoAction(Action::ACTION_SHOPLOOP01);
        }
    }
    // Kept last because in endless mode Teleport itself enters RUNSTART, so anything after this
    // line would run when the skater has already left START.
    Teleport(p, practice ? practiceDirection : 1);
}

void CSkater::enterRunStart() {
    if (soundManager) soundManager->StopAllSkateAudio();
    const bool training = game && game->CareerManager && game->CareerManager->InTrainingLevel();
    if (!training && soundManager) soundManager->SoundEvent(ISoundPlayer::RUNSTART);
    if (!game) return;

    // Modes other than career end here: they play the roll-in action and clear the touches, but
    // skip the camera change and the checkpoint sounds further down.
    if (game->GameMode() != CGame::MODE_CAREER) {
        if (skaterActionManager) skaterActionManager->DoAction(Action::ACTION_RUNSTART);
        // The HUD and header pages give the screen to the roll-in.
        if (view) view->HideRunPages();
        if (CTouchController* touch = input.touch()) touch->ClearAll();
        return;
    }
    const bool practice = inPractice();
    if (skaterActionManager)
        skaterActionManager->DoAction(practice ? Action::ACTION_RUNSTART : Action::ACTION_IDLE);
    if (cameraManager) cameraManager->SetState(cameraManager->CurrentState(), 0.75f, false);
    if (!soundManager) return;
    // A respawn point brings its own terrain and ambience sounds. Practice falls back to sidewalk
    // and streets, and a career run without a respawn point leaves the checkpoint sounds
    // unchanged.
    if (const CCheckpoint* respawn = game->RespawnPoint.get()) {
        soundManager->TriggeredCheckpoint(respawn->TerrainSound, respawn->AmbienceSound);
    } else if (practice) {
        soundManager->TriggeredCheckpoint(ISoundPlayer::SIDEWALK, ISoundPlayer::STREETS);
    }
}

// The pending respawn point wins over the remembered checkpoint. The result is null when neither
// is set, and both callers handle that: enterStart keeps the current position, enterContinue
// restarts the run.
CCheckpoint* CSkater::continuePoint() const {
    if (game && game->RespawnPoint) return game->RespawnPoint.get();
    return lastCheckpoint.get();
}

void CSkater::enterContinue() {
    if (!game) return;
    const bool practice = inPractice();
    const bool endless = game->GameMode() == CGame::MODE_ENDLESS;
    // A checkpoint crossed since the last placement, else the one used last time:
    // the placement clears the respawn point, and a bail before the checkpoint is
    // crossed again must not find it empty.
    CCheckpoint* respawn = continuePoint();
    // Practice needs no checkpoint. For other play this return is what makes the later uses of
    // respawn valid, and it must follow SetState at once because the restart has by then done its
    // own placement.
    if (!practice && !respawn) {
        engine::Log::Warning(
            "SetState(SKATER_CONTINUE), no checkpoint to continue from: restarting the run");
        SetState(SKATER_START);
        return;
    }

    // Looks at the piece the skater bailed on, so it has to come before the endless branch below
    // points currentPiece at the checkpoint's piece.
    if (game->GameMode() != CGame::MODE_CAREER && game->EndlessManager) {
        const CEndlessPiece* piece = game->EndlessManager->currentPiece.get();
        if (piece && piece->isTierTransition) SetSpeedIndex(tierTransitionRespawnSpeedIndex);
    }
    if (soundManager) {
        soundManager->StopAllSkateAudio();
        soundManager->SoundEvent(ISoundPlayer::CONTINUE);
    }
    if (endless) {
        if (game->EndlessManager && respawn)
            game->EndlessManager->currentPiece = respawn->endlessPiece;
    } else if (game->CareerManager) {
        // The layer follows the checkpoint's ambience sound; practice uses the streets layer.
        game->CareerManager->SetLayer(
            practice || !respawn ? CEndlessManager::STREETS
                                 : CEndlessManager::LayerForAmbienceSound(respawn->AmbienceSound));
    }

    Vector3 node = transform().position();
    if (practice) {
        if (game->skateshop.SkateshopPracticeNode)
            node = game->skateshop.SkateshopPracticeNode->position();
    } else {
        node = respawn->transform().position();
        // Remembered before Teleport empties the respawn point, so a second bail before the next
        // checkpoint continues from the same place.
        lastCheckpoint = respawn;
    }
    // Placed 0.1 to the left of the node and 0.1 above it. Teleport leaves the state at CONTINUE,
    // so the rest of this method finishes the placement.
    Teleport(node + Vector3{-0.1f, 0.1f, 0.0f}, practice ? practiceDirection : 1);

    // Teleport leaves the camera profile alone for CONTINUE, so it is chosen here: 0 for practice,
    // 0.75 for a run.
    if (cameraManager) {
        cameraManager->ChangeProfile(ICameraDirector::NORMAL,
                                     static_cast<ICameraDirector::eCameraState>(cameraTier()),
                                     practice ? 0.0f : 0.75f, false);
    }
    // This and the action below must follow Teleport, which sets the speed to the minimum, resets
    // the action manager and, outside practice, plays the landing action.
    horizontalSpeed = maxSpeed();
    if (skaterActionManager) skaterActionManager->DoAction(Action::ACTION_RUNSTART);
    if (practice) {
        transitionTime = -1.0f;
        if (soundManager) {
            soundManager->ForceReplayLoops();
            soundManager->TriggeredCheckpoint(ISoundPlayer::SIDEWALK, ISoundPlayer::STREETS);
        }
    } else {
        // The run's wait ends 0.75 after now, the same figure as the camera change above. Practice
        // stores -1 instead of a time ahead.
        transitionTime = now() + 0.75f;
        // The HUD and header pages give the screen to the roll-in.
        if (view) view->HideRunPages();
    }
}

// Works out the target while the trigger is still held. Without a trigger or a node the skater is
// placed where it already stands. Teleport then enters ROLLING before it returns, so the two lines
// after it run with TELEPORT already left behind.
void CSkater::enterTeleport() {
    const CTriggerTeleport* trigger = teleportTrigger.get();
    const Vector3 target = trigger && trigger->TeleportNode ? trigger->TeleportNode->position()
                                                            : transform().position();
    Teleport(target, 1);
    teleportTrigger.reset();
    if (CTouchController* touch = input.touch()) touch->ClearAll();
}

void CSkater::enterBail() {
    hitBailTrigger = false;
    // A slide gets a short first phase of 0.15 with no ragdoll, and the cleared flag marks that
    // phase as unfinished. Other bails set the flag and switch the ragdoll on at once.
    if (skaterActionManager && skaterActionManager->IsSliding()) {
        completedBailSlideAnimResetDelay = false;
        transitionTime = now() + 0.15f;
        skaterActionManager->SetAction(Action::ACTION_OLLIE);
        skaterActionManager->PlayCurrentActionAnim();
    } else {
        completedBailSlideAnimResetDelay = true;
        // The wait depends on whether continuing costs anything: practice, or a drink cost of 0 or
        // less, uses freeContinueBailWait, and a positive cost uses bailWait.
        transitionTime = now() + (inPractice() || runDrinkCost() <= 0.0f ? def.freeContinueBailWait
                                                                         : def.bailWait);
        if (game && game->CasManager) game->CasManager->ToggleRagdollSkater(true);
    }
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::BAIL);
    if (IEffectsPlayer* fx = EffectsPlayerOf(game)) fx->DoSkaterEffect(IEffectsPlayer::BAIL);
    if (game && game->RewardManager) game->RewardManager->IncrementAchievement(CAchievement::BAILS);
}

// Has a ground and an air variant, chosen by the previous state. From ROLLING or CROUCHED it
// settles the rig, brakes and starts the finish actions at once. From other states it just
// releases a held grab and leaves finishedAir false and transitionTime unchanged. Both variants
// then share the camera and view part.
void CSkater::enterFinish() {
    finishedAir = false;
    finishedGround = false;
    const bool finishLine = game && game->CareerManager && game->CareerManager->HitFinishLine();
    CSkaterActionManager* actions = skaterActionManager.get();
    if (PreviousSkaterState == SKATER_ROLLING || PreviousSkaterState == SKATER_CROUCHED) {
        endBalance();
        if (soundManager) soundManager->StopAllSkateAudio();
        straightenRig();
        UpdateScaleX();
        VisualizeStance(false);
        // The skater is already on the ground, so the air part counts as done from the start.
        finishedAir = true;
        if (soundManager) soundManager->DoSoundTrigger(ISoundPlayer::FINISH);
        if (finishLine) {
            transitionTime = now() + 1.0f;
            brakeForFinish();
            if (actions) {
                actions->DoAction(Action::ACTION_LAND);
                actions->DoAction(Action::ACTION_FINISHLINESTART);
            }
            if (soundManager) soundManager->DoSoundTrigger(ISoundPlayer::FINISHFX);
        } else if (now() - vertLandTime < 0.2f) {
            transitionTime = now() + 0.5f;
            finishDeceleration = def.deceleration * 50.0f * static_cast<float>(speedIndex + 1);
            if (actions) {
                actions->DoAction(Action::ACTION_LAND);
                actions->DoAction(Action::ACTION_FINISHLINESTART);
            }
        } else {
            // One second in the past, so the wait is already over when it is first compared with
            // the current time.
            transitionTime = now() - 1.0f;
            if (actions) {
                actions->DoAction(Action::ACTION_LAND);
                actions->DoAction(Action::ACTION_FINISHTIME);
            }
        }
        if (soundManager) soundManager->SoundEvent(ISoundPlayer::POWERSLIDE);
    } else if (actions && actions->IsGrabbing()) {
        if (soundManager) soundManager->SoundEvent(ISoundPlayer::RELEASEGRAB);
        actions->DoAction(actions->GetGrabOut(actions->currentSkaterActionEnum));
    }

    // The current camera state is passed on with the new profile, so the finish changes the
    // profile and not the tier. CAM_TIER1 stands in when there is no camera manager.
    const auto cameraState =
        cameraManager ? cameraManager->CurrentState() : ICameraDirector::CAM_TIER1;
    if (finishLine) {
        if (cameraManager)
            cameraManager->ChangeProfile(ICameraDirector::FINISH, cameraState, 1.0f, false);
        if (view) view->BeginFinish(true);
        if (game && game->GoalManager) game->GoalManager->OnFinish();
    } else {
        if (cameraManager)
            cameraManager->ChangeProfile(ICameraDirector::TIMEOUT, cameraState, 1.0f, false);
        if (view) view->BeginFinish(false);
    }
}

// The speed index picks one of the brake factors for 0 to 2. Any other index returns early, which
// protects the array access and keeps the previous finishDeceleration.
void CSkater::brakeForFinish() {
    if (speedIndex < 0 || speedIndex > 2) return;
    finishDeceleration =
        def.deceleration * def.finishBrakeFactors[static_cast<std::size_t>(speedIndex)];
}

void CSkater::enterRolling() {
    // At 0 the cutoff lies behind the current time, so an ollie from the ground is not weakened by
    // the late-jump fade in enterOllie.
    lateJumpCutoff = 0.0f;
    verticalSpeed = 0.0f;
    verticalAcceleration = 0.0f;
    hasFollowedContour = false;
    transferedThisAir = false;
    wallplantCount = 0;
    // Comes last because the landing judgement may change the state, and the counters above have
    // to be reset by then.
    groundLanding();
}

void CSkater::enterCrouched() {
    // With _crouchOnLand set, the old crouchTime stays, so an ollie charge begun before a roll-off
    // carries on through the landing. Otherwise the charge starts now.
    if (!_crouchOnLand) crouchTime = now();
    // What follows applies after a wall push alone. With a multiplier of 1 the landing crouch
    // plays. With another multiplier, a manual or nose manual saved by enterWallPush resumes, and
    // any other saved action starts nothing here.
    if (PreviousSkaterState != SKATER_WALLPUSH || !skaterActionManager) return;
    const int multiplier = game && game->ScoreManager ? game->ScoreManager->Multiplier() : 1;
    if (multiplier == 1) {
        skaterActionManager->DoAction(Action::ACTION_LANDCROUCH);
    } else if (previousAction == Action::ACTION_NOSEMANUAL ||
               previousAction == Action::ACTION_MANUAL) {
        skaterActionManager->DoAction(previousAction);
    }
}

// Sets verticalAcceleration from the charge and from the previous state, then moves on to AIR or
// VERT. The charge runs from crouchTime to runBigOllieTime later. PreviousSkaterState is read for
// the last time just before the nested SetState, which replaces it with OLLIE.
void CSkater::enterOllie() {
    endBalance();
    if (game && game->GoalManager) game->GoalManager->OnEnterAir();
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::OLLIE);

    const float t = now();
    const bool charged = t >= crouchTime + runBigOllieTime;
    if (charged) {
        if (IEffectsPlayer* fx = EffectsPlayerOf(game))
            fx->DoSkaterEffect(IEffectsPlayer::MAX_OLLIE);
        if (game && game->CareerManager && game->CareerManager->InTrainingBasics()) {
            if (view) view->TrackTraining(ISkaterView::eTrainingAction::MaxOllie);
        }
    }
    // The share of the charge reached. Half of runBigOllieTime gives 0.5 and a force midway
    // between ollieForce and bigOllieForce. The test for a positive time avoids a division by
    // zero.
    const float c = runBigOllieTime > 0.0f ? (t - crouchTime) / runBigOllieTime : 1.0f;
    const float groundForce =
        charged ? def.bigOllieForce : def.ollieForce + c * (def.bigOllieForce - def.ollieForce);

    // Off a wall the ground force is not used. An uncharged jump gives 0.7 to 1 times the plant's
    // vertical inertia, for example 0.85 at half charge.
    if (PreviousSkaterState == SKATER_WALLPLANT) {
        const float y = def.wallplantInertia.y;
        verticalAcceleration = charged ? y : 0.7f * y + c * (y - 0.7f * y);
        if (horizontalSpeed < maxSpeed())
            horizontalSpeed += def.wallplantInertia.x * world().clock().deltaTime();
        // The scale reaches 0 at the eighth plant of one air and stays there:
        // below 0 it would push the skater down off the wall.
        if (wallplantCount >= 4)
            verticalAcceleration *=
                std::max(0.0f, 1.0f - 0.2f * static_cast<float>(wallplantCount - 3));
    } else if (PreviousSkaterState == SKATER_VERT) {
        // Adds to the acceleration already there, where the other two branches replace it.
        verticalAcceleration += groundForce * def.vertCumulativeForceFactor;
    } else {
        float force = groundForce;
        // Negative when the ground rises in the direction of travel, because its normal then leans
        // back against the skater. For a unit normal, -0.1 is a slope of about 6 degrees.
        // Multiplying by the direction makes the test work both ways.
        const float slope =
            glm::dot(engine::math::kRight * static_cast<float>(horizontalDirection), groundNormal);
        if (slope < -0.1f) {
            const float tier = speedIndex == 0   ? 1.0f
                               : speedIndex == 1 ? 1.2f
                               : speedIndex == 2 ? 1.35f
                                                 : 0.0f;
            force += def.kickerOllieInertia * tier;
        }
        // Weakens a jump made late after leaving the ground. At speedIndex 0 the window is a full
        // lateJumpTime: up to 0.08 of it the force is whole, at 0.54 it is half, and near the end
        // it approaches 0.
        const float fadeStart = airStartTime + 0.08f * def.lateJumpTime;
        if (t > fadeStart && t < lateJumpCutoff)
            force -= force * (t - fadeStart) / (lateJumpCutoff - fadeStart);
        verticalAcceleration = force;
        if (game && game->RewardManager)
            game->RewardManager->IncrementAchievement(CAchievement::OLLIES);
    }
    LastOllieForce = verticalAcceleration;

    // A trick begun on the ground keeps its own action. The flag is cleared afterwards so that it
    // covers a single ollie.
    if (!trickFromGround && skaterActionManager)
        skaterActionManager->DoAction(Action::ACTION_OLLIE);
    trickFromGround = false;
    _crouchOnLand = false;

    if (PreviousSkaterState == SKATER_WALLDROP) {
        if (cameraManager) cameraManager->SetState(ICameraDirector::CAM_EXITVERT, -1.0f, false);
        SetState(SKATER_AIR);
    } else if (PreviousSkaterState == SKATER_VERT) {
        SetState(SKATER_VERT);
    } else {
        SetState(SKATER_AIR);
    }
}

void CSkater::enterBoost() {
    endBalance();
    if (game && game->CareerManager && game->CareerManager->InTrainingAirs()) {
        if (view) view->TrackTraining(ISkaterView::eTrainingAction::Boost);
    }
    // Without a target the boost becomes vertical acceleration, which enterAir turns into speed.
    // The amount must be read before it is set to -1. With a target the skater stays in BOOST.
    if (!boostTarget) {
        verticalAcceleration = boostAmount;
        boostAmount = -1.0f;
        SetState(SKATER_AIR);
        return;
    }
    boostAmount = -1.0f;
}

void CSkater::enterWallPlant() {
    // When wallLanding returns true the entry ends here, so the plant is not counted and has no
    // sound, action or achievement.
    if (wallLanding()) return;
    if (soundManager) {
        soundManager->SoundEvent(ISoundPlayer::WALLPLANT);
        soundManager->SoundEvent(ISoundPlayer::WALLSLIDE);
    }
    transferedThisAir = false;
    ++wallplantCount;
    landedSideways();
    UpdateScaleX();
    setOrientation(engine::math::kIdentity, true);
    wallPlantStartTime = now();
    if (skaterActionManager) skaterActionManager->DoAction(Action::ACTION_WALLPLANT);
    // Removes a fall but keeps any upward speed.
    if (verticalSpeed < 0.0f) verticalSpeed = 0.0f;
    // Backdates the crouch by the whole charge time, so the next ollie counts as fully charged.
    if (_crouchOnLand) crouchTime = now() - runBigOllieTime;
    if (game && game->RewardManager)
        game->RewardManager->IncrementAchievement(CAchievement::WALLPLANTS);
}

void CSkater::enterWallPush() {
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::WALLPLANT);
    transitionTime = now() + def.wallPushDuration;
    if (skaterActionManager) {
        // Saved before the push action replaces it; enterCrouched uses it to resume a manual.
        previousAction = skaterActionManager->currentSkaterActionEnum;
        skaterActionManager->DoAction(Action::ACTION_WALLPUSH);
    }
}

void CSkater::enterTransfer() {
    if (game && game->CareerManager && game->CareerManager->InTrainingBasics()) {
        if (view) view->TrackTraining(ISkaterView::eTrainingAction::Transfer);
    }
    if (game && game->RewardManager)
        game->RewardManager->IncrementAchievement(CAchievement::TRANSFERS);
    if (soundManager) soundManager->PlayMenuSound(ISoundPlayer::BTN_TRANSFER);
    transferPressed = false;
    transferedThisAir = true;
    // A grab in progress goes on through the transfer instead of being replaced.
    if (skaterActionManager && !skaterActionManager->IsGrabbing())
        skaterActionManager->DoAction(Action::ACTION_TRANSFER);
    if ((PreviousSkaterState == SKATER_WALLPLANT || PreviousSkaterState == SKATER_VERT) &&
        cameraManager) {
        cameraManager->SetState(ICameraDirector::CAM_EXITVERT, -1.0f, false);
    }

    // The return is needed because the code below dereferences TransferTrigger, and because AIR
    // has by then been entered.
    if (!transferTriggerAvailable()) {
        transferRotationTime = def.airRotationTime;
        setOrientation(engine::math::kIdentity, false);
        verticalSpeed =
            std::max(def.ollieForce * 0.25f * world().clock().fixedDeltaTime(), verticalSpeed);
        SetState(SKATER_AIR);
        return;
    }
    const CTriggerTransfer& trigger = *TransferTrigger;
    lateJumpCutoff = 0.0f;
    const bool right = horizontalDirection > 0;
    transferLandingType = right ? trigger.RightLandingType : trigger.LeftLandingType;
    transferLanding = right ? trigger.RightLanding : trigger.LeftLanding;
    const float x = transform().position().x;
    const float landingX = transferLanding->position().x;
    // Signed, so it is negative for a transfer to the left. From x = 2 to a landing at x = 10 it
    // is 8, the midpoint is 6, the end point is 10, and the rotation time is 4 divided by
    // transferRotationSpeed.
    transferDeltaX = landingX - x;
    hitTransferMidPoint = false;
    transferMidPoint = x + 0.5f * transferDeltaX;
    hitTransferEndPoint = false;
    transferEndPoint = landingX;
    transferRotationTime = std::abs(0.5f * transferDeltaX) / def.transferRotationSpeed;
    setOrientation(engine::math::kIdentity, false);
    // Leaving vert, the flight gets a fixed horizontal speed and a vertical speed proportional to
    // the distance, so a gap of 8 launches twice as fast as one of 4. Other previous states keep
    // their speeds.
    if (PreviousSkaterState == SKATER_VERT) {
        horizontalSpeed = def.speedMin01;
        verticalSpeed = def.transferVerticalForceDistanceFactor * std::abs(transferDeltaX) *
                        world().clock().fixedDeltaTime();
    }
}

// Takes the current time, height and x as the baselines of a new flight. enterOllie also measures
// its late-jump fade from airStartTime.
void CSkater::beginAirRecord() {
    const Vector3 p = transform().position();
    fallStartTime = now();
    Apex = 0.0f;
    airStartHeight = p.y;
    Airtime = 0.0f;
    airStartTime = now();
    airDistance = 0.0f;
    airStartDistance = p.x;
}

void CSkater::enterVert() {
    // Coming back from a transfer skips all of this, so the flight keeps its record and its speed.
    // An ollie made in vert does start a new record.
    if (PreviousSkaterState != SKATER_TRANSFER) {
        beginAirRecord();
        endBalance();
        lateJumpCutoff = 0.0f;
        // An ollie has already reported the air to the goals and played its sound and action.
        // Other ways into vert do so here and open a window for a late jump.
        if (PreviousSkaterState != SKATER_OLLIE) {
            if (game && game->GoalManager) game->GoalManager->OnEnterAir();
            if (PreviousSkaterState == SKATER_CROUCHED) _crouchOnLand = true;
            lateJumpCutoff = now() + def.vertLateJumpTime;
            const bool grabbing = skaterActionManager && skaterActionManager->IsGrabbing();
            if (!landedMidTrick() && !grabbing && skaterActionManager) {
                skaterActionManager->DoAction(Action::ACTION_OLLIEIDLE);
            }
            if (soundManager) soundManager->SoundEvent(ISoundPlayer::ROLLOFF);
            if (game && game->RewardManager)
                game->RewardManager->IncrementAchievement(CAchievement::VERTAIRS);
        }
        const float dt = world().clock().deltaTime();
        // A fall is dropped rather than carried into the launch. With a factor of 0.5, a launch
        // force of 100 and a dt of 0.02, a speed of 4 becomes 4, while -4 becomes 2.
        verticalSpeed = verticalSpeed < 0.0f ? vertLaunchForce() * dt
                                             : verticalSpeed * def.vertCumulativeForceFactor +
                                                   vertLaunchForce() * dt;
        transferPressed = false;
    }
    if (cameraManager) cameraManager->SetState(ICameraDirector::CAM_VERT, -1.0f, false);
}

void CSkater::enterAir() {
    beginAirRecord();
    rollOffCutoff = 0.0f;
    endBalance();
    if (IEffectsPlayer* fx = EffectsPlayerOf(game)) fx->StopBoardEffects();
    lateJumpCutoff = 0.0f;

    // Shortens the late-jump window at higher tiers. A lateJumpTime of 0.3 gives about 0.3, 0.2
    // and 0.1 for speed indexes 0, 1 and 2.
    const float k = speedIndex == 1 ? 0.666f : speedIndex == 2 ? 0.333f : 1.0f;
    const bool plainAir = SkaterState == SKATER_AIR && PreviousSkaterState != SKATER_WALLDROP;
    switch (PreviousSkaterState) {
        // No OnEnterAir here, since enterOllie has already called it for this jump.
        case SKATER_OLLIE:
            vertLandDuration = 0.0f;
            break;
        case SKATER_BOOST:
        case SKATER_WALLPLANT:
        case SKATER_TRANSFER:
            if (game && game->GoalManager) game->GoalManager->OnEnterAir();
            vertLandDuration = 0.0f;
            break;
        default: {
            if (game && game->GoalManager) game->GoalManager->OnEnterAir();
            // Rolling off an edge while crouched keeps the charge: enterCrouched will not restart
            // crouchTime, and a wall plant treats it as full.
            if (PreviousSkaterState == SKATER_CROUCHED) _crouchOnLand = true;
            lateJumpCutoff =
                PreviousSkaterState == SKATER_WALLDROP ? 0.0f : now() + k * def.lateJumpTime;
            if (plainAir) {
                const float slope = glm::dot(
                    engine::math::kRight * static_cast<float>(horizontalDirection), groundNormal);
                // The same slope test as in enterOllie. An upward slope throws the skater up, with
                // twice the inertia at speedIndex 2; other ground opens the roll-off window
                // instead.
                if (slope < -0.1f) {
                    const float tier = speedIndex == 1 ? 1.333f : speedIndex == 2 ? 2.0f : 1.0f;
                    verticalAcceleration = def.kickerInertia * tier;
                } else {
                    rollOffCutoff = now() + def.rollOffTime;
                }
            }
            if (skaterActionManager) skaterActionManager->DoAction(Action::ACTION_OLLIEIDLE);
            if (soundManager) soundManager->SoundEvent(ISoundPlayer::ROLLOFF);
            break;
        }
    }
    // Turns the acceleration into the launch speed, replacing the old vertical speed: 300 with a
    // dt of 0.02 gives 6. A wall drop, or air entered from one, keeps the speed it had.
    if (plainAir) verticalSpeed = verticalAcceleration * world().clock().deltaTime();
    transferPressed = false;
}

}  // namespace zandrel
