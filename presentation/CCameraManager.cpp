#include "presentation/CCameraManager.h"

#include "core/CGame.h"

namespace zandrel {

void CCameraManager::Initialize(CGame& g) { game = &g; }

void CCameraManager::PostInitialize() {}

void CCameraManager::OnBeginRun() {}

void CCameraManager::OnEndRun() {}

}  // namespace zandrel
