/*
 * Tells whether the board entering or leaving one volume starts or ends a grind, by comparing
 * ContainsSkater across the rail's volumes.
 */
#include "world/level/CTriggerGrind.h"

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "skater/CSkater.h"

namespace zandrel {

bool CTriggerGrind::siblingContainsSkater() const {
    for (const auto& sibling : siblings) {
        if (sibling && sibling->ContainsSkater) return true;
    }
    return false;
}

bool CTriggerGrind::CheckEnterGroup() {
    // Moving along a rail already ground: no new grind.
    if (siblingContainsSkater()) {
        ContainsSkater = true;
        return false;
    }
    const CGame* game = GameOf(world());
    // Refused with ContainsSkater still false, so leaving this volume later returns false and does
    // not end the grind already under way.
    if (game && game->skater && game->skater->IsGrinding()) return false;
    ContainsSkater = true;
    ISoundPlayer* sound = SoundPlayerOf(game);
    // The surface is an offset from GRIND_CONCRETE: METAL (1) plays the next event, so both enums
    // must keep the same order.
    if (sound && grindSurface >= CONCRETE && grindSurface <= RUBBERWIRE) {
        sound->SoundEvent(static_cast<ISoundPlayer::eSoundEvent>(
            static_cast<int>(ISoundPlayer::GRIND_CONCRETE) + static_cast<int>(grindSurface)));
    }
    return true;
}

bool CTriggerGrind::CheckExitGroup() {
    if (!ContainsSkater) return false;
    const bool last = !siblingContainsSkater();
    ContainsSkater = false;
    return last;
}

}  // namespace zandrel
