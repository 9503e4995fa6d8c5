#pragma once

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

// A terrain sound volume (tag "sound"): the rolling sound by the side of
// travel, on its layer only.
class CTriggerTerrainSound : public engine::Component {
public:
    ISoundPlayer::eTerrainSound terrainSoundLeft = ISoundPlayer::TERRAIN_NONE;
    ISoundPlayer::eTerrainSound terrainSoundRight = ISoundPlayer::TERRAIN_NONE;
    CEndlessManager::eLayer layer = CEndlessManager::SPACE;

    // The left sound moving left, the right one otherwise.
    ISoundPlayer::eTerrainSound SoundFor(int horizontalDirection) const {
        return horizontalDirection < 0 ? terrainSoundLeft : terrainSoundRight;
    }
};

}  // namespace zandrel
