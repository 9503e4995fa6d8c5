#include "world/ambient/CPedestrian.h"

#include "engine/CallTrace.h"

namespace zandrel {

void CPedestrian::React(engine::Component& /*skater*/) {
    if (reacting) return;
    reacting = true;
    engine::TraceCall(*this, "CPedestrian::React");
}

}  // namespace zandrel
