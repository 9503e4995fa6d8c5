#include "skater/CTouchController.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CTouchController::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CTouchController::Initialize");
}

void CTouchController::PostInitialize() {}

void CTouchController::OnBeginRun() {}

void CTouchController::OnEndRun() {}

void CTouchController::ClearAll() { engine::TraceCall(*this, "CTouchController::ClearAll"); }

}  // namespace zandrel
