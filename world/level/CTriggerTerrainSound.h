#pragma once

#include "engine/Component.h"
#include "presentation/audio/CSoundManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

// A terrain sound volume (tag "sound"): the rolling sound by the side of
// travel, on its layer only.
class CTriggerTerrainSound : public engine::Component {
public:
    CSoundManager::eTerrainSound terrainSoundLeft = CSoundManager::TERRAIN_NONE;
    CSoundManager::eTerrainSound terrainSoundRight = CSoundManager::TERRAIN_NONE;
    CEndlessManager::eLayer layer = CEndlessManager::SPACE;

    // The left sound moving left, the right one otherwise.
    CSoundManager::eTerrainSound SoundFor(int horizontalDirection) const {
        return horizontalDirection < 0 ? terrainSoundLeft : terrainSoundRight;
    }
};

}  // namespace zandrel
