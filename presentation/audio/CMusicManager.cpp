#include "presentation/audio/CMusicManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMusicManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CMusicManager::Initialize");
}

void CMusicManager::PostInitialize() {
    engine::TraceCall(*this, "CMusicManager::PostInitialize");
}

void CMusicManager::OnBeginRun() {}

void CMusicManager::OnEndRun() {}

}  // namespace zandrel
