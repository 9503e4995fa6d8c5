#include "world/level/CContainer.h"

#include "engine/CallTrace.h"

namespace zandrel {

void CContainer::Load(bool /*unloadUntracked*/, CEndlessPiece* /*endlessPiece*/) {
    engine::TraceCall(*this, "CContainer::Load");
}

void CContainer::Unload() {
    engine::TraceCall(*this, "CContainer::Unload");
}

}  // namespace zandrel
