#include "presentation/CSoundManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CSoundManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSoundManager::Initialize");
}

void CSoundManager::PostInitialize() { engine::TraceCall(*this, "CSoundManager::PostInitialize"); }

void CSoundManager::OnBeginRun() {}

void CSoundManager::OnEndRun() {}

}  // namespace zandrel

namespace zandrel {

// The clips arrive with the sound set-up; until then events play nothing.
void CSoundManager::SoundEvent(eSoundEvent /*soundEvent*/) {}

}  // namespace zandrel
