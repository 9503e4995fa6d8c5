#pragma once

#include "engine/Component.h"
#include "presentation/audio/CSoundManager.h"

namespace zandrel {

// A terrain override volume (tag "sound"): its rolling loop while the board
// stays inside; leaving ends the override.
class CTriggerTerrainSoundOverride : public engine::Component {
public:
    CSoundManager::eTerrainSound terrainSoundOverride = CSoundManager::TERRAIN_NONE;
};

}  // namespace zandrel
