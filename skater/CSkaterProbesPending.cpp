// Stand-ins for the probe and respawn operations until they arrive with the
// ground skater; removed when that work is merged.
#include "skater/CSkater.h"

#include "world/CTriggerTeleport.h"
#include "world/CTriggerTransfer.h"

namespace zandrel {

void CSkater::OnEnterTeleportTrigger(CTriggerTeleport* trigger) { teleportTrigger = trigger; }
bool CSkater::transferTriggerAvailable() const { return static_cast<bool>(TransferTrigger); }
bool CSkater::inVertTransferWindow() const { return false; }
CSkater::Vector3 CSkater::getGroundNormal() { return groundNormal; }
void CSkater::UpdateScaleX() {}
void CSkater::HitBailTrigger(CTriggerBail* /*bailTrigger*/) { hitBailTrigger = true; }
void CSkater::HandleFailsafeInRagdoll() {}

}  // namespace zandrel
