#include "economy/CPerksManager.h"

#include "core/CGame.h"
#include "economy/CPerk.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"

namespace zandrel {

CPerksManager::CPerksManager() = default;
CPerksManager::~CPerksManager() = default;

void CPerksManager::Initialize(CGame& g) {
    game = &g;
    data = std::make_unique<DPerks>(g);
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
