#include "presentation/effects/CSkyboxManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CSkyboxManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSkyboxManager::Initialize");
}

void CSkyboxManager::PostInitialize() {
    engine::TraceCall(*this, "CSkyboxManager::PostInitialize");
}

void CSkyboxManager::OnBeginRun() {}

void CSkyboxManager::OnEndRun() {}

}  // namespace zandrel

namespace zandrel {

void CSkyboxManager::TriggeredChangeSkybox(CTriggerSkybox& /*trigger*/) {
    engine::TraceCall(*this, "CSkyboxManager::TriggeredChangeSkybox");
}

}  // namespace zandrel
