#include "core/CSaveManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CSaveManager::Initialize(CGame& g) {
    game = &g;
    Save = std::make_unique<CSave>();
    DataState = NEW_SAVEFILE;
    engine::TraceCall(*this, "CSaveManager::Initialize");
    g.doInitContinue(true);
}

void CSaveManager::PostInitialize() {}

void CSaveManager::OnBeginRun() {}

void CSaveManager::OnEndRun() {}

void CSaveManager::SaveGame() { engine::TraceCall(*this, "CSaveManager::SaveGame"); }

void CSaveManager::LoginResponse(bool success) {
    engine::TraceCall(*this, success ? "CSaveManager::LoginResponse(true)" : "CSaveManager::LoginResponse(false)");
}

}  // namespace zandrel
