#include "core/CSaveManager.h"

#include "core/CGame.h"

namespace zandrel {

void CSaveManager::Initialize(CGame& g) { game = &g; }

void CSaveManager::PostInitialize() {}

void CSaveManager::OnBeginRun() {}

void CSaveManager::OnEndRun() {}

}  // namespace zandrel
