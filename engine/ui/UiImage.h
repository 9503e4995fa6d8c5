#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A sprite or a plain colour; a filled image shows `fillAmount` of itself.
//
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial 0 top, 1 right, 2 bottom, 3 left, sweeping clockwise unless
// `fillClockwise` is false.
class UiImage : public Component {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    std::string sprite;  // resource path, empty for a plain colour
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Counts for hit testing (a touch here is a touch on the UI).
    bool raycastTarget = true;
};

}  // namespace engine
