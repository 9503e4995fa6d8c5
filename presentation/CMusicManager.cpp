/*
 * Stores the game pointer at Initialize; the other life-cycle hooks do nothing here.
 */
#include "presentation/CMusicManager.h"

#include "core/CGame.h"

namespace zandrel {

void CMusicManager::Initialize(CGame& g) { game = &g; }

void CMusicManager::PostInitialize() {}

void CMusicManager::OnBeginRun() {}

void CMusicManager::OnEndRun() {}

}  // namespace zandrel
