// The skater's physics step: the frame of guards, the ground states and the
// closing section. Once per fixed step, in this order:
//   1. guards: not initialised, loading, paused -> nothing; SKATER_MENU -> closing
//      only; SKATER_BAIL -> bail step and closing; then the bail trigger, the
//      failsafe trigger, the teleport trigger and the 20 s fall failsafe, each
//      ending the step;
//   2. touch input poll and the ollie charge bar;
//   3. the state's behaviour (the air states and the finish live with the flight);
//   4. closing: orientation blend, camera follow, lane easing, one-step flags
//      cleared, transfer button and blob shadow, turnaround cooldown.
// Speeds are per step; a ground step casts at most seven rays.
#include "skater/CSkater.h"

#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CTouchController.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CTriggerBail.h"
#include "world/level/CTriggerLayerTransition.h"
#include "world/level/CUseLimitCollision.h"

namespace zandrel {

using Action = CSkaterActionManager;
using engine::math::kUp;

void CSkater::FixedUpdate() {
    if (!initialized || !game) return;
    if (game->GameState() == CGame::GAME_LOAD) return;
    if (timePaused || loadPause) return;
    if (SkaterState == SKATER_MENU) {
        postStep();
        return;
    }
    if (SkaterState == SKATER_BAIL) {
        updateBail();
        postStep();
        return;
    }
    if (hitBailTrigger) {
        const CTriggerBail* trigger = game->BailTrigger.get();
        game->Bail(trigger && trigger->IsStairs ? CGame::BAIL_STAIRS : CGame::BAIL_CRASHED,
                   -Velocity);
        return;
    }
    if (HitFailsafeTrigger) {
        handleFailsafe();
        return;
    }
    if (teleportTrigger) {
        SetState(SKATER_TELEPORT);
        return;
    }
    if (checkFallingFailsafeTime()) {
        handleFailsafe();
        return;
    }
    if (game->GameMode() == CGame::MODE_ENDLESS || !game->Finished()) {
        if (game->TouchController) game->TouchController->CheckInput();
        updateOllieUi();
    }

    switch (SkaterState) {
        case SKATER_RUNSTART:
            updateRunStart();
            break;
        case SKATER_CONTINUE:
            updateContinue();
            break;
        case SKATER_ROLLING:
        case SKATER_CROUCHED:
            updateGround();
            break;
        case SKATER_WALLPLANT:
            updateWallPlant();
            break;
        case SKATER_WALLPUSH:
            updateWallPush();
            break;
        case SKATER_BOOST:
        case SKATER_TRANSFER:
        case SKATER_AIR:
        case SKATER_VERT:
        case SKATER_WALLDROP:
            if (!updateAir()) return;
            break;
        case SKATER_FINISH:
            updateFinish();
            break;
        default:
            break;
    }
    postStep();
}

CSkater::Vector3 CSkater::applyGroundSpeed(const Vector3& pos) {
    const float dir = static_cast<float>(horizontalDirection);
    const float slope = glm::dot(engine::math::kRight * dir, groundNormal);
    const float flat = glm::dot(kUp, groundNormal);
    const float dt = stepSeconds();
    if (slope > 0.1f && horizontalSpeed < maxSpeed()) {
        horizontalSpeed += (hasFollowedContour ? acceleration : slopeLandInertia) * dt;
    } else if (horizontalSpeed < minSpeed()) {
        horizontalSpeed += acceleration * dt;
    } else if (flat > 0.999f && horizontalSpeed > minSpeed()) {
        // Settles on the minimum: a rounding step below it would accelerate again.
        horizontalSpeed = std::max(minSpeed(), horizontalSpeed - deceleration * dt);
    }
    return {pos.x + horizontalSpeed * dir, pos.y, skaterZ};
}

void CSkater::updateRunStart() {
    if (inPractice() || game->RespawnPoint) {
        SetState(SKATER_ROLLING);
        return;
    }
    armCrouchedLanding(0.65f);
    if (game->GameMode() == CGame::MODE_CAREER && !animatorIdle() && skaterActionManager) {
        skaterActionManager->DoAction(Action::ACTION_IDLE);
    }

    Vector3 newPos = applyGroundSpeed(transform().position());
    followGround(newPos);
    transform().SetPosition(newPos);
}

void CSkater::followGround(Vector3& target) {
    engine::RaycastHit hit;
    if (!testCollision(target + Vector3{0.0f, groundProbeRaise, 0.0f}, -kUp,
                       horizontalSpeed + longGroundProbeReach, hit) ||
        !hit.gameObject().CompareTag("ground"))
        return;
    setOrientation(surfaceRotation(hit.normal), false);
    groundNormal = hit.normal;
    target.y = hit.point.y;
}

void CSkater::updateContinue() {
    if (!inPractice()) armCrouchedLanding(0.65f);
    if (now() > transitionTime) SetState(SKATER_ROLLING);
}

void CSkater::updateBail() {
    const float t = now();
    const bool freeContinue = inPractice() || runDrinkCost() <= 0.0f;
    if (!completedBailSlideAnimResetDelay) {
        if (t <= transitionTime) return;
        completedBailSlideAnimResetDelay = true;
        const float wait = freeContinue        ? freeContinueBailWait
                           : game->BailTrigger ? bailTriggerBailWait
                                               : bailWait;
        transitionTime = t + wait;
        if (game->CasManager) game->CasManager->ToggleRagdollSkater(true);
        return;
    }
    if (t <= transitionTime) {
        const engine::Transform* hips =
            game->CasManager ? game->CasManager->RagdollHipsRigidBody.get() : nullptr;
        if (hips)
            transform().SetPosition(
                engine::math::Lerp(transform().position(), hips->position(), 0.2f));
        return;
    }
    // Pushed far ahead, so the bail screen is asked for once.
    transitionTime = t + 999.0f;
    CMenuHud* hud = HudOf(game);
    if (!hud) return;
    if (freeContinue) {
        hud->btnBailContinue();
    } else {
        hud->Bail();
    }
}

void CSkater::updateGround() {
    const Vector3 pos = transform().position();
    Vector3 newPos = applyGroundSpeed(pos);
    const float dir = static_cast<float>(horizontalDirection);
    engine::RaycastHit hit;

    // Wall and vert sweep: six rays along the step, raised 0, 0.1, 0.3, 0.6, 1.0
    // and 1.5 above the skater; the two lowest never see walls.
    bool wall = false;
    bool vert = false;
    const Vector3 travel = newPos - pos;
    const float dist = glm::length(travel);
    if (dist > 0.0f) {
        const Vector3 sweepDir = travel / dist;
        Vector3 origin = pos;
        for (float w = 0.0f; w < 0.501f; w += 0.1f) {
            origin.y += w;
            if (!testCollision(origin, sweepDir, dist, hit)) continue;
            const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
            if (kind == WALL && w > wallSlop) {
                setOrientation(engine::math::kIdentity, false);
                newPos = {hit.point.x, pos.y, skaterZ};
                useProp(hit);
                wall = true;
                break;
            }
            if (kind == VERT) {
                setOrientation(surfaceRotation(hit.normal), false);
                newPos = {hit.point.x - wallBack * dir, hit.point.y, skaterZ};
                vert = true;
                break;
            }
        }
    }

    // Ground probe: from 2 above down to the step's speed below (2 more after
    // a wall, transfer or vert landing, or on a grind lane).
    bool grounded = false;
    if (!wall && !vert) {
        const bool onLane = IsGrinding();
        const float reach =
            now() < vertLandDuration || onLane ? longGroundProbeReach : groundProbeReach;
        const Vector3 origin = newPos + Vector3{0.0f, groundProbeRaise, 0.0f};
        if (testCollision(origin, -kUp, horizontalSpeed + reach, hit)) {
            const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
            const bool counts =
                kind == GRIND_COLLISION ||
                (kind == GROUND && (!onLane || glm::dot(hit.point - origin, hit.point - origin) <=
                                                   laneGroundRange * laneGroundRange));
            grounded = counts && glm::dot(groundNormal, hit.normal) >= maxGroundNormalChange;
            if (grounded) {
                setOrientation(surfaceRotation(hit.normal), false);
                groundNormal = hit.normal;
                newPos.y = hit.point.y;
            }
        }
    }

    if (game->ScoreManager) game->ScoreManager->UpdateDistance(newPos.x);
    Velocity = {newPos.x - pos.x, newPos.y - pos.y, 0.0f};
    transform().SetPosition(newPos);
    hasFollowedContour = true;

    CSkaterActionManager* actions = skaterActionManager.get();
    const bool balancing = actions && actions->IsBalancing();
    if (wall) {
        SetState(SKATER_WALLPUSH);
    } else if (vert) {
        SetState(SKATER_VERT);
    } else if (!grounded) {
        SetState(SkaterState == SKATER_CROUCHED && crouchReleased ? SKATER_OLLIE : SKATER_AIR);
    } else if (SkaterState == SKATER_ROLLING && crouchPressed) {
        if (actions && (actions->IsGrinding() || actions->IsSliding())) {
            const engine::Vector2 touch = game->TouchController
                                              ? game->TouchController->GetBalancePos()
                                              : engine::Vector2{0.0f};
            if (balanceInitialTouchXform)
                balanceInitialTouchXform->SetPosition({touch.x, touch.y, 0.0f});
            const float width = static_cast<float>(world().device().screenWidth());
            balanceStartPos = width > 0.0f ? touch.x / width : 0.0f;
        } else if (actions) {
            actions->DoAction(Action::ACTION_CROUCH);
        }
        SetState(SKATER_CROUCHED);
    } else if (SkaterState == SKATER_CROUCHED || (SkaterState == SKATER_ROLLING && balancing)) {
        if (crouchReleased) {
            SetState(SKATER_OLLIE);
        } else if (balancing) {
            updateBalance();
            actions->UpdateActionScore(actions->currentSkaterActionEnum);
        }
    }

    if ((SkaterState == SKATER_ROLLING || SkaterState == SKATER_CROUCHED) && transferPressed) {
        transferPressed = false;
        if (turnAroundCooldownTime < 0.0f) {
            if (soundManager) {
                soundManager->PlayMenuSound(CSoundManager::BTN_TURNAROUND);
                soundManager->DoSoundTrigger(CSoundManager::TURNAROUNDSKID);
            }
            horizontalSpeed *= turnaroundSpeedFactor;
            turnAroundCooldownTime = turnaroundCooldown;
            if (CMenuHud* hud = HudOf(game)) hud->TurnedAround(turnaroundCooldown);
            if (actions && !actions->IsBalancing()) {
                const bool crouching = player && player->GetButton("Ollie");
                actions->DoAction(crouching ? Action::ACTION_CROUCHTURNAROUND
                                            : Action::ACTION_TURNAROUND);
                actions->SetAction(Action::ACTION_IDLE);
            }
            if (game->GoalManager) game->GoalManager->OnTurnaround();
            changeDirection();
        } else if (soundManager) {
            soundManager->DoSoundTrigger(CSoundManager::TURNAROUNDDENIED);
        }
    }

    if (boostAmount > 0.0f) SetState(SKATER_BOOST);
}

void CSkater::updateWallPlant() {
    const float t = now();
    if (crouchPressed) {
        _crouchOnLand = true;
        crouchTime = t - runBigOllieTime;
    }
    if (crouchReleased) {
        if (soundManager) soundManager->SoundEvent(CSoundManager::WALLPLANT);
        changeDirection();
        trickFromGround = true;
        if (skaterActionManager) {
            skaterActionManager->DoAction(Action::ACTION_WALLPLANT_OUT);
            skaterActionManager->SetAction(Action::ACTION_OLLIEIDLE);
        }
        SetState(SKATER_OLLIE);
        return;
    }

    const float dt = stepSeconds();
    if (verticalSpeed > 0.0f) {
        const float g = 0.75f * gravity * dt;
        verticalSpeed -= g * g;
    } else {
        const float k = t - wallPlantStartTime <= wallPlantSlideTime ? 0.1f : 0.8f;
        const float g = k * gravity * dt;
        verticalSpeed -= g * g;
    }

    const Vector3 pos = transform().position();
    Vector3 newPos{pos.x, pos.y + verticalSpeed, skaterZ};
    bool landed = false;
    bool onWall = false;
    engine::RaycastHit hit;
    const auto land = [&](const engine::RaycastHit& h) {
        setOrientation(surfaceRotation(h.normal), true);
        groundNormal = h.normal;
        newPos = {h.point.x, h.point.y, skaterZ};
        useProp(h);
        landed = true;
    };

    const Vector3 move = newPos - pos;
    const float dist = glm::length(move);
    if (dist > 0.0f && testCollision(pos, move / dist, dist, hit) && hit.distance < dist) {
        const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
        if (kind == GROUND || kind == GRIND_COLLISION) {
            land(hit);
        } else if (kind == LAYER && game->EndlessManager) {
            if (CTriggerLayerTransition* layer =
                    hit.gameObject().GetComponent<CTriggerLayerTransition>()) {
                game->EndlessManager->SwitchLayer(*layer);
            }
        }
    }
    if (!landed) {
        const Vector3 intoWall = engine::math::kRight * static_cast<float>(horizontalDirection);
        if (testCollision(pos, intoWall, 0.2f, hit)) {
            const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
            const Vector3 d = hit.point - pos;
            if ((kind == WALL || kind == VERT) && glm::dot(d, d) <= 0.04f) {
                onWall = true;
            } else if (kind == GROUND) {
                land(hit);
            }
        }
    }

    Velocity = {newPos.x - pos.x, newPos.y - pos.y, 0.0f};
    transform().SetPosition(newPos);

    if (landed) {
        if (soundManager) soundManager->SoundEvent(CSoundManager::WALLPLANT);
        vertLandDuration = t + landedProbeWindow;
        SetState(SKATER_ROLLING);
        return;
    }
    if (onWall) return;
    if (soundManager) soundManager->SoundEvent(CSoundManager::WALLPLANT);
    if (VerticalDirection() == -1) {
        SetState(SKATER_WALLDROP);
        return;
    }
    verticalAcceleration = ollieForce;
    verticalSpeed = ollieForce * dt;
    horizontalSpeed = minSpeed();
    SetState(SKATER_TRANSFER);
}

void CSkater::updateWallPush() {
    if (crouchPressed) crouchTime = now();
    if (crouchReleased) {
        changeDirection();
        SetState(SKATER_OLLIE);
        return;
    }
    if (now() > transitionTime) {
        changeDirection();
        SetState(PreviousSkaterState);
    }
}

void CSkater::postStep() {
    updateOrientation();
    const Vector3 position = transform().position();
    if (cameraManager) cameraManager->UpdatePlatform(position);

    const bool falling = VerticalDirection() == -1;
    if ((SkaterState == SKATER_TRANSFER || SkaterState == SKATER_AIR ||
         SkaterState == SKATER_WALLDROP) &&
        falling) {
        skaterZ = grindZ;
    } else {
        const float k = SkaterState == SKATER_RUNSTART ? 0.05f : 0.5f;
        skaterZ = position.z + (grindZ - position.z) * timeScale() * k;
    }

    crouchPressed = false;
    crouchReleased = false;
    hitBailTrigger = false;
    HitFailsafeTrigger = false;

    CMenuHud* hud = HudOf(game);
    bool shadow = false;
    if (transferOffered()) {
        if (hud) hud->ToggleTransfer(true, true, false);
    } else if (SkaterState == SKATER_ROLLING || SkaterState == SKATER_CROUCHED) {
        if (hud) hud->ToggleTransfer(true, false, true);
        const bool realShadows = cameraManager && cameraManager->ShadowsOn();
        const bool onRail = skaterActionManager &&
                            (skaterActionManager->IsSliding() || skaterActionManager->IsGrinding());
        shadow = !realShadows && !onRail;
    } else if (hud) {
        hud->ToggleTransfer(false, false, false);
    }
    if (CasModel && CasModel->BlobShadow) {
        engine::SceneObject& blob = CasModel->BlobShadow->gameObject();
        if (blob.activeSelf() != shadow) blob.SetActive(shadow);
    }

    if (turnAroundCooldownTime > 0.0f) {
        turnAroundCooldownTime -= world().clock().fixedDeltaTime();
        if (hud) hud->UpdateTurnAround(turnAroundCooldownTime);
    }
}

}  // namespace zandrel
