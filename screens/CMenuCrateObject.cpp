#include "screens/CMenuCrateObject.h"

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"

namespace zandrel {

void CMenuCrateObject::Initialize(CGame& g, int type, Effect enteringFx, Effect idleFx,
                                  Effect openingFx, Effect openFx, Effect takeFx) {
    game = &g;
    crateType = type;
    entering = std::move(enteringFx);
    idle = std::move(idleFx);
    opening = std::move(openingFx);
    open = std::move(openFx);
    take = std::move(takeFx);
    gameObject().SetActive(false);
    engine::TraceCall(*this, "CMenuCrateObject::Initialize({})", type);
}

}  // namespace zandrel
