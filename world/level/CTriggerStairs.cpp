#include "world/level/CTriggerStairs.h"

#include "engine/CallTrace.h"

namespace zandrel {

// The platform's toggle objects and effects come with the level props.
void CTriggerStairs::EnterStairs(bool turnPlatformOn) {
    if (turnPlatformOn) ++enterCount;
    engine::TraceCall(*this, turnPlatformOn ? "CTriggerStairs::EnterStairs(true)"
                                            : "CTriggerStairs::EnterStairs(false)");
}

}  // namespace zandrel
