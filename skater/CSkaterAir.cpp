// The airborne half of the skater's physics step: one handler for the five
// flying states (boost, transfer, air, vert, wall drop) and the finish
// handler. Speeds are displacements per step; gravity removes
// (gravity x dt)^2 per step. Each step sweeps its path with rays on layer 9
// and decides the next state from what they hit (ground or rail: landed;
// wall: wallplant; vert early: snap onto it). Three exits end the whole
// physics step at once (transfer start, transfer end point, boost end); the
// handler returns false for them, so the post-step section is skipped.
#include "skater/CSkater.h"

#include <cmath>
#include <optional>

#include "core/CGame.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CTriggerLayerTransition.h"
#include "world/level/CTriggerTransfer.h"
#include "world/level/CUseLimitCollision.h"

namespace zandrel {

namespace {

using engine::math::kRight;
using engine::math::kUp;
const engine::Vector3 kDown = -kUp;

// A ray cast from a point on a face misses that face, so each sweep ray starts
// a hair behind the skater: one standing on the ground and falling finds it.
bool Sweep(const CSkater& s, const engine::Vector3& origin, const engine::Vector3& along,
           float distance, engine::RaycastHit& hit) {
    if (distance <= 0.0f) return false;
    return s.testCollision(origin - along * s.sweepSkin, along, distance + s.sweepSkin, hit);
}

// Lean into the slope the skater will land on.
void PreviewLanding(CSkater& s, const engine::Vector3& position, float now) {
    engine::RaycastHit hit;
    if (!s.testCollision(position, kDown, s.landingPreviewDepth, hit) ||
        !hit.gameObject().CompareTag("ground"))
        return;
    const engine::Vector3 d = hit.point - position;
    if (s.verticalSpeed < 0.0f && now > s.lateJumpCutoff && glm::dot(d, d) > 0.0225f) {
        s.setOrientation(CSkater::surfaceRotation(hit.normal), false);
    }
}

}  // namespace

bool CSkater::updateAir() {
    engine::World& w = world();
    const float now = w.clock().time();
    const float dt = w.clock().deltaTime();
    const engine::Vector3 pos = xForm->position();
    const float dir = static_cast<float>(horizontalDirection);
    engine::RaycastHit hit;

    // 1. A press in the air arms a crouched landing, a release disarms it.
    armCrouchedLanding(0.0f);

    // 2. Transfer start, unless a ramp face is right ahead.
    if (transferPressed && transferOffered()) {
        bool faceAhead = false;
        if (testCollision(pos, kRight * dir, transferFaceProbe, hit)) {
            const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
            faceAhead = kind == GROUND || kind == VERT;
        }
        if (!faceAhead) {
            SetState(SKATER_TRANSFER);
            return false;
        }
    }

    // 3. Horizontal motion.
    transferPressed = false;
    float targetX = pos.x;
    if (SkaterState == SKATER_AIR) {
        if (horizontalSpeed < minSpeed()) horizontalSpeed += acceleration * dt;
        targetX = pos.x + horizontalSpeed * dir;
    } else if (SkaterState == SKATER_TRANSFER) {
        targetX = pos.x + horizontalSpeed * dir;
    }

    // 4. The transfer's course: mid point, end point, then straight down.
    if (SkaterState == SKATER_TRANSFER) {
        auto passed = [&](float mark) {
            return horizontalDirection >= 1 ? targetX > mark : targetX < mark;
        };
        if (!hitTransferMidPoint) {
            if (passed(transferMidPoint)) {
                hitTransferMidPoint = true;
                if (transferLanding) setOrientation(transferLanding->rotation(), false);
                verticalSpeed = std::max(0.0f, verticalSpeed);
            }
        } else if (!hitTransferEndPoint) {
            if (passed(transferEndPoint)) {
                hitTransferEndPoint = true;
                horizontalSpeed = maxSpeed();
                verticalSpeed = std::min(verticalSpeed, -(ollieForce * dt));
                xForm->SetPosition(engine::Vector3{transferEndPoint, pos.y, pos.z});
                if (transferLandingType == CTriggerTransfer::VERT) SetState(SKATER_VERT);
                return false;
            }
        } else {
            targetX = transferEndPoint;
        }
    }

    // 5. The trick queue and the grab.
    runAirTrickQueue();

    // 6. Vertical motion and the ceiling.
    const float startVerticalSpeed = verticalSpeed;
    const float g = gravity * dt;
    switch (SkaterState) {
        case SKATER_VERT:
        case SKATER_WALLDROP:
            verticalSpeed -= g * g;
            break;
        case SKATER_AIR:
            // A roll-off glides level at first.
            if (now > rollOffCutoff) verticalSpeed -= g * g;
            break;
        case SKATER_TRANSFER:
            verticalSpeed -= hitTransferEndPoint ? (2.0f * g) * (2.0f * g) : g * g;
            break;
        default:
            break;
    }
    float targetY = pos.y + verticalSpeed;
    if (verticalSpeed > 0.0f && testCollision(pos, kUp, ceilingProbe, hit) &&
        hit.gameObject().CompareTag("ceiling")) {
        verticalSpeed = verticalSpeed * w.clock().timeScale() * ceilingSpeedFactor;
        targetY = pos.y;
    }

    // 7. Target, or the boost's straight line.
    engine::Vector3 target{targetX, targetY, skaterZ};
    if (SkaterState == SKATER_BOOST) {
        const float force = 2.0f * bigOllieForce;
        target = pos + boostVector * force * dt;
        const engine::Vector3 goal = boostTarget ? boostTarget->position() : pos;
        const engine::Vector3 toTarget = goal - target;
        const engine::Vector3 toPos = goal - pos;
        if (!boostTarget || glm::dot(toTarget, toTarget) >= glm::dot(toPos, toPos)) {
            verticalAcceleration = force * 0.65f * boostTargetPostBoostFactor;
            horizontalSpeed = maxSpeed();
            boostAmount = -1.0f;
            boostTarget = nullptr;
            SetState(SKATER_AIR);
            return false;
        }
    }

    // 8. Spin, flips and rolls.
    runAirRotations();

    // 9. The sweep along the step.
    enum class Outcome { None, Landed, Wall, VertSnap };
    Outcome outcome = Outcome::None;
    CTriggerLayerTransition* layer = nullptr;
    const bool single = SkaterState == SKATER_VERT || SkaterState == SKATER_WALLDROP;
    const float offsets[3] = {0.0f, -sweepRaySpacing * dir, sweepRaySpacing * dir};
    const int rays = single ? 1 : 3;
    const float distance = glm::length(target - pos);
    const engine::Vector3 along =
        distance > 0.0f ? (target - pos) / distance : engine::Vector3{0.0f};
    auto wallHit = [&](const engine::RaycastHit& h) {
        setOrientation(engine::math::kIdentity, false);
        target = engine::Vector3{h.point.x - dir * wallBack, h.point.y, skaterZ};
        useProp(h);
        outcome = Outcome::Wall;
    };
    for (int i = 0; i < rays && outcome == Outcome::None; ++i) {
        const engine::Vector3 origin = pos + kRight * offsets[i];
        if (!Sweep(*this, origin, along, distance, hit)) continue;
        switch (getCollisionTypeForTag(hit.gameObject())) {
            case GROUND:
            case GRIND_COLLISION:
                setOrientation(CSkater::surfaceRotation(hit.normal), true);
                groundNormal = hit.normal;
                target = engine::Vector3{hit.point.x, hit.point.y, skaterZ};
                if (SkaterState == SKATER_VERT) {
                    if (PreviousSkaterState == SKATER_TRANSFER) {
                        if (cameraManager)
                            cameraManager->SetState(CCameraManager::CAM_EXITVERT, -1.0f, false);
                    } else {
                        changeDirection();
                    }
                    useProp(hit);
                }
                outcome = Outcome::Landed;
                break;
            case WALL: {
                // Walls lower than wallSlop above the hit are stepped over.
                const engine::Vector3 a = hit.point + kUp * wallSlop;
                engine::RaycastHit top;
                const bool tall = testCollision(a - kRight * dir * 0.2f, kRight * dir, 0.3f, top) &&
                                  top.gameObject().CompareTag("wall");
                if (tall) wallHit(hit);
                break;
            }
            case VERT:
                if (now - airStartTime > vertSnapWindow) {
                    wallHit(hit);
                } else {
                    setOrientation(CSkater::surfaceRotation(hit.normal), false);
                    target = engine::Vector3{hit.point.x - dir * wallBack, hit.point.y, skaterZ};
                    outcome = Outcome::VertSnap;
                }
                break;
            case LAYER:
                if (!layer) layer = hit.gameObject().GetComponent<CTriggerLayerTransition>();
                break;
            default:
                break;
        }
    }

    // 10. A wall beside a wall drop.
    if (SkaterState == SKATER_WALLDROP && outcome == Outcome::None &&
        testCollision(pos, kRight * dir, 0.2f, hit) &&
        getCollisionTypeForTag(hit.gameObject()) == WALL) {
        wallHit(hit);
    }

    // 11. Apex, and a voice for a high one.
    if (verticalSpeed >= 0.0f) Apex = std::max(Apex, std::fabs(pos.y - airStartHeight));
    if (startVerticalSpeed >= 0.0f && verticalSpeed < 0.0f) {
        fallStartTime = now;
        if (game && game->GoalManager) game->GoalManager->OnApex(Apex);
        if (SkaterState == SKATER_VERT) apexTime = now;
        if (soundManager) {
            if (Apex > 14.0f) {
                soundManager->SoundEvent(CSoundManager::EMOTE_HIGH03);
            } else if (Apex > 8.0f) {
                soundManager->SoundEvent(CSoundManager::EMOTE_HIGH02);
            } else if (Apex > 4.0f && w.random().Value() > 0.5f) {
                soundManager->SoundEvent(CSoundManager::EMOTE_HIGH01);
            }
        }
    }

    // 12. Move.
    if (game && game->ScoreManager) game->ScoreManager->UpdateDistance(target.x);
    Velocity = engine::Vector3{target.x - pos.x, target.y - pos.y, 0.0f};
    xForm->SetPosition(target);

    // 13. A layer marker crossed on the way.
    if (layer && game && game->EndlessManager) game->EndlessManager->SwitchLayer(*layer);

    // 14. Outcome.
    auto endJump = [&](bool report) {
        Airtime = now - airStartTime;
        airDistance = std::fabs(target.x - airStartDistance);
        if (report && game && game->GoalManager) game->GoalManager->OnEndJump(airDistance);
    };
    switch (outcome) {
        case Outcome::Landed:
            endJump(true);
            if (SkaterState == SKATER_TRANSFER || SkaterState == SKATER_VERT)
                vertLandDuration = now + landedProbeWindow;
            if (SkaterState == SKATER_VERT) {
                vertLandTime = now;
                if (turnAroundCooldownTime < 0.0f) {
                    turnAroundCooldownTime = vertLandingCooldown;
                    if (CMenuHud* hud = HudOf(game)) {
                        hud->TurnedAround(vertLandingCooldown);
                    }
                }
            }
            SetState(SKATER_ROLLING);
            return true;
        case Outcome::Wall:
            endJump(true);
            SetState(SKATER_WALLPLANT);
            return true;
        case Outcome::VertSnap:
            endJump(false);
            SetState(SKATER_VERT);
            return true;
        case Outcome::None:
            break;
    }
    const bool lateWindow =
        ((SkaterState == SKATER_AIR || SkaterState == SKATER_VERT) && now < lateJumpCutoff) ||
        SkaterState == SKATER_WALLDROP;
    if (lateWindow && crouchReleased) {
        SetState(SkaterState == SKATER_WALLDROP ? SKATER_AIR : SKATER_OLLIE);
        return true;
    }
    if (SkaterState == SKATER_BOOST || SkaterState == SKATER_AIR ||
        SkaterState == SKATER_WALLDROP) {
        PreviewLanding(*this, target, now);
        if (boostAmount > 0.0f) SetState(SKATER_BOOST);
    }
    return true;
}

bool CSkater::updateFinish() {
    engine::World& w = world();
    const float now = w.clock().time();
    const float dt = w.clock().deltaTime();
    const engine::Vector3 pos = xForm->position();
    const float dir = static_cast<float>(horizontalDirection);
    engine::RaycastHit hit;

    if (!finishedAir) {
        float targetX = pos.x + horizontalSpeed * dir;
        const float startVerticalSpeed = verticalSpeed;
        const float g = gravity * dt;
        verticalSpeed -= g * g;
        float targetY = pos.y + verticalSpeed;
        if (verticalSpeed > 0.0f && testCollision(pos, kUp, ceilingProbe, hit) &&
            hit.gameObject().CompareTag("ceiling")) {
            verticalSpeed = verticalSpeed * w.clock().timeScale() * ceilingSpeedFactor;
            targetY = pos.y;
        }
        engine::Vector3 target{targetX, targetY, skaterZ};
        runAirRotations();
        bool landed = false;
        const float distance = glm::length(target - pos);
        const engine::Vector3 along =
            distance > 0.0f ? (target - pos) / distance : engine::Vector3{0.0f};
        const float offsets[3] = {0.0f, -sweepRaySpacing * dir, sweepRaySpacing * dir};
        for (int i = 0; i < 3 && !landed; ++i) {
            // Only ground counts: a rail is no landing here.
            if (!Sweep(*this, pos + kRight * offsets[i], along, distance, hit)) continue;
            if (getCollisionTypeForTag(hit.gameObject()) != GROUND) continue;
            setOrientation(CSkater::surfaceRotation(hit.normal), true);
            groundNormal = hit.normal;
            target = engine::Vector3{hit.point.x, hit.point.y, skaterZ};
            landed = true;
        }
        if (verticalSpeed >= 0.0f) Apex = std::max(Apex, std::fabs(pos.y - airStartHeight));
        if (startVerticalSpeed >= 0.0f && verticalSpeed < 0.0f && game && game->GoalManager) {
            game->GoalManager->OnApex(Apex);
        }
        Velocity = engine::Vector3{target.x - pos.x, target.y - pos.y, 0.0f};
        xForm->SetPosition(target);
        if (!landed) {
            PreviewLanding(*this, target, now);
            return true;
        }
        Airtime = now - airStartTime;
        airDistance = std::fabs(target.x - airStartDistance);
        if (game && game->GoalManager) game->GoalManager->OnEndJump(airDistance);
        // Scored only: a landing over the line never bails.
        landedSideways();
        landedUpsidedown();
        if (yaw) yaw->SetLocalRotation(engine::math::kIdentity);
        if (pitch) pitch->SetLocalRotation(engine::math::kIdentity);
        if (roll) roll->SetLocalRotation(engine::math::kIdentity);
        UpdateScaleX();
        VisualizeStance(false);
        finishedAir = true;
        transitionTime = now + 1.0f;
        brakeForFinish();
        if (skaterActionManager) skaterActionManager->DoAction(CSkaterActionManager::ACTION_LAND);
        if (soundManager) soundManager->StopAllSkateAudio();
        if (skaterActionManager)
            skaterActionManager->DoAction(CSkaterActionManager::ACTION_FINISHLINESTART);
        if (soundManager) soundManager->SoundEvent(CSoundManager::POWERSLIDE);
        return true;
    }

    if (!finishedGround) {
        if (now <= transitionTime) {
            horizontalSpeed = std::max(0.0f, horizontalSpeed - finishDeceleration * dt);
            engine::Vector3 target{pos.x + horizontalSpeed * dir, pos.y, skaterZ};
            if (testCollision(target + engine::Vector3{0.0f, groundProbeRaise, 0.0f}, kDown,
                              horizontalSpeed + longGroundProbeReach, hit) &&
                hit.gameObject().CompareTag("ground")) {
                setOrientation(CSkater::surfaceRotation(hit.normal), false);
                groundNormal = hit.normal;
                target.y = hit.point.y;
            }
            xForm->SetPosition(target);
            return true;
        }
        if (soundManager) {
            soundManager->StopAllSkateAudio();
            soundManager->SoundEvent(CSoundManager::EMOTE_WIN);
            soundManager->SoundEvent(CSoundManager::BOARDDROP);
        }
        finishedGround = true;
        if (skaterActionManager && skaterActionManager->currentSkaterActionEnum ==
                                       CSkaterActionManager::ACTION_FINISHLINESTART) {
            transitionTime = now + 2.0f;
            skaterActionManager->DoAction(CSkaterActionManager::ACTION_FINISHLINEEND);
        } else {
            transitionTime = now + 3.0f;
        }
        return true;
    }

    if (now > transitionTime) {
        // Once: the level's end hands the run on.
        transitionTime = now + 999.0f;
        if (game) game->FinishLevel();
    }
    return true;
}

}  // namespace zandrel
