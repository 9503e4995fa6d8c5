/*
 * Destroys the object only for a strictly higher tier, an equal one keeping it; this needs
 * ePieceTier values that ascend.
 */
#include "world/level/CDeleteIfTierGreaterThan.h"

#include "core/CGame.h"
#include "engine/World.h"

namespace zandrel {

void CDeleteIfTierGreaterThan::Awake() {
    const CGame* game = GameOf(world());
    if (!game || game->GameMode() != CGame::MODE_ENDLESS || !game->EndlessManager) return;
    if (Tier < game->EndlessManager->CurrentTier) world().Destroy(gameObject());
}

}  // namespace zandrel
