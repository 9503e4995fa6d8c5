// The skater's physics step: the frame of guards, the ground states and the
// closing section. Once per fixed step, in this order:
//   1. guards: not initialised, loading, paused -> nothing; SKATER_MENU -> closing
//      only; SKATER_BAIL -> bail step and closing; then the bail trigger, the
//      failsafe trigger, the teleport trigger, the 20 s fall failsafe and a run
//      gone nowhere, each ending the step;
//   2. touch input poll and the ollie charge bar;
//   3. the state's behaviour (the air states and the finish live with the flight);
//   4. closing: orientation blend, camera follow, lane easing, one-step flags
//      cleared, transfer button and blob shadow, turnaround cooldown.
// Speeds are per step; a ground step casts at most seven rays.
#include "skater/CSkater.h"

#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "core/ICameraDirector.h"
#include "core/ISoundPlayer.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CTouchController.h"
#include "skater/ISkaterView.h"
#include "world/level/CTriggerBail.h"
#include "world/level/CUseLimitCollision.h"

namespace zandrel {

using Action = CSkaterActionManager;
using engine::math::kUp;

// The guards for a bail, failsafe, teleport or stuck run return without postStep. On those steps
// the camera, lane easing and cooldown stand still, and crouchPressed and crouchReleased stay set
// until a later step reaches the closing.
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
    // The bail trigger may be gone by now; without one the bail counts as a crash. The reversed
    // velocity is passed where other bails pass a surface normal.
    if (hitBailTrigger) {
        const CTriggerBail* trigger = game->bail.BailTrigger.get();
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
    if (goesNowhere()) {
        game->Bail(CGame::BAIL_CRASHED, -Velocity);
        return;
    }
    // Outside endless mode the touch poll and the charge bar stop once the run is finished; the
    // state's behaviour below still runs.
    if (game->GameMode() == CGame::MODE_ENDLESS || !game->Finished()) {
        if (CTouchController* touch = input.touch()) touch->CheckInput();
        updateOllieUi();
    }

    // The state is read once here. When a handler changes it, the new state's case first runs in
    // the next step, while postStep already works with the new state.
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
            // A false return from updateAir ends the step at once, skipping the closing.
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

// Returns where this step would take the skater, before walls and ground correct it. The slope
// value is the part of the ground normal that points along the travel: positive downhill, about
// 0.5 on a 30 degree descent, negative uphill. Downhill gains speed up to the maximum, a speed
// under the minimum is raised, and nearly flat ground slows a fast skater. In the remaining cases,
// such as a climb above minimum speed, the speed is kept. Height is left unchanged for the ground
// probe to set.
CSkater::Vector3 CSkater::applyGroundSpeed(const Vector3& pos) {
    const float dir = static_cast<float>(horizontalDirection);
    const float slope = glm::dot(engine::math::kRight * dir, groundNormal);
    const float flat = glm::dot(kUp, groundNormal);
    const float dt = stepSeconds();
    if (slope > 0.1f && horizontalSpeed < maxSpeed()) {
        // updateGround sets hasFollowedContour after this call, so while the flag is still clear
        // the first downhill ground step gains speed by slopeLandInertia instead of the normal
        // acceleration.
        horizontalSpeed += (hasFollowedContour ? def.acceleration : def.slopeLandInertia) * dt;
    } else if (horizontalSpeed < minSpeed()) {
        horizontalSpeed += def.acceleration * dt;
    } else if (flat > 0.999f && horizontalSpeed > minSpeed()) {
        // Settles on the minimum: a rounding step below it would accelerate again.
        horizontalSpeed = std::max(minSpeed(), horizontalSpeed - def.deceleration * dt);
    }
    return {pos.x + horizontalSpeed * dir, pos.y, skaterZ};
}

// Practice and a respawn go straight to rolling. Otherwise the skater is moved along the ground
// with no wall sweep, and nothing in this method ends the run start.
void CSkater::updateRunStart() {
    if (inPractice() || game->RespawnPoint) {
        SetState(SKATER_ROLLING);
        return;
    }
    armCrouchedLanding(0.65f);
    // Repeated on each career step until the animator reports idle.
    if (game->GameMode() == CGame::MODE_CAREER && !animatorIdle() && skaterActionManager) {
        skaterActionManager->DoAction(Action::ACTION_IDLE);
    }

    Vector3 newPos = applyGroundSpeed(transform().position());
    followGround(newPos);
    transform().SetPosition(newPos);
}

void CSkater::followGround(Vector3& target) {
    engine::RaycastHit hit;
    // The start is raised so that ground climbing within the step is still below the ray. The
    // speed is added to the length because ground can fall away with the distance travelled: on a
    // 45 degree descent a step of 0.3 also drops 0.3. A miss, or a surface with another tag,
    // leaves the target's height as it was.
    if (!testCollision(target + Vector3{0.0f, def.groundProbeRaise, 0.0f}, -kUp,
                       horizontalSpeed + def.longGroundProbeReach, hit) ||
        !hit.gameObject().CompareTag("ground"))
        return;
    setOrientation(surfaceRotation(hit.normal), false);
    groundNormal = hit.normal;
    target.y = hit.point.y;
}

// The skater does not move here. Outside practice a crouch pressed while waiting is remembered in
// _crouchOnLand, which groundLanding reads to go on crouched.
void CSkater::updateContinue() {
    if (!inPractice()) armCrouchedLanding(0.65f);
    if (now() > transitionTime) SetState(SKATER_ROLLING);
}

// Runs in three phases that share transitionTime: wait for the first deadline, switch the ragdoll
// on and set a second deadline, then ask the view for the bail screen.
// completedBailSlideAnimResetDelay tells the first phase from the later two, so it has to be false
// when a bail begins.
void CSkater::updateBail() {
    const float t = now();
    const bool freeContinue = inPractice() || runDrinkCost() <= 0.0f;
    if (!completedBailSlideAnimResetDelay) {
        if (t <= transitionTime) return;
        completedBailSlideAnimResetDelay = true;
        const float wait = freeContinue             ? def.freeContinueBailWait
                           : game->bail.BailTrigger ? def.bailTriggerBailWait
                                                    : def.bailWait;
        transitionTime = t + wait;
        if (game->CasManager) game->CasManager->ToggleRagdollSkater(true);
        return;
    }
    // The skater's own transform trails the ragdoll's hips, closing a fifth of the gap per step: a
    // gap of 1.0 becomes 0.8, then 0.64. postStep hands this position to the camera, so the view
    // follows the body smoothly.
    if (t <= transitionTime) {
        const engine::Rigidbody* body =
            game->CasManager ? game->CasManager->RagdollHipsRigidBody.get() : nullptr;
        const engine::Transform* hips = body ? &body->transform() : nullptr;
        if (hips)
            transform().SetPosition(
                engine::math::Lerp(transform().position(), hips->position(), 0.2f));
        return;
    }
    // Pushed far ahead, so the bail screen is asked for once.
    transitionTime = t + 999.0f;
    if (!view) return;
    if (freeContinue) {
        view->BailContinue();
    } else {
        view->Bail();
    }
}

// The order matters: speed gives the target, walls may cut it short, the ground probe sets its
// height, and only then is the skater moved. State changes come last, so that entering a state
// finds the skater at the corrected position.
void CSkater::updateGround() {
    GroundStep step;
    step.pos = transform().position();
    step.newPos = applyGroundSpeed(step.pos);
    sweepForWalls(step);
    // A wall or vert hit has already fixed the target and decides the next state, so the ground is
    // not probed.
    if (!step.wall && !step.vert) probeGround(step);
    if (game->ScoreManager) game->ScoreManager->UpdateDistance(step.newPos.x);
    moveTo(step.pos, step.newPos);
    hasFollowedContour = true;
    changeGroundState(step);
    // On the ground the transfer button means turning around. The state is read again because
    // changeGroundState may just have left the ground.
    if ((SkaterState == SKATER_ROLLING || SkaterState == SKATER_CROUCHED) && transferPressed)
        turnAround();
    // Checked last, so a boost amount above zero replaces whichever state was chosen above.
    if (boostAmount > 0.0f) SetState(SKATER_BOOST);
}

// Six rays along the step, raised 0, 0.1, 0.3, 0.6, 1.0 and 1.5 above the
// skater; the two lowest never see walls.
void CSkater::sweepForWalls(GroundStep& step) {
    const Vector3 travel = step.newPos - step.pos;
    const float dist = glm::length(travel);
    // Standing still leaves no direction to sweep, and the division below would be by zero.
    if (!(dist > 0.0f)) return;
    const Vector3 sweepDir = travel / dist;
    const float dir = static_cast<float>(horizontalDirection);
    Vector3 origin = step.pos;
    engine::RaycastHit hit;
    // The step w is added to a height that is already raised, so the gaps grow: 0, then 0.1, then
    // 0.1 + 0.2 = 0.3, and so on. The bound lies slightly above 0.5 because repeated float
    // additions can round past it and lose the last ray.
    for (float w = 0.0f; w < 0.501f; w += 0.1f) {
        origin.y += w;
        if (!testCollision(origin, sweepDir, dist, hit)) continue;
        const eMovementCollision kind = getCollisionTypeForHit(hit);
        // A low "ground" step is a kerb: the ground probe rolls the board onto it.
        const bool kerb = getCollisionTypeForTag(hit.gameObject()) == GROUND &&
                          origin.y - step.pos.y <= def.groundKerbRise;
        // getCollisionTypeForHit reports a steep "ground" face as WALL, which is why the kerb test
        // looks at the tag alone. A hit that is passed over here leaves the higher rays to decide.
        if (kind == WALL && w > def.wallSlop && !kerb) {
            setOrientation(engine::math::kIdentity, false);
            // The skater stops at the wall's x but keeps the height from before the step.
            step.newPos = {hit.point.x, step.pos.y, skaterZ};
            useProp(hit);
            step.wall = true;
            return;
        }
        // A vert counts at any ray height, the lowest included. The target is set back from the
        // surface against the travel: with a wallBack of 0.5 and a hit at x 12, it is 11.5 going
        // right and 12.5 going left.
        if (kind == VERT) {
            setOrientation(surfaceRotation(hit.normal), false);
            step.newPos = {hit.point.x - def.wallBack * dir, hit.point.y, skaterZ};
            step.vert = true;
            return;
        }
    }
}

// From groundProbeRaise above down to the step's speed below, and further after
// a wall, transfer or vert landing, or on a grind lane.
void CSkater::probeGround(GroundStep& step) {
    // On a lane, plain ground counts only within laneGroundRange of the raised probe start,
    // compared as squares. Otherwise the long reach would pull a grinding skater down to the floor
    // under the rail. The rail itself counts at the full reach.
    const bool onLane = IsGrinding();
    const float reach =
        now() < vertLandDuration || onLane ? def.longGroundProbeReach : def.groundProbeReach;
    const Vector3 origin = step.newPos + Vector3{0.0f, def.groundProbeRaise, 0.0f};
    engine::RaycastHit hit;
    if (!testCollision(origin, -kUp, horizontalSpeed + reach, hit)) return;
    const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
    const bool counts =
        kind == GRIND_COLLISION ||
        (kind == GROUND && (!onLane || glm::dot(hit.point - origin, hit.point - origin) <=
                                           def.laneGroundRange * def.laneGroundRange));
    // The limit is the cosine between the old and the new normal, so a lower value allows a
    // sharper bend: 0.7 would accept about 45 degrees. A sharper break counts as no ground, and
    // the skater leaves it for the air instead of snapping round the edge.
    step.grounded = counts && glm::dot(groundNormal, hit.normal) >= def.maxGroundNormalChange;
    if (!step.grounded) return;
    setOrientation(surfaceRotation(hit.normal), false);
    groundNormal = hit.normal;
    step.newPos.y = hit.point.y;
}

// The branches are in order of priority: wall, vert, lost ground, a new crouch, then a release or
// a running balance. At most one of them acts in a step.
void CSkater::changeGroundState(const GroundStep& step) {
    CSkaterActionManager* actions = skaterActionManager.get();
    const bool balancing = actions && actions->IsBalancing();
    if (step.wall) {
        SetState(SKATER_WALLPUSH);
    } else if (step.vert) {
        SetState(SKATER_VERT);
    } else if (!step.grounded) {
        // A crouch released in the very step that loses the ground still becomes an ollie, not a
        // plain fall.
        SetState(SkaterState == SKATER_CROUCHED && crouchReleased ? SKATER_OLLIE : SKATER_AIR);
    } else if (SkaterState == SKATER_ROLLING && crouchPressed) {
        crouchOnGround();
    } else if (SkaterState == SKATER_CROUCHED || (SkaterState == SKATER_ROLLING && balancing)) {
        // A release jumps out of a balance as well, so the balance and its score advance only on
        // steps without one.
        if (crouchReleased) {
            SetState(SKATER_OLLIE);
        } else if (balancing) {
            updateBalance();
            actions->UpdateActionScore(actions->currentSkaterActionEnum);
        }
    }
}

// On a rail the crouch starts the balance where the finger is; elsewhere it charges an ollie.
void CSkater::crouchOnGround() {
    CSkaterActionManager* actions = skaterActionManager.get();
    if (actions && (actions->IsGrinding() || actions->IsSliding())) {
        const engine::Vector2 touch = input.BalanceFinger();
        if (view) view->PlaceBalanceStart(touch);
        const float width = static_cast<float>(world().device().screenWidth());
        // Stored as a share of the screen width, so it does not depend on resolution: a finger at
        // 540 on a screen 1080 wide gives 0.5. An unknown width gives 0.
        balanceStartPos = width > 0.0f ? touch.x / width : 0.0f;
    } else if (actions) {
        actions->DoAction(Action::ACTION_CROUCH);
    }
    SetState(SKATER_CROUCHED);
}

void CSkater::turnAround() {
    // Consumed before the cooldown check, so a refused press is spent too and does not turn the
    // skater later.
    transferPressed = false;
    if (!(turnAroundCooldownTime < 0.0f)) {
        if (soundManager) soundManager->DoSoundTrigger(ISoundPlayer::TURNAROUNDDENIED);
        return;
    }
    if (soundManager) {
        soundManager->PlayMenuSound(ISoundPlayer::BTN_TURNAROUND);
        soundManager->DoSoundTrigger(ISoundPlayer::TURNAROUNDSKID);
    }
    horizontalSpeed *= def.turnaroundSpeedFactor;
    turnAroundCooldownTime = def.turnaroundCooldown;
    if (view) view->TurnedAround(def.turnaroundCooldown);
    CSkaterActionManager* actions = skaterActionManager.get();
    // During a balance trick no turn action is started, so the trick goes on through the turn.
    if (actions && !actions->IsBalancing()) {
        // The held button is asked for because crouchPressed lasts a single step and would miss a
        // crouch begun earlier.
        const bool crouching = input.Held("Ollie");
        actions->DoAction(crouching ? Action::ACTION_CROUCHTURNAROUND : Action::ACTION_TURNAROUND);
        actions->SetAction(Action::ACTION_IDLE);
    }
    if (game->GoalManager) game->GoalManager->OnTurnaround();
    changeDirection();
}

// A release leaves the wall at once, before any slide or probe. Otherwise the slide sets the
// speed, the probe may move the target onto ground, and the contact it reports decides the state
// after the move.
void CSkater::updateWallPlant() {
    const float t = now();
    if (crouchPressed) {
        _crouchOnLand = true;
        // Dated back by the whole of runBigOllieTime, so a crouch on the wall has its full charge
        // time behind it from the first step.
        crouchTime = t - runBigOllieTime;
    }
    if (crouchReleased) {
        jumpOffWall();
        return;
    }
    slideDownWall(t);
    const Vector3 pos = transform().position();
    Vector3 newPos{pos.x, pos.y + verticalSpeed, skaterZ};
    const WallContact contact = probeWallPlant(pos, newPos);
    moveTo(pos, newPos);
    leaveWallPlant(contact, t);
}

void CSkater::jumpOffWall() {
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::WALLPLANT);
    // The direction is turned before the ollie starts, so that the jump leads away from the wall.
    changeDirection();
    trickFromGround = true;
    if (skaterActionManager) {
        skaterActionManager->DoAction(Action::ACTION_WALLPLANT_OUT);
        skaterActionManager->SetAction(Action::ACTION_OLLIEIDLE);
    }
    SetState(SKATER_OLLIE);
}

// Gentle gravity on the way up and for the first wallPlantSlideTime down.
void CSkater::slideDownWall(float now) {
    const float dt = stepSeconds();
    if (verticalSpeed > 0.0f) {
        const float g = 0.75f * def.gravity * dt;
        verticalSpeed -= g * g;
    } else {
        // The factor is squared with the rest of the term, so going from 0.1 to 0.8 makes the pull
        // 64 times stronger, not 8. Squaring also means the speed drops whatever the sign of
        // gravity.
        const float k = now - wallPlantStartTime <= def.wallPlantSlideTime ? 0.1f : 0.8f;
        const float g = k * def.gravity * dt;
        verticalSpeed -= g * g;
    }
}

// The sweep down (or up) the wall, then the contact probe into it; a landing
// moves `newPos` onto the ground.
CSkater::WallContact CSkater::probeWallPlant(const Vector3& pos, Vector3& newPos) {
    engine::RaycastHit hit;
    // Landing turns the skater at once, without a blend, and keeps the lane's z instead of the
    // hit's.
    const auto land = [&](const engine::RaycastHit& h) {
        setOrientation(surfaceRotation(h.normal), true);
        groundNormal = h.normal;
        newPos = {h.point.x, h.point.y, skaterZ};
        useProp(h);
        return WallContact::Landed;
    };
    const Vector3 move = newPos - pos;
    const float dist = glm::length(move);
    if (dist > 0.0f && testCollision(pos, move / dist, dist, hit) && hit.distance < dist) {
        const eMovementCollision kind = getCollisionTypeForHit(hit);
        if (kind == GROUND || kind == GRIND_COLLISION) return land(hit);
        // Touching a layer does not end the plant; the contact probe below still decides.
        if (kind == LAYER) HitTaggedSurface(hit.gameObject());
    }
    // This probe starts from the position before the step, and travel still points into the wall
    // because the direction is turned only on leaving.
    const Vector3 intoWall = engine::math::kRight * static_cast<float>(horizontalDirection);
    if (!testCollision(pos, intoWall, 0.2f, hit)) return WallContact::None;
    const eMovementCollision kind = getCollisionTypeForHit(hit);
    const Vector3 d = hit.point - pos;
    // The limit 0.04 is the square of the probe length 0.2.
    if ((kind == WALL || kind == VERT) && glm::dot(d, d) <= 0.04f) return WallContact::OnWall;
    if (kind == GROUND) return land(hit);
    return WallContact::None;
}

// Staying on the wall changes nothing. Without contact, a falling skater drops off the wall, and
// one not falling has passed its top edge and is launched into a transfer.
void CSkater::leaveWallPlant(WallContact contact, float now) {
    if (contact == WallContact::OnWall) return;
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::WALLPLANT);
    if (contact == WallContact::Landed) {
        // Holds a point in time, not a length: until then probeGround uses its long reach, so the
        // first steps after landing do not lose the ground.
        vertLandDuration = now + def.landedProbeWindow;
        SetState(SKATER_ROLLING);
        return;
    }
    if (VerticalDirection() == -1) {
        SetState(SKATER_WALLDROP);
        return;
    }
    verticalAcceleration = def.ollieForce;
    // Turns the force into a speed per step: a force of 10 at 0.02 s gives 0.2.
    verticalSpeed = def.ollieForce * stepSeconds();
    horizontalSpeed = minSpeed();
    SetState(SKATER_TRANSFER);
}

// The skater waits against the wall until transitionTime, then turns and resumes the state it came
// from. A crouch here starts charging from zero, unlike one during a wall plant, and its release
// jumps away early.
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
        // A falling skater is put on the lane's z at once, since landing rays cast while still
        // easing across could pass beside a rail.
        skaterZ = grindZ;
    } else {
        const float k = SkaterState == SKATER_RUNSTART ? 0.05f : 0.5f;
        // Moves part of the remaining way per step. At normal time scale, going from z 0 to a lane
        // at 2 gives 1.0 and then 1.5; during the run start only a twentieth is covered.
        skaterZ = position.z + (grindZ - position.z) * timeScale() * k;
    }

    // Cleared after the state's behaviour has read them, so a press counts once. transferPressed
    // is not among them; turnAround clears it itself.
    crouchPressed = false;
    crouchReleased = false;
    hitBailTrigger = false;
    HitFailsafeTrigger = false;

    bool shadow = false;
    // An offer exists only in the vert, boost and air states, so it cannot compete with the ground
    // branch below.
    if (transferOffered()) {
        if (view) view->ToggleTransfer(true, true, false);
    } else if (SkaterState == SKATER_ROLLING || SkaterState == SKATER_CROUCHED) {
        if (view) view->ToggleTransfer(true, false, true);
        const bool realShadows = cameraManager && cameraManager->ShadowsOn();
        const bool onRail = skaterActionManager &&
                            (skaterActionManager->IsSliding() || skaterActionManager->IsGrinding());
        // The blob replaces real shadows and is hidden on rails, where the ground is not directly
        // under the board.
        shadow = !realShadows && !onRail;
    } else if (view) {
        view->ToggleTransfer(false, false, false);
    }
    if (CasModel && CasModel->BlobShadow) {
        engine::SceneObject& blob = CasModel->BlobShadow->gameObject();
        if (blob.activeSelf() != shadow) blob.SetActive(shadow);
    }

    // postStep also runs in the menu and bail states, so the cooldown counts down there as well.
    // The last value given to the view can be slightly below zero.
    if (turnAroundCooldownTime > 0.0f) {
        turnAroundCooldownTime -= world().clock().fixedDeltaTime();
        if (view) view->UpdateTurnAround(turnAroundCooldownTime);
    }
}

}  // namespace zandrel
