/*
 * Counts at most one minute per tick, rearming from now, not from the old deadline.
 */
#include "core/COpenMinutes.h"

#include "engine/Math.h"

namespace zandrel {

bool COpenMinutes::Tick(double now) {
    if (!(now > incrementOpenTime)) return false;
    engine::math::CountUp(openTime);
    Start(now);
    return true;
}

}  // namespace zandrel
