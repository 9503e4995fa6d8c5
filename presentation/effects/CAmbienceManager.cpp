#include "presentation/effects/CAmbienceManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CAmbienceManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CAmbienceManager::Initialize");
}

void CAmbienceManager::PostInitialize() {}

void CAmbienceManager::OnBeginRun() {}

void CAmbienceManager::OnEndRun() {}

void CAmbienceManager::SetProfile(int index) {
    profileIndex = index;
}

void CAmbienceManager::SetLayer(int layer) {
    currentLayer = layer;
    engine::TraceCall(*this, "CAmbienceManager::SetLayer({})", layer);
}

void CAmbienceManager::TogglePostProcessing(bool /*on*/) {}

}  // namespace zandrel
