#include "skater/CScoreManager.h"

#include "core/CGame.h"

namespace zandrel {

void CScoreManager::Initialize(CGame& g) { game = &g; }

void CScoreManager::PostInitialize() {}

void CScoreManager::OnBeginRun() {}

void CScoreManager::OnEndRun() {}

}  // namespace zandrel
