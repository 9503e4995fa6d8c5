#include "skater/CSkaterActionManager.h"

#include "core/CGame.h"

namespace zandrel {

void CSkaterActionManager::Initialize(CGame& g) { game = &g; }

void CSkaterActionManager::PostInitialize() {}

void CSkaterActionManager::OnBeginRun() {}

void CSkaterActionManager::OnEndRun() {}

}  // namespace zandrel
