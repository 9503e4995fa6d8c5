#include "world/level/CCheckpoint.h"

#include "core/CGame.h"
#include "skater/CSkater.h"

namespace zandrel {

void CCheckpoint::HitCheckpoint(bool entering) {
    CGame* game = CGame::Instance;
    if (!game || !game->skater || game->skater->SkaterState == CSkater::SKATER_BAIL) return;
    const int direction = game->skater->HorizontalDirection();
    if (entering) {
        enterDirection = direction;
        return;
    }
    if (direction == enterDirection) game->RespawnPoint = this;
}

}  // namespace zandrel
