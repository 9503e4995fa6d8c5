#include "progression/rewards/CProgressionManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CProgressionManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CProgressionManager::Initialize");
}

void CProgressionManager::PostInitialize() {}

void CProgressionManager::OnBeginRun() {}

void CProgressionManager::OnEndRun() {}

}  // namespace zandrel
