/*
 * Switches a popup's scene object off at start and on closing, and reports whether it shows.
 */
#include "economy/CMenuIapDetail.h"

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"

namespace zandrel {

void CMenuIapDetail::Initialize(CGame& g) {
    game = &g;
    gameObject().SetActive(false);
}

bool CMenuIapDetail::Showing() const {
    // False also while a parent object is inactive.
    return gameObject().activeInHierarchy();
}

void CMenuIapDetail::btnHide() {
    engine::TraceCall(*this, "CMenuIapDetail::btnHide");
    gameObject().SetActive(false);
}

}  // namespace zandrel
