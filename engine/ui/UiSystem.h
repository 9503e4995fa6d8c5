#pragma once

#include "engine/Math.h"
#include "engine/WorldSystem.h"

namespace engine {

// The UI canvas service: which controls lie under a screen point.
class UiSystem : public WorldSystem {
public:
    // True when an active, interactable UI control covers the point (pixels, y up).
    bool IsPointerOverControl(const Vector2& screenPx) const;
};

}  // namespace engine
