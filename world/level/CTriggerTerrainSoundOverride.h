#pragma once

#include "core/ISoundPlayer.h"
#include "engine/Component.h"

namespace zandrel {

// A terrain override volume (tag "sound"): its rolling loop while the board
// stays inside; leaving ends the override.
class CTriggerTerrainSoundOverride : public engine::Component {
public:
    ISoundPlayer::eTerrainSound terrainSoundOverride = ISoundPlayer::TERRAIN_NONE;
};

}  // namespace zandrel
