#include "skater/CSkater.h"

#include "core/CGame.h"
#include "engine/World.h"

namespace zandrel {

// Minimal landing judgements: every landing is clean.
bool CSkater::landedSideways() { return false; }

bool CSkater::landedUpsidedown() { return false; }

bool CSkater::landedMidTrick() const { return world().clock().time() < airTrickEndTime; }

void CSkater::groundLanding() {}

bool CSkater::wallLanding() { return false; }

bool CSkater::IsFrontside() const {
    // Exact angles: the landing snap leaves the yaw at exactly 0 or 180.
    if (currentYaw != 0.0f && currentYaw != 180.0f) return false;
    const bool regular = Stance == REGULAR;
    const float frontsideYaw = (grindZ < 0.0f) == regular ? 0.0f : 180.0f;
    return currentYaw == frontsideYaw;
}

}  // namespace zandrel
