#pragma once

#include "engine/Component.h"

namespace zandrel {

// A terrain sound volume (tag "sound"): the rolling sound by travel direction.
class CTriggerTerrainSound : public engine::Component {
public:
    int layer = 0;
    int terrainSoundLeft = 0;
    int terrainSoundRight = 0;
};

}  // namespace zandrel
