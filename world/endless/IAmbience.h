#pragma once

#include "world/endless/CEndlessManager.h"

namespace zandrel {

// What the rules ask of the area's look and sound when the skater changes
// layer: its sun, shadows, ambient colours, ambience bed and sky. The
// ambience manager implements it.
class IAmbience {
public:
    // STREETS, SUBWAYS, ROOFTOPS and CLOUDS apply their profiles; SPACE and MINES change nothing.
    virtual void SetLayer(CEndlessManager::eLayer layer) = 0;

protected:
    ~IAmbience() = default;
};

}  // namespace zandrel
