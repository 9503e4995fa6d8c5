/*
 * Matches a marker's phase to the direction: 0 fires POST_LOAD, not PRE_LOAD.
 */
#include "world/level/CTriggerLayerUI.h"

namespace zandrel {

bool CTriggerLayerUI::FiresFor(int verticalDirection) const {
    return (LoadingPhase == PRE_LOAD) == (verticalDirection >= 1);
}

}  // namespace zandrel
