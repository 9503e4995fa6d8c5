#include "presentation/CSoundManager.h"

#include "core/CGame.h"

namespace zandrel {

void CSoundManager::Initialize(CGame& g) { game = &g; }

void CSoundManager::PostInitialize() {}

void CSoundManager::OnBeginRun() {}

void CSoundManager::OnEndRun() {}

}  // namespace zandrel
