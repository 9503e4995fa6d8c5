/*
 * Counts contacts and deactivates the object once Uses reaches UseLimit.
 */
#include "world/CUseLimitCollision.h"

#include "engine/SceneObject.h"

namespace zandrel {

void CUseLimitCollision::Use() {
    ++Uses;
    if (Uses >= UseLimit) gameObject().SetActive(false);
}

}  // namespace zandrel
