#include "world/level/CTriggerPickup.h"

#include "core/CGame.h"
#include "progression/career/CCareerManager.h"

namespace zandrel {

bool CTriggerPickup::Pickup() {
    CGame* game = CGame::Instance;
    if (!game || game->GameState() != CGame::GAME_PLAY || pickingUp) return false;
    if (game->CareerManager && game->CareerManager->InPractice()) return false;
    pickingUp = true;
    // The picking-up look comes with the pickup's art; hide at once.
    gameObject().SetActive(false);
    return true;
}

}  // namespace zandrel
