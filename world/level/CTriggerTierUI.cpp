/*
 * Pairs pre-load markers with directions of 1 or more and post-load markers with the rest, 0
 * included.
 */
#include "world/level/CTriggerTierUI.h"

namespace zandrel {

bool CTriggerTierUI::FiresFor(int horizontalDirection) const {
    return (LoadingPhase == PRE_LOAD) == (horizontalDirection >= 1);
}

}  // namespace zandrel
