// The skater's shared probes: what a collider is by its tag, the ground
// normal under the skater, the orientation blend, the mirroring of the model
// for the travel direction and the stance, the direction change, the two
// transfer tests and the failsafes that respawn a lost skater.
#include "skater/CSkater.h"

#include <cmath>

#include "core/CGame.h"
#include "core/ICameraDirector.h"
#include "economy/CCasModel.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "progression/career/CCareerManager.h"
#include "world/level/CUseLimitCollision.h"

namespace zandrel {

// Tags are compared exactly, case included. An unknown tag gives NONE, which the ground probe
// treats as no ground and the wall sweep passes over.
CSkater::eMovementCollision CSkater::getCollisionTypeForTag(
    const engine::SceneObject& object) const {
    const std::string& tag = object.tag();
    if (tag == "ground") return GROUND;
    if (tag == "grindCollision") return GRIND_COLLISION;
    if (tag == "vert") return VERT;
    if (tag == "wall") return WALL;
    if (tag == "layer") return LAYER;
    return NONE;
}

CSkater::eMovementCollision CSkater::getCollisionTypeForHit(const engine::RaycastHit& hit) const {
    const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
    // The normal's y is the cosine of the slope: 1 on flat ground, 0 on an upright face. With a
    // sidewaysGroundRise of 0.5, ground steeper than 60 degrees would count as a wall.
    if (kind == GROUND && std::fabs(hit.normal.y) < def.sidewaysGroundRise) return WALL;
    return kind;
}

// The hit may be read only after a true result. A world without physics reports no hit.
bool CSkater::testCollision(const Vector3& pos, const Vector3& dir, float length,
                            engine::RaycastHit& hit) const {
    const engine::PhysicsSystem* physics = world().GetSystem<engine::PhysicsSystem>();
    if (!physics) return false;
    return physics->Raycast(pos, dir, length, kProbeLayerMask, hit);
}

// The forward axis stays fixed and only the up axis leans with the surface; the travel direction
// is shown by mirroring in UpdateScaleX.
CSkater::Quaternion CSkater::surfaceRotation(const Vector3& normal) {
    return engine::math::LookRotation(engine::math::kForward, normal);
}

void CSkater::useProp(const engine::RaycastHit& hit) {
    if (CUseLimitCollision* prop = hit.gameObject().GetComponent<CUseLimitCollision>()) prop->Use();
}

CSkater::Vector3 CSkater::getGroundNormal() {
    engine::RaycastHit hit;
    // From 0.5 above the skater a ray of 1.0 reaches 0.5 below. When it finds no ground, the
    // result is the reversed velocity, which is not of unit length.
    const Vector3 origin = transform().position() + Vector3{0.0f, 0.5f, 0.0f};
    if (testCollision(origin, -engine::math::kUp, 1.0f, hit)) {
        const eMovementCollision kind = getCollisionTypeForTag(hit.gameObject());
        if (kind == GROUND || kind == GRIND_COLLISION) return hit.normal;
    }
    engine::Log::Info("getGroundNormal() didn't hit ground, returning reverse velocity");
    return -Velocity;
}

void CSkater::setOrientation(const Quaternion& rotation, bool instant) {
    if (instant) {
        atRotation = true;
        transform().SetRotation(rotation);
        return;
    }
    // Restarts the blend from the current rotation. Grounded steps call this each time, so while
    // rolling the skater covers only the first part of a blend per step: with 0.02 s steps and a
    // rotation time of 0.1 s, a fifth of the remaining turn.
    atRotation = false;
    startRotation = transform().rotation();
    endRotation = rotation;
    currentRotationLerpTime = 0.0f;
    switch (SkaterState) {
        case SKATER_BOOST:
        case SKATER_AIR:
        case SKATER_WALLDROP:
            rotationTime = def.airRotationTime;
            break;
        case SKATER_TRANSFER:
            rotationTime = transferRotationTime;
            break;
        default:
            rotationTime = def.groundRotationTime;
            break;
    }
}

void CSkater::updateOrientation() {
    if (atRotation) return;
    currentRotationLerpTime += stepSeconds();
    if (currentRotationLerpTime > rotationTime) {
        atRotation = true;
        transform().SetRotation(endRotation);
        return;
    }
    const float t = rotationTime > 0.0f ? currentRotationLerpTime / rotationTime : 1.0f;
    // Normalised linear blend, taking the short way round.
    Quaternion end = endRotation;
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way.
    if (glm::dot(startRotation, end) < 0.0f) end = -end;
    transform().SetRotation(glm::normalize(glm::lerp(startRotation, end, t)));
}

void CSkater::UpdateScaleX() {
    // The yaw the spin left behind, kept as a number: read back from a
    // rotation, 180 can come out as -180 or 179.99998.
    const bool facingForward = currentYaw == 0.0f;
    const bool facingBack = currentYaw == 180.0f;
    // Going left with yaw 0 or right with yaw 180 mirrors the model. Any other yaw, such as one in
    // the middle of a spin, leaves it unmirrored.
    const bool mirrored =
        (horizontalDirection < 0 && facingForward) || (horizontalDirection >= 1 && facingBack);
    const Vector3 scale{mirrored ? -1.0f : 1.0f, 1.0f, 1.0f};
    if (playerOrientationScale) playerOrientationScale->SetLocalScale(scale);
    if (boardOrientationScale) boardOrientationScale->SetLocalScale(scale);
}

void CSkater::straightenRig() {
    if (yaw) yaw->SetLocalRotation(engine::math::kIdentity);
    if (pitch) pitch->SetLocalRotation(engine::math::kIdentity);
    if (roll) roll->SetLocalRotation(engine::math::kIdentity);
}

void CSkater::VisualizeStance(bool visualize) {
    if (!roll) return;
    roll->SetLocalScale(visualize && Stance != REGULAR ? Vector3{1.0f, 1.0f, -1.0f}
                                                       : engine::math::kOne);
}

// The sign flips first because UpdateScaleX reads it. Leaving a vert, or a state entered from a
// wall drop, switches the camera to its exit state; otherwise the current camera state is set
// again.
void CSkater::changeDirection() {
    horizontalDirection = -horizontalDirection;
    if (cameraManager) {
        const bool exitVert = SkaterState == SKATER_VERT || PreviousSkaterState == SKATER_WALLDROP;
        cameraManager->SetState(
            exitVert ? ICameraDirector::CAM_EXITVERT : cameraManager->CurrentState(), -1.0f, false);
    }
    UpdateScaleX();
}

// Open for the whole rise and for a short time after the apex: with a window of 0.3 s and an apex
// at 10.0, it is open at 10.2 and closed at 10.4.
bool CSkater::inVertTransferWindow() const {
    if (verticalSpeed > 0.0f) return true;
    return now() - apexTime < def.vertDescentTransferWindow;
}

void CSkater::armCrouchedLanding(float chargedShare) {
    if (crouchPressed) {
        _crouchOnLand = true;
        crouchTime = now() - chargedShare * runBigOllieTime;
    }
    if (crouchReleased) _crouchOnLand = false;
}

// Offered until transferedThisAir is set. A vert needs only the time window; boost and air need a
// trigger with a landing on the side of travel.
bool CSkater::transferOffered() const {
    if (transferedThisAir) return false;
    if (SkaterState == SKATER_VERT) return inVertTransferWindow();
    return (SkaterState == SKATER_BOOST || SkaterState == SKATER_AIR) && transferTriggerAvailable();
}

bool CSkater::transferTriggerAvailable() const {
    const CTriggerTransfer* trigger = TransferTrigger.get();
    if (!trigger) return false;
    if (horizontalDirection >= 1)
        return trigger->RightLanding && trigger->RightLandingType != CTriggerTransfer::NONE;
    return trigger->LeftLanding && trigger->LeftLandingType != CTriggerTransfer::NONE;
}

// FixedUpdate returns right after this call without the closing, so the trigger flag is cleared
// here. failsafeRespawn is set before the state change so that entering the state can see it.
void CSkater::handleFailsafe() {
    HitFailsafeTrigger = false;
    if (skaterActionManager) skaterActionManager->DoAction(CSkaterActionManager::ACTION_LAND);
    failsafeRespawn = true;
    // Practice continues at its node: a career start would wait for a run start
    // that never comes.
    SetState(continuePoint() || inPractice() ? SKATER_CONTINUE : SKATER_START);
}

// Only the camera stops; the bail state goes on and still asks for its screen.
void CSkater::HandleFailsafeInRagdoll() {
    if (SkaterState == SKATER_BAIL && cameraManager) cameraManager->FreezeCamera();
}

// Call this once per step: each call that passes the checks feeds one step of time and the current
// x to progressWatch. Practice, training, finished runs and the listed states feed nothing, since
// standing still is normal there.
bool CSkater::goesNowhere() {
    if (!game || inPractice() || game->Finished()) return false;
    if (game->CareerManager && game->CareerManager->InTrainingLevel()) return false;
    switch (SkaterState) {
        case SKATER_MENU:
        case SKATER_START:
        case SKATER_RUNSTART:
        case SKATER_TELEPORT:
        case SKATER_BAIL:
        case SKATER_FINISH:
            return false;
        default:
            break;
    }
    if (!progressWatch.Step(transform().position().x, stepSeconds())) return false;
    engine::Log::Infof("CSkater - no way on for {:.0f} s at x {:.1f}: a bail",
                       progressWatch.stuckSeconds, transform().position().x);
    return true;
}

bool CSkater::checkFallingFailsafeTime() const {
    switch (SkaterState) {
        case SKATER_TRANSFER:
        case SKATER_AIR:
        case SKATER_VERT:
        case SKATER_WALLDROP:
            break;
        default:
            return false;
    }
    // Both conditions are needed, so a skater who is rising is not respawned, however old
    // fallStartTime is.
    return verticalSpeed < 0.0f && now() - fallStartTime > def.fallFailsafeTime;
}

}  // namespace zandrel
