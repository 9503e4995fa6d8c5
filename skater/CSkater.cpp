#include "skater/CSkater.h"

#include "core/CGame.h"

namespace zandrel {

void CSkater::Initialize(CGame& g) { game = &g; }

void CSkater::PostInitialize() {}

void CSkater::OnBeginRun() {}

void CSkater::OnEndRun() {}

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
