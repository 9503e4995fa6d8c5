#include "world/level/CTriggerShatter.h"

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"

namespace zandrel {

// Debris, particles and the interaction score come with the props.
void CTriggerShatter::DoShatter() {
    if (shattered) return;
    shattered = true;
    engine::TraceCall(*this, "CTriggerShatter::DoShatter");
    gameObject().SetActive(false);
}

}  // namespace zandrel
