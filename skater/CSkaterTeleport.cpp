// Placement of the skater (start, continue, teleport) with the full reset
// of what a run, a fall or a flight left behind; the two volume hooks that
// hand bail and teleport contacts to the next physics step, and the probe
// rays' hook into the trigger tag table.
#include "skater/CSkater.h"

#include "core/CGame.h"
#include "core/ICameraDirector.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "skater/CScoreManager.h"
#include "skater/ISkaterView.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerBail.h"
#include "world/level/CTriggerTeleport.h"
#include "world/level/DTriggerTags.h"

namespace zandrel {

using Action = CSkaterActionManager;

// Keeps the state from the moment of the call, since it decides the camera and the follow-up
// state. The follow-up SetState comes last so that its entry actions start from fully reset fields
// and their results are not wiped by the reset.
void CSkater::Teleport(const Vector3& position, int direction) {
    const eSkaterState s = SkaterState;
    toggleSlowTime(false);
    loadPause = false;
    timePaused = false;
    resetBoardCollider();
    placeAt(position, direction);
    // A failsafe respawn keeps the running progress watch instead of starting a new one. The flag
    // is then cleared, so it holds for one placement.
    if (!failsafeRespawn) progressWatch.Begin(position.x);
    failsafeRespawn = false;
    clearTrickQueue();
    placeCamera(s);
    if (game) {
        // Copied before the reset below, so continuePoint can still find this checkpoint once the
        // respawn point is empty.
        if (game->RespawnPoint) lastCheckpoint = game->RespawnPoint;
        game->RespawnPoint.reset();
    }
    endBalance();
    grabHeld = false;
    atRotation = true;
    clearTurns();
    clearStepFlags();
    // A start outside endless mode, and a continue, stay in their state; enterContinue does its
    // remaining work after this returns.
    if (s == SKATER_START && game && game->GameMode() == CGame::MODE_ENDLESS) {
        SetState(SKATER_RUNSTART);
    } else if (s == SKATER_TELEPORT) {
        SetState(SKATER_ROLLING);
    }
}

void CSkater::placeAt(const Vector3& position, int direction) {
    horizontalDirection = direction;
    grindZ = 0.0f;
    skaterZ = position.z;
    transform().SetPositionAndRotation(position, engine::math::kIdentity);
    // Every placement begins at minimum speed; enterContinue raises it to the maximum afterwards.
    horizontalSpeed = minSpeed();
    verticalSpeed = 0.0f;
    verticalAcceleration = 0.0f;
    Velocity = engine::math::kZero;
}

void CSkater::clearTrickQueue() {
    airTrickEndTime = -100.0f;
    airTrickQueue.clear();
    if (skaterActionManager) skaterActionManager->Reset();
    if (game && game->ScoreManager) game->ScoreManager->ClearBalanceCounters();
}

// The camera and the combo by the kind of placement.
void CSkater::placeCamera(eSkaterState placement) {
    float cameraTime = -1.0f;
    switch (placement) {
        case SKATER_START:
            cameraTime = 0.0f;
            break;
        case SKATER_TELEPORT:
            if (skaterActionManager) skaterActionManager->DoAction(Action::ACTION_LAND);
            break;
        case SKATER_CONTINUE:
            if (cameraManager) cameraManager->OnContinue();
            if (inPractice()) {
                if (game && game->ScoreManager) game->ScoreManager->ClearCombo();
            } else if (skaterActionManager) {
                skaterActionManager->DoAction(Action::ACTION_LAND);
            }
            break;
        default:
            break;
    }
    // CONTINUE is left out because enterContinue picks its own profile and time once the placement
    // is done.
    if (placement != SKATER_CONTINUE && cameraManager) {
        cameraManager->ChangeProfile(ICameraDirector::NORMAL,
                                     static_cast<ICameraDirector::eCameraState>(cameraTier()),
                                     cameraTime, false);
    }
}

// Spin, flips and rolls back to none, the rig and the HUD's spin with them.
void CSkater::clearTurns() {
    totalSpin = 0;
    spin180 = 0.0f;
    targetSpin = 0;
    currentYaw = 0.0f;
    targetFlips = {};
    currentPitch = 0.0f;
    targetRolls = {};
    currentRoll = 0.0f;
    // Comes after the angles and targets are zeroed, so the rig, stance and spin display are
    // refreshed from the cleared values.
    straightenRig();
    UpdateScaleX();
    VisualizeStance(true);
    if (view) view->UpdateSpin(0);
}

void CSkater::clearStepFlags() {
    vertLandDuration = 0.0f;
    vertLandTime = 0.0f;
    lateJumpCutoff = 0.0f;
    rollOffCutoff = 0.0f;
    turnAroundCooldownTime = -1.0f;
    transferPressed = false;
    transferedThisAir = false;
    crouchPressed = false;
    crouchReleased = false;
    _crouchOnLand = false;
    hitBailTrigger = false;
    HitFailsafeTrigger = false;
    TransferTrigger.reset();
    wallplantCount = 0;
}

// Contacts during the roll-in are ignored. Otherwise the flag stays set until enterBail or the
// next placement clears it.
void CSkater::HitBailTrigger(CTriggerBail* bailTrigger) {
    if (SkaterState == SKATER_RUNSTART) return;
    hitBailTrigger = true;
    if (game) game->bail.BailTrigger = bailTrigger;
}

void CSkater::HitTaggedSurface(engine::SceneObject& surface) {
    if (!game) return;
    DTriggerTags::Table().Dispatch(DTriggerTags::RAY, DTriggerTags::HIT, {*game, *this, surface});
}

void CSkater::OnEnterTeleportTrigger(CTriggerTeleport* trigger) {
    // Contacts are dropped in the menu, while a run is starting and during a bail. In other states
    // the latest trigger replaces an earlier one and is held until enterTeleport or enterStart
    // clears it.
    switch (SkaterState) {
        case SKATER_MENU:
        case SKATER_START:
        case SKATER_RUNSTART:
        case SKATER_BAIL:
            return;
        default:
            teleportTrigger = trigger;
            break;
    }
}

}  // namespace zandrel
