#pragma once

#include "engine/Component.h"

namespace zandrel {

// A terrain override volume (tag "sound"): a rolling loop while inside.
class CTriggerTerrainSoundOverride : public engine::Component {
public:
    int terrainSoundOverride = 0;
};

}  // namespace zandrel
