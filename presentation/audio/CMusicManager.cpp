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

void CMusicManager::Play(const std::string& song) {
    engine::TraceCall(*this, "CMusicManager::Play({})", song);
}

void CMusicManager::PauseGameMusic(bool pause) {
    engine::TraceCall(*this, "CMusicManager::PauseGameMusic({})", pause);
}

void CMusicManager::Stop() {
    engine::TraceCall(*this, "CMusicManager::Stop");
}

}  // namespace zandrel
