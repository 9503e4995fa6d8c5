#include "skater/CSkater.h"

#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/World.h"

namespace zandrel {

namespace {
constexpr float kSlowTimeScale = 0.2f;
}

void CSkater::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSkater::Initialize");
}

void CSkater::PostInitialize() { engine::TraceCall(*this, "CSkater::PostInitialize"); }

void CSkater::OnBeginRun() { engine::TraceCall(*this, "CSkater::OnBeginRun"); }

void CSkater::OnEndRun() {}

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

void CSkater::toggleSlowTime(bool slow) {
    if (slow == timeSlowed) return;
    timeSlowed = slow;
    world().clock().SetTimeScale(slow ? kSlowTimeScale : 1.0f);
}

bool CSkater::IsFrontside() const {
    // Exact angles: the landing snap leaves the yaw at exactly 0 or 180.
    if (currentYaw != 0.0f && currentYaw != 180.0f) return false;
    const bool regular = Stance == REGULAR;
    const float frontsideYaw = (grindZ < 0.0f) == regular ? 0.0f : 180.0f;
    return currentYaw == frontsideYaw;
}

bool CSkater::IsLipslide() const {
    return (horizontalDirection > 0 && grindZ > 0.0f) || (horizontalDirection < 0 && grindZ < 0.0f);
}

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

void CSkater::OnManualTrigger(int /*compassDir*/) {}

void CSkater::OnFrontFlip() {
    if (IsFlying()) targetFlips.push_back(-360);
}

void CSkater::OnBackFlip() {
    if (IsFlying()) targetFlips.push_back(360);
}

void CSkater::OnFrontRoll() {
    if (IsFlying()) targetRolls.push_back(-360);
}

void CSkater::OnBackRoll() {
    if (IsFlying()) targetRolls.push_back(360);
}

}  // namespace zandrel
