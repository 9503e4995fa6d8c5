#include "skater/CScoreManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CScoreManager::Initialize(CGame& g) { game = &g; }

void CScoreManager::PostInitialize() {}

void CScoreManager::OnBeginRun() { engine::TraceCall(*this, "CScoreManager::OnBeginRun"); }

void CScoreManager::OnEndRun() { engine::TraceCall(*this, "CScoreManager::OnEndRun"); }

}  // namespace zandrel
