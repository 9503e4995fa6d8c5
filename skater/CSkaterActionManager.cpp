#include "skater/CSkaterActionManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CSkaterActionManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSkaterActionManager::Initialize");
}

void CSkaterActionManager::PostInitialize() { engine::TraceCall(*this, "CSkaterActionManager::PostInitialize"); }

void CSkaterActionManager::OnBeginRun() {}

void CSkaterActionManager::OnEndRun() {}

}  // namespace zandrel
