/*
 * Stores the game pointer at Initialize; the other hooks defined here do nothing.
 */
#include "presentation/CFxManager.h"

#include "core/CGame.h"

namespace zandrel {

void CFxManager::Initialize(CGame& g) { game = &g; }

void CFxManager::PostInitialize() {}

void CFxManager::OnBeginRun() {}

void CFxManager::OnEndRun() {}

}  // namespace zandrel
