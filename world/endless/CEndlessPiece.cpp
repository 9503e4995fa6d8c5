#include "world/endless/CEndlessPiece.h"

#include "engine/CallTrace.h"
#include "engine/Transform.h"

namespace zandrel {

void CEndlessPiece::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CEndlessPiece::Initialize");
}

void CEndlessPiece::Unload() {
    engine::TraceCall(*this, "CEndlessPiece::Unload");
}

void CEndlessPiece::AddSpecialPickup(engine::Transform& specialPickupSpot) {
    specialPickupsSpots.emplace_back(&specialPickupSpot);
}

}  // namespace zandrel
