#include "world/endless/CEndlessPiece.h"

#include "engine/CallTrace.h"

namespace zandrel {

void CEndlessPiece::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CEndlessPiece::Initialize");
}

void CEndlessPiece::Unload() {
    engine::TraceCall(*this, "CEndlessPiece::Unload");
}

}  // namespace zandrel
