/*
 * Stores the game pointer at Initialize; the other life-cycle hooks do nothing here.
 */
#include "presentation/CSkyboxManager.h"

#include "core/CGame.h"

namespace zandrel {

void CSkyboxManager::Initialize(CGame& g) { game = &g; }

void CSkyboxManager::PostInitialize() {}

void CSkyboxManager::OnBeginRun() {}

void CSkyboxManager::OnEndRun() {}

}  // namespace zandrel
