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
#include "core/ICameraDirector.h"
#include "core/ISoundPlayer.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"
#include "skater/ISkaterView.h"
#include "world/level/CTriggerLayerTransition.h"
#include "world/level/CTriggerTransfer.h"
#include "world/level/CUseLimitCollision.h"

namespace zandrel {

namespace {

using engine::math::kRight;
using engine::math::kUp;
const engine::Vector3 kDown = -kUp;

// The direction from `from` to `to`, and their distance; none when they meet.
engine::Vector3 Heading(const engine::Vector3& from, const engine::Vector3& to, float& distance) {
    // When the two points meet, the zero vector and a distance of 0 come back, which avoids a
    // division by zero; Sweep then refuses the ray.
    distance = glm::length(to - from);
    return distance > 0.0f ? (to - from) / distance : engine::Vector3{0.0f};
}

// A ray cast from a point on a face misses that face, so each sweep ray starts
// a hair behind the skater: one standing on the ground and falling finds it.
bool Sweep(const CSkater& s, const engine::Vector3& origin, const engine::Vector3& along,
           float distance, engine::RaycastHit& hit) {
    // A step without motion has no direction to cast along, so it hits nothing, even with the skin
    // added.
    if (distance <= 0.0f) return false;
    return s.testCollision(origin - along * s.def.sweepSkin, along, distance + s.def.sweepSkin,
                           hit);
}

// Lean into the slope the skater will land on.
void PreviewLanding(CSkater& s, const engine::Vector3& position, float now) {
    engine::RaycastHit hit;
    if (!s.testCollision(position, kDown, s.def.landingPreviewDepth, hit) ||
        !hit.gameObject().CompareTag("ground"))
        return;
    const engine::Vector3 d = hit.point - position;
    // The turn waits until the skater is falling, the late jump has expired and the ground is more
    // than 0.15 away (0.15 squared is 0.0225). At 0.1 the square is 0.01, so the lean is left
    // alone just before contact.
    if (s.verticalSpeed < 0.0f && now > s.lateJumpCutoff && glm::dot(d, d) > 0.0225f) {
        s.setOrientation(CSkater::surfaceRotation(hit.normal), false);
    }
}

}  // namespace

// The stages share one AirStep: x and y are worked out first, aimAirStep joins them into a target,
// the sweep may replace that target with a contact point and choose an outcome, and commitAirStep
// moves the skater. Until then step.pos is the start of the path, so stages that read the target
// must stay behind those that build it.
bool CSkater::updateAir() {
    AirStep step = beginAirStep();

    // 1. A press in the air arms a crouched landing, a release disarms it.
    armCrouchedLanding(0.0f);
    // 2. Transfer start, unless a ramp face is right ahead.
    if (startTransferInAir(step)) return false;
    // 3. Horizontal motion.
    moveAlongInAir(step);
    // 4. The transfer's course: mid point, end point, then straight down.
    if (followTransferCourse(step)) return false;
    // 5. The trick queue and the grab.
    runAirTrickQueue();
    // 6. Vertical motion and the ceiling.
    riseAndFall(step);
    // 7. Target, or the boost's straight line.
    if (aimAirStep(step)) return false;
    // 8. Spin, flips and rolls.
    runAirRotations();
    // 9. The sweep along the step, and 10. a wall beside a wall drop.
    sweepAirStep(step);
    // 11. Apex, and a voice for a high one.
    passAirApex(step);
    // 12. Move, and 13. a layer marker crossed on the way.
    commitAirStep(step);
    // 14. Outcome.
    endAirStep(step);
    return true;
}

CSkater::AirStep CSkater::beginAirStep() const {
    AirStep step;
    step.now = world().clock().time();
    step.dt = world().clock().deltaTime();
    step.pos = xForm->position();
    step.dir = static_cast<float>(horizontalDirection);
    return step;
}

bool CSkater::startTransferInAir(const AirStep& step) {
    // The press counts for this step alone: moveAlongInAir clears it right after, so one refused
    // here is dropped and not kept for later.
    if (!transferPressed || !transferOffered()) return false;
    engine::RaycastHit hit;
    // Ground or vert within the probe's length ahead blocks the transfer, and the step goes on as
    // ordinary flight. Other kinds of hit don't block it.
    if (testCollision(step.pos, kRight * step.dir, def.transferFaceProbe, hit)) {
        const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
        if (kind == GROUND || kind == VERT) return false;
    }
    SetState(SKATER_TRANSFER);
    return true;
}

void CSkater::moveAlongInAir(AirStep& step) {
    transferPressed = false;
    // Vert and wall drop keep this x and so move straight up or down. A boost keeps it only until
    // aimAirStep replaces the whole target.
    step.targetX = step.pos.x;
    if (SkaterState == SKATER_AIR) {
        // Below the minimum speed the skater is brought up gradually; above it the speed is kept
        // as it is. The speed is added to x without dt because it is already a displacement per
        // step.
        if (horizontalSpeed < minSpeed()) horizontalSpeed += def.acceleration * step.dt;
        step.targetX = step.pos.x + horizontalSpeed * step.dir;
    } else if (SkaterState == SKATER_TRANSFER) {
        step.targetX = step.pos.x + horizontalSpeed * step.dir;
    }
}

// Returns true just in the step that reaches the end point, where this function has already placed
// the skater itself. The two flags make the course run in order: mid point, end point, fall.
bool CSkater::followTransferCourse(AirStep& step) {
    if (SkaterState != SKATER_TRANSFER) return false;
    // Tests the x this step is heading for, not the present one, so a mark is noticed before the
    // skater overshoots it. Moving right from 9.8 to 10.1 passes a mark at 10; moving left, the
    // comparison is reversed.
    const auto passed = [&](float mark) {
        return horizontalDirection >= 1 ? step.targetX > mark : step.targetX < mark;
    };
    if (!hitTransferMidPoint) {
        if (passed(transferMidPoint)) {
            hitTransferMidPoint = true;
            if (transferLanding) setOrientation(transferLanding->rotation(), false);
            // A fall is cancelled at the mid point, while a rise is kept: -0.1 becomes 0, and 0.1
            // stays 0.1.
            verticalSpeed = std::max(0.0f, verticalSpeed);
        }
        // The end point is looked at from the next step on, even if this one is long enough to
        // pass both marks.
        return false;
    }
    if (hitTransferEndPoint) {
        // Pinning x to the end point makes the rest of the transfer a vertical drop.
        step.targetX = transferEndPoint;
        return false;
    }
    if (!passed(transferEndPoint)) return false;
    hitTransferEndPoint = true;
    horizontalSpeed = maxSpeed();
    // Guarantees a downward speed of at least ollieForce x dt; a skater already falling faster
    // keeps the faster speed.
    verticalSpeed = std::min(verticalSpeed, -(def.ollieForce * step.dt));
    // Only x snaps to the mark; y waits for the next step. A vert landing changes state here,
    // while other landings stay in the transfer state and fall under the stronger gravity of
    // riseAndFall.
    xForm->SetPosition(engine::Vector3{transferEndPoint, step.pos.y, step.pos.z});
    if (transferLandingType == CTriggerTransfer::VERT) SetState(SKATER_VERT);
    return true;
}

void CSkater::riseAndFall(AirStep& step) {
    // Kept from before gravity so that passApex can see the speed change sign within this step.
    step.startVerticalSpeed = verticalSpeed;
    const float g = def.gravity * step.dt;
    switch (SkaterState) {
        case SKATER_VERT:
        case SKATER_WALLDROP:
            verticalSpeed -= g * g;
            break;
        case SKATER_AIR:
            // A roll-off glides level at first.
            if (step.now > rollOffCutoff) verticalSpeed -= g * g;
            break;
        case SKATER_TRANSFER:
            // Doubling g before squaring makes the pull four times as strong: with g at 0.1, a
            // step removes 0.04 after the end point instead of 0.01.
            verticalSpeed -= hitTransferEndPoint ? (2.0f * g) * (2.0f * g) : g * g;
            break;
        default:
            break;
    }
    // Has to follow the gravity above, since it adds the new vertical speed to y and tests whether
    // the skater is still rising.
    step.targetY = ceilingLimitedY(step.pos);
}

// Under a ceiling, y is held for this step and the speed is scaled by the ceiling factor. A
// falling skater skips the probe, so a ceiling can't hold him up.
float CSkater::ceilingLimitedY(const Vector3& pos) {
    engine::RaycastHit hit;
    if (verticalSpeed > 0.0f && testCollision(pos, kUp, def.ceilingProbe, hit) &&
        hit.gameObject().CompareTag("ceiling")) {
        verticalSpeed = verticalSpeed * timeScale() * def.ceilingSpeedFactor;
        return pos.y;
    }
    return pos.y + verticalSpeed;
}

bool CSkater::aimAirStep(AirStep& step) {
    step.target = engine::Vector3{step.targetX, step.targetY, skaterZ};
    if (SkaterState != SKATER_BOOST) return false;
    const float force = def.boostForceFactor * def.bigOllieForce;
    step.target = step.pos + boostVector * force * step.dt;
    const engine::Vector3 goal = boostTarget ? boostTarget->position() : step.pos;
    const engine::Vector3 toTarget = goal - step.target;
    const engine::Vector3 toPos = goal - step.pos;
    // The boost ends once a step would no longer bring the skater nearer its target, or at once
    // without a target. With the goal at 10, going from 9 to 12 compares 4 with 1, so it is over.
    // That last step isn't taken: returning true ends the handler before the move.
    const bool over = !boostTarget || glm::dot(toTarget, toTarget) >= glm::dot(toPos, toPos);
    if (!over) return false;
    verticalAcceleration = force * def.boostExitLift * boostTargetPostBoostFactor;
    horizontalSpeed = maxSpeed();
    // Below zero, so that the boostAmount check in endAirStep doesn't put the skater straight back
    // into the boost.
    boostAmount = -1.0f;
    boostTarget = nullptr;
    SetState(SKATER_AIR);
    return true;
}

std::array<float, 3> CSkater::airSweepOffsets(float dir) const {
    // Centre first, then behind, then ahead of the travel direction. The order matters because the
    // first ray to settle an outcome ends the sweep.
    return {0.0f, -def.sweepRaySpacing * dir, def.sweepRaySpacing * dir};
}

void CSkater::sweepAirStep(AirStep& step) {
    // These two states move vertically, so the centre ray alone covers their path.
    const bool single = SkaterState == SKATER_VERT || SkaterState == SKATER_WALLDROP;
    const std::array<float, 3> offsets = airSweepOffsets(step.dir);
    const int rays = single ? 1 : 3;
    float distance = 0.0f;
    // Worked out once, before a hit can overwrite step.target, so the rays all run parallel along
    // the planned path.
    const engine::Vector3 along = Heading(step.pos, step.target, distance);
    engine::RaycastHit hit;
    // A hit that settles nothing, such as a low wall or a layer marker, leaves the outcome at None
    // and lets the next ray try.
    for (int i = 0; i < rays && step.outcome == AirStep::Outcome::None; ++i) {
        const engine::Vector3 origin = step.pos + kRight * offsets[static_cast<std::size_t>(i)];
        if (Sweep(*this, origin, along, distance, hit)) sweepHitInAir(step, hit);
    }
    // A wall drop falls straight down and its sweep would miss a wall beside it, hence this short
    // probe sideways. It is skipped when the sweep has already found a landing.
    if (SkaterState == SKATER_WALLDROP && step.outcome == AirStep::Outcome::None &&
        testCollision(step.pos, kRight * step.dir, 0.2f, hit) &&
        getCollisionTypeForHit(hit) == WALL) {
        hitWallInAir(step, hit);
    }
}

void CSkater::sweepHitInAir(AirStep& step, const engine::RaycastHit& hit) {
    switch (getCollisionTypeForHit(hit)) {
        case GROUND:
        case GRIND_COLLISION:
            hitGroundInAir(step, hit);
            break;
        case WALL:
            if (isTallWall(hit, step.dir)) hitWallInAir(step, hit);
            break;
        case VERT:
            // Vert met soon after take-off is ridden: the skater turns to its surface and is
            // placed on it. Later than the window, the same face is treated like a wall.
            if (step.now - airStartTime > def.vertSnapWindow) {
                hitWallInAir(step, hit);
            } else {
                setOrientation(CSkater::surfaceRotation(hit.normal), false);
                step.target =
                    engine::Vector3{hit.point.x - step.dir * def.wallBack, hit.point.y, skaterZ};
                step.outcome = AirStep::Outcome::VertSnap;
            }
            break;
        case LAYER:
            // The first marker found is only remembered; commitAirStep acts on it after the move.
            // The outcome is left alone, so crossing a layer doesn't stop the flight.
            if (!step.layer && hit.gameObject().GetComponent<CTriggerLayerTransition>())
                step.layer = &hit.gameObject();
            break;
        default:
            break;
    }
}

void CSkater::hitGroundInAir(AirStep& step, const engine::RaycastHit& hit) {
    setOrientation(CSkater::surfaceRotation(hit.normal), true);
    groundNormal = hit.normal;
    step.target = engine::Vector3{hit.point.x, hit.point.y, skaterZ};
    // Dropping back onto the ramp turns the skater round to ride away from it. Arriving by
    // transfer keeps the direction and takes the camera out of its vert state instead.
    if (SkaterState == SKATER_VERT) {
        if (PreviousSkaterState == SKATER_TRANSFER) {
            if (cameraManager) cameraManager->SetState(ICameraDirector::CAM_EXITVERT, -1.0f, false);
        } else {
            changeDirection();
        }
        useProp(hit);
    }
    step.outcome = AirStep::Outcome::Landed;
}

bool CSkater::isTallWall(const engine::RaycastHit& hit, float dir) const {
    // Walls lower than wallSlop above the hit are stepped over.
    const engine::Vector3 a = hit.point + kUp * def.wallSlop;
    engine::RaycastHit top;
    // Starts 0.2 in front of the face and reaches 0.1 past it, at the raised height. For a hit at
    // x = 5 moving right, it covers 4.8 to 5.1; finding no wall there means the wall is low.
    return testCollision(a - kRight * dir * 0.2f, kRight * dir, 0.3f, top) &&
           getCollisionTypeForHit(top) == WALL;
}

void CSkater::hitWallInAir(AirStep& step, const engine::RaycastHit& hit) {
    setOrientation(engine::math::kIdentity, false);
    // Stops wallBack short of the face, on the side the skater came from: with 0.3 and a hit at x
    // = 10, that is 9.7 moving right and 10.3 moving left.
    step.target = engine::Vector3{hit.point.x - step.dir * def.wallBack, hit.point.y, skaterZ};
    useProp(hit);
    step.outcome = AirStep::Outcome::Wall;
}

// Apex is the greatest height difference from take-off while not falling. The result is true only
// in the step where gravity turns the speed negative, for example from 0.01 to -0.002, so callers
// report each peak once.
bool CSkater::passApex(const Vector3& pos, float startVerticalSpeed) {
    if (verticalSpeed >= 0.0f) Apex = std::max(Apex, std::fabs(pos.y - airStartHeight));
    return startVerticalSpeed >= 0.0f && verticalSpeed < 0.0f;
}

void CSkater::passAirApex(const AirStep& step) {
    if (!passApex(step.pos, step.startVerticalSpeed)) return;
    fallStartTime = step.now;
    if (game && game->GoalManager) game->GoalManager->OnApex(Apex);
    if (SkaterState == SKATER_VERT) apexTime = step.now;
    if (!soundManager) return;
    // Tested from the highest threshold down, so the heights must be in ascending order for the
    // right voice to play. Just the lowest one is left to chance.
    if (Apex > def.apexVoiceHeights[2]) {
        soundManager->SoundEvent(ISoundPlayer::EMOTE_HIGH03);
    } else if (Apex > def.apexVoiceHeights[1]) {
        soundManager->SoundEvent(ISoundPlayer::EMOTE_HIGH02);
    } else if (Apex > def.apexVoiceHeights[0] && world().random().Value() > 0.5f) {
        soundManager->SoundEvent(ISoundPlayer::EMOTE_HIGH01);
    }
}

void CSkater::moveTo(const Vector3& from, const Vector3& to) {
    // The displacement of this one step, not a speed per second.
    Velocity = engine::Vector3{to.x - from.x, to.y - from.y, 0.0f};
    transform().SetPosition(to);
}

void CSkater::commitAirStep(const AirStep& step) {
    if (game && game->ScoreManager) game->ScoreManager->UpdateDistance(step.target.x);
    moveTo(step.pos, step.target);
    // Comes after the move, so the marker is handled with the skater already at his new position.
    if (step.layer) HitTaggedSurface(*step.layer);
}

// Measures the flight from its recorded start. With report false, as for a snap onto vert, the
// numbers are stored but the goals aren't told of a finished jump.
void CSkater::endJump(float now, float x, bool report) {
    Airtime = now - airStartTime;
    airDistance = std::fabs(x - airStartDistance);
    if (report && game && game->GoalManager) game->GoalManager->OnEndJump(airDistance);
}

void CSkater::endAirStep(const AirStep& step) {
    switch (step.outcome) {
        case AirStep::Outcome::Landed:
            landFromAir(step);
            return;
        case AirStep::Outcome::Wall:
            endJump(step.now, step.target.x, true);
            SetState(SKATER_WALLPLANT);
            return;
        case AirStep::Outcome::VertSnap:
            endJump(step.now, step.target.x, false);
            SetState(SKATER_VERT);
            return;
        case AirStep::Outcome::None:
            break;
    }
    // Letting go of the crouch shortly after leaving the ground still gives an ollie. A wall drop
    // has no time limit here and goes to plain air instead.
    const bool lateWindow =
        ((SkaterState == SKATER_AIR || SkaterState == SKATER_VERT) && step.now < lateJumpCutoff) ||
        SkaterState == SKATER_WALLDROP;
    if (lateWindow && crouchReleased) {
        SetState(SkaterState == SKATER_WALLDROP ? SKATER_AIR : SKATER_OLLIE);
        return;
    }
    if (SkaterState == SKATER_BOOST || SkaterState == SKATER_AIR ||
        SkaterState == SKATER_WALLDROP) {
        PreviewLanding(*this, step.target, step.now);
        // Any boost left over is used from here, which also takes a skater in plain air or a wall
        // drop into the boost state.
        if (boostAmount > 0.0f) SetState(SKATER_BOOST);
    }
}

void CSkater::landFromAir(const AirStep& step) {
    endJump(step.now, step.target.x, true);
    if (SkaterState == SKATER_TRANSFER || SkaterState == SKATER_VERT)
        vertLandDuration = step.now + def.landedProbeWindow;
    if (SkaterState == SKATER_VERT) {
        vertLandTime = step.now;
        // Below zero means no cooldown is running; one already under way is not restarted.
        if (turnAroundCooldownTime < 0.0f) {
            turnAroundCooldownTime = def.vertLandingCooldown;
            if (view) view->TurnedAround(def.vertLandingCooldown);
        }
    }
    // Must stay last, because the checks above need the state the skater was flying in.
    SetState(SKATER_ROLLING);
}

// Three phases in order: fly until landAtFinish sets finishedAir, brake until stopAtFinish sets
// finishedGround, then wait. transitionTime serves twice, first as the end of the braking and then
// as the moment the level finishes.
void CSkater::updateFinish() {
    if (!finishedAir) {
        flyToFinish();
    } else if (!finishedGround) {
        brakeAtFinish();
    } else if (now() > transitionTime) {
        // Once: the level's end hands the run on.
        transitionTime = now() + 999.0f;
        if (game) game->FinishLevel();
    }
}

// A reduced air step built from the same helpers: horizontal speed is constant, gravity pulls from
// the first step, and walls, rails and queued tricks play no part.
void CSkater::flyToFinish() {
    const float dt = world().clock().deltaTime();
    const engine::Vector3 pos = xForm->position();
    const float dir = static_cast<float>(horizontalDirection);
    const float targetX = pos.x + horizontalSpeed * dir;
    const float startVerticalSpeed = verticalSpeed;
    const float g = def.gravity * dt;
    verticalSpeed -= g * g;
    const float targetY = ceilingLimitedY(pos);
    engine::Vector3 target{targetX, targetY, skaterZ};
    runAirRotations();
    const bool landed = sweepForFinishGround(pos, dir, target);
    if (passApex(pos, startVerticalSpeed) && game && game->GoalManager) {
        game->GoalManager->OnApex(Apex);
    }
    moveTo(pos, target);
    if (!landed) {
        PreviewLanding(*this, target, now());
        return;
    }
    landAtFinish(target);
}

// On success target is moved to the contact point; otherwise it keeps the planned position and the
// flight goes on.
bool CSkater::sweepForFinishGround(const Vector3& pos, float dir, Vector3& target) {
    float distance = 0.0f;
    const engine::Vector3 along = Heading(pos, target, distance);
    engine::RaycastHit hit;
    for (const float offset : airSweepOffsets(dir)) {
        // Only ground counts: a rail is no landing here.
        if (!Sweep(*this, pos + kRight * offset, along, distance, hit)) continue;
        if (getCollisionTypeForTag(hit.gameObject()) != GROUND) continue;
        setOrientation(CSkater::surfaceRotation(hit.normal), true);
        groundNormal = hit.normal;
        target = engine::Vector3{hit.point.x, hit.point.y, skaterZ};
        return true;
    }
    return false;
}

void CSkater::landAtFinish(const Vector3& target) {
    const float t = now();
    endJump(t, target.x, true);
    // Scored only: a landing over the line never bails.
    landedSideways();
    landedUpsidedown();
    straightenRig();
    UpdateScaleX();
    VisualizeStance(false);
    finishedAir = true;
    // One second of braking, counted from the landing.
    transitionTime = t + 1.0f;
    brakeForFinish();
    if (skaterActionManager) skaterActionManager->DoAction(CSkaterActionManager::ACTION_LAND);
    // Silences the skating sounds before the power slide starts below; stopping them afterwards
    // would cut that sound off too.
    if (soundManager) soundManager->StopAllSkateAudio();
    if (skaterActionManager)
        skaterActionManager->DoAction(CSkaterActionManager::ACTION_FINISHLINESTART);
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::POWERSLIDE);
}

void CSkater::brakeAtFinish() {
    const float t = now();
    if (t <= transitionTime) {
        const float dt = world().clock().deltaTime();
        // Clamped at zero so that braking can't turn into rolling backwards: 0.02 less 0.05 gives
        // 0.
        horizontalSpeed = std::max(0.0f, horizontalSpeed - finishDeceleration * dt);
        const engine::Vector3 pos = xForm->position();
        const float dir = static_cast<float>(horizontalDirection);
        engine::Vector3 target{pos.x + horizontalSpeed * dir, pos.y, skaterZ};
        followGround(target);
        xForm->SetPosition(target);
        return;
    }
    stopAtFinish(t);
}

void CSkater::stopAtFinish(float t) {
    if (soundManager) {
        // Comes before the two sounds below, which it would otherwise silence.
        soundManager->StopAllSkateAudio();
        soundManager->SoundEvent(ISoundPlayer::EMOTE_WIN);
        soundManager->SoundEvent(ISoundPlayer::BOARDDROP);
    }
    finishedGround = true;
    // The closing animation follows only if the finish slide is still the current action, and then
    // the wait is two seconds; otherwise it is three with no new animation.
    if (skaterActionManager && skaterActionManager->currentSkaterActionEnum ==
                                   CSkaterActionManager::ACTION_FINISHLINESTART) {
        transitionTime = t + 2.0f;
        skaterActionManager->DoAction(CSkaterActionManager::ACTION_FINISHLINEEND);
    } else {
        transitionTime = t + 3.0f;
    }
}

}  // namespace zandrel
