#include "core/CNewsManager.h"

#include "core/CGame.h"

namespace zandrel {

void CNewsManager::Initialize(CGame& g) { game = &g; }

void CNewsManager::PostInitialize() {}

void CNewsManager::OnBeginRun() {}

void CNewsManager::OnEndRun() {}

}  // namespace zandrel
