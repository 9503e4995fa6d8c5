#include "skater/CSkater.h"

#include "core/CGame.h"

namespace zandrel {

void CSkater::Initialize(CGame& g) { game = &g; }

void CSkater::PostInitialize() {}

void CSkater::OnBeginRun() {}

void CSkater::OnEndRun() {}

}  // namespace zandrel
