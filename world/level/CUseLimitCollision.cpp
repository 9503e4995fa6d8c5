/*
 * Passes a use on to the linked ramp, and ignores it while none is linked.
 */
#include "world/level/CUseLimitCollision.h"

#include "world/level/CUseLimit.h"

namespace zandrel {

void CUseLimitCollision::Use() {
    if (useLimit) useLimit->Use();
}

}  // namespace zandrel
