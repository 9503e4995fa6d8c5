/*
 * Stores the game pointer at Initialize; the other life-cycle hooks do nothing here.
 */
#include "presentation/CAmbienceManager.h"

#include "core/CGame.h"

namespace zandrel {

void CAmbienceManager::Initialize(CGame& g) { game = &g; }

void CAmbienceManager::PostInitialize() {}

void CAmbienceManager::OnBeginRun() {}

void CAmbienceManager::OnEndRun() {}

}  // namespace zandrel
