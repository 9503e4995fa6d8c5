/*
 * Keeps a pointer to the game from Initialize on; the other run hooks do nothing.
 */
#include "progression/CProgressionManager.h"

#include "core/CGame.h"

namespace zandrel {

void CProgressionManager::Initialize(CGame& g) { game = &g; }

void CProgressionManager::PostInitialize() {}

void CProgressionManager::OnBeginRun() {}

void CProgressionManager::OnEndRun() {}

}  // namespace zandrel
