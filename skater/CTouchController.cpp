#include "skater/CTouchController.h"

#include "core/CGame.h"

namespace zandrel {

void CTouchController::Initialize(CGame& g) { game = &g; }

void CTouchController::PostInitialize() {}

void CTouchController::OnBeginRun() {}

void CTouchController::OnEndRun() {}

}  // namespace zandrel
