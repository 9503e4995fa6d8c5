#include "economy/CCasManager.h"

#include "core/CGame.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CCasManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCasManager::Initialize");
}

void CCasManager::PostInitialize() { engine::TraceCall(*this, "CCasManager::PostInitialize"); }

void CCasManager::OnBeginRun() {}

void CCasManager::OnEndRun() {}

void CCasManager::TogglePedestrians(bool on) {
    pedestriansOn = on;
    engine::TraceCall(*this, on ? "CCasManager::TogglePedestrians(true)" : "CCasManager::TogglePedestrians(false)");
}

void CCasManager::RandomizePedestrians() { engine::TraceCall(*this, "CCasManager::RandomizePedestrians"); }

}  // namespace zandrel
