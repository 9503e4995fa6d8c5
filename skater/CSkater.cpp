/*
 * Supplies the skater's set-up, run-scoped tuning and the small queries that its states and
 * physics step build on. Initialize wires the rig, colliders and input and enters the menu state;
 * PostInitialize then picks up the saved stance and the managers held by the game. The speed tier
 * index selects speeds, vert launch force and camera tier. Run values are copied from the tuning
 * at the start of a run, then scaled by buffs, so the tuning itself stays unchanged.
 */
#include "skater/CSkater.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/ICameraDirector.h"
#include "economy/CCasModel.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkaterColliderBoard.h"
#include "skater/CSkaterColliderPickups.h"
#include "skater/ISkaterView.h"

namespace zandrel {

CSkater::CSkater() = default;

void CSkater::SetSpeedIndex(int value) {
    // Out-of-range values are pinned, so 3 becomes 2; unclamped, it would fall through the tier
    // choices below to the slowest tier.
    speedIndex = std::clamp(value, 0, 2);
}

void CSkater::SetStartSpeedIndex(int value) {
    startSpeedIndex = std::clamp(value, 0, 2);
}

float CSkater::timeScale() const {
    return world().clock().timeScale();
}

float CSkater::maxSpeed() const {
    const float tier = speedIndex == 2   ? def.speedMax03
                       : speedIndex == 1 ? def.speedMax02
                                         : def.speedMax01;
    // Speeds are displacements per physics step, so the time scale enters here: a tier value of
    // 0.4 at half time gives 0.2.
    return tier * timeScale();
}

float CSkater::minSpeed() const {
    const float tier = speedIndex == 2   ? def.speedMin03
                       : speedIndex == 1 ? def.speedMin02
                                         : def.speedMin01;
    return tier * timeScale();
}

float CSkater::vertLaunchForce() const {
    // A vertInertia of 10 gives 6, 8 and 10 for tiers 0, 1 and 2; no time scale is applied.
    return speedIndex == 2   ? def.vertInertia
           : speedIndex == 1 ? def.vertInertia * 0.8f
                             : def.vertInertia * 0.6f;
}

bool CSkater::IsGrinding() const {
    // Tests the eased depth rather than grindZ, so the answer lags behind entering or leaving a
    // lane.
    return std::abs(skaterZ) > 0.1f;
}

bool CSkater::IsFlying() const {
    switch (SkaterState) {
        case SKATER_BOOST:
        case SKATER_TRANSFER:
        case SKATER_AIR:
        case SKATER_VERT:
        case SKATER_WALLDROP:
            return true;
        default:
            return false;
    }
}

void CSkater::Initialize(CGame& g) {
    game = &g;
    xForm = &transform();
    CasModel = GetComponent<CCasModel>();
    // The skater's own object is searched first, its children only as a fallback.
    if (!CasModel) CasModel = gameObject().GetComponentInChildren<CCasModel>(true);
    if (CasModel) {
        CasModel->Initialize();
        playerOrientationScale = CasModel->SkaterRoot;
        boardOrientationScale = CasModel->BoardRoot;
    } else {
        // Set-up continues without a model; both orientation scales then keep their previous
        // values.
        engine::Log::Error("CSkater::Initialize(), no CCasModel on the skater");
    }
    if (boardCollider) boardCollider->Initialize(*this);
    if (pickupCollider) pickupCollider->Initialize(*this);
    airTrickQueue.clear();
    if (view) view->BindBalanceWidgets(false);
    input.Bind();
    initialized = true;
    engine::TraceCall(*this, "CSkater::Initialize");
    // Comes last because SetState runs the menu's entry actions, which should find the references
    // above in place.
    SetState(SKATER_MENU);
}

void CSkater::SetHudOrTrainingElements() {
    const bool inTraining = game && game->CareerManager && game->CareerManager->InTrainingLevel();
    if (view) view->BindBalanceWidgets(inTraining);
}

void CSkater::PostInitialize() {
    if (game) {
        if (game->SaveManager && game->SaveManager->Save)
            Stance = static_cast<eStance>(game->SaveManager->Save->Stance);
        skaterActionManager = game->SkaterActionManager;
        cameraManager = CameraDirectorOf(game);
        soundManager = SoundPlayerOf(game);
    }
    engine::TraceCall(*this, "CSkater::PostInitialize");
}

void CSkater::OnBeginRun() {
    // Starts afresh from the tuning, which drops the last run's buffs; buffs must therefore be
    // applied after this call.
    runSpinSpeed = def.spinSpeed;
    runFlipSpeedMultiplier = 1.0f;
    runRollSpeedMultiplier = 1.0f;
    runBigOllieTime = def.bigOllieTime;
    engine::TraceCall(*this, "CSkater::OnBeginRun");
}

void CSkater::OnEndRun() {}

void CSkater::BuffBigOllieTime(float val) {
    // Buffs multiply, so two calls with 1.2 give 1.44 times the tuned time.
    runBigOllieTime *= val;
}

void CSkater::BuffRotationSpeed(float val) {
    runSpinSpeed *= val;
    runFlipSpeedMultiplier *= val;
    runRollSpeedMultiplier *= val;
}

float CSkater::now() const {
    return world().clock().time();
}

float CSkater::stepSeconds() const {
    return world().clock().fixedDeltaTime();
}

int CSkater::cameraTier() const {
    switch (speedIndex) {
        case 1:
            return ICameraDirector::CAM_TIER2;
        case 2:
            return ICameraDirector::CAM_TIER3;
        default:
            return ICameraDirector::CAM_TIER1;
    }
}

bool CSkater::inPractice() const {
    return game && game->CareerManager && game->CareerManager->InPractice();
}

float CSkater::runDrinkCost() const {
    return game && game->InventoryManager
               ? static_cast<float>(game->InventoryManager->RunDrinkCost())
               : 0.0f;
}

// Without a model or animator the answer is false, the same as for a skater that is not idle.
bool CSkater::animatorIdle() const {
    const engine::Animator* animator = CasModel ? CasModel->SkaterAnimator.get() : nullptr;
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Idle");
}

}  // namespace zandrel
