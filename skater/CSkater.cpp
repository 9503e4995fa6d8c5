#include "skater/CSkater.h"

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/World.h"

namespace zandrel {

CSkater::CSkater() = default;

void CSkater::SetSpeedIndex(int value) { speedIndex = std::clamp(value, 0, 2); }

void CSkater::SetStartSpeedIndex(int value) { startSpeedIndex = std::clamp(value, 0, 2); }

float CSkater::timeScale() const { return world().clock().timeScale(); }

float CSkater::maxSpeed() const {
    const float tier = speedIndex == 2 ? speedMax03 : speedIndex == 1 ? speedMax02 : speedMax01;
    return tier * timeScale();
}

float CSkater::minSpeed() const {
    const float tier = speedIndex == 2 ? speedMin03 : speedIndex == 1 ? speedMin02 : speedMin01;
    return tier * timeScale();
}

float CSkater::vertLaunchForce() const {
    return speedIndex == 2 ? vertInertia : speedIndex == 1 ? vertInertia * 0.8f : vertInertia * 0.6f;
}

bool CSkater::IsGrinding() const { return std::abs(skaterZ) > 0.1f; }

bool CSkater::IsFlying() const {
    switch (SkaterState) {
        case SKATER_BOOST:
        case SKATER_TRANSFER:
        case SKATER_AIR:
        case SKATER_VERT:
        case SKATER_WALLDROP: return true;
        default: return false;
    }
}

void CSkater::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSkater::Initialize");
}

void CSkater::PostInitialize() { engine::TraceCall(*this, "CSkater::PostInitialize"); }

void CSkater::OnBeginRun() {
    runSpinSpeed = spinSpeed;
    runFlipSpeedMultiplier = 1.0f;
    runRollSpeedMultiplier = 1.0f;
    runBigOllieTime = bigOllieTime;
    engine::TraceCall(*this, "CSkater::OnBeginRun");
}

void CSkater::OnEndRun() {}

void CSkater::BuffBigOllieTime(float val) { runBigOllieTime *= val; }

void CSkater::BuffRotationSpeed(float val) {
    runSpinSpeed *= val;
    runFlipSpeedMultiplier *= val;
    runRollSpeedMultiplier *= val;
}

void CSkater::FixedUpdate() {}

void CSkater::SetState(eSkaterState state) {
    // Leaving play for a menu keeps the pair a pause resumes.
    if (state == SKATER_MENU && game && game->GameStatePrevious() == CGame::GAME_PLAY) {
        PrePauseSkaterState = SkaterState;
        PrePausePreviousSkaterState = PreviousSkaterState;
    }
    PreviousSkaterState = SkaterState;
    SkaterState = state;
    engine::TraceCall(*this, "CSkater::SetState(" + std::to_string(state) + ")");
}

void CSkater::RestorePrePauseState() {
    SkaterState = PrePauseSkaterState;
    PreviousSkaterState = PrePausePreviousSkaterState;
    engine::TraceCall(*this, "CSkater::RestorePrePauseState");
}

}  // namespace zandrel
