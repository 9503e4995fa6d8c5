#include "world/level/CUseLimitCollision.h"

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"

namespace zandrel {

void CUseLimitCollision::Use() {
    engine::TraceCall(*this, "CUseLimitCollision::Use");
    if (usesLeft <= 0) return;
    if (--usesLeft == 0) gameObject().SetActive(false);
}

}  // namespace zandrel
