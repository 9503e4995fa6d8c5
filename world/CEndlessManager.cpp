#include "world/CEndlessManager.h"

#include "core/CGame.h"

namespace zandrel {

void CEndlessManager::Initialize(CGame& g) { game = &g; }

void CEndlessManager::PostInitialize() {}

void CEndlessManager::OnBeginRun() {}

void CEndlessManager::OnEndRun() {}

}  // namespace zandrel
