/*
 * Sets its object's active state once at start from the effects switch, leaving it untouched
 * without a game or effects manager.
 */
#include "presentation/effects/CStaticEffect.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "presentation/effects/CFxManager.h"

namespace zandrel {

void CStaticEffect::Start() {
    const CGame* game = GameOf(world());
    if (!game || !game->FxManager) return;
    gameObject().SetActive(game->FxManager->effectsEnabled);
}

}  // namespace zandrel
