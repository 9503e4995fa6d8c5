#include "economy/CPerksManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CPerksManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CPerksManager::Initialize");
}

void CPerksManager::PostInitialize() {
    engine::TraceCall(*this, "CPerksManager::PostInitialize");
}

void CPerksManager::OnBeginRun() {
    engine::TraceCall(*this, "CPerksManager::OnBeginRun");
}

void CPerksManager::OnEndRun() {}

}  // namespace zandrel
