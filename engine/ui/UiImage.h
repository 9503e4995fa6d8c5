#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A sprite or a plain colour; a filled image shows `fillAmount` of itself.
//
// A sprite "UI/<name>" comes from the UI atlas: a nine-slice sprite keeps
// its edges and stretches its middle, any other keeps its shape, fitted and
// centred in the rectangle. Other paths name a texture file.
//
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial 0 top, 1 right, 2 bottom, 3 left, sweeping clockwise unless
// `fillClockwise` is false.
class UiImage : public Component {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    // What a plain-colour image is for; an image that stands for a thing
    // (a coin, a crate, a button) has a sprite instead.
    enum class Plain { None, Fill, Bar, Backdrop };

    std::string sprite;  // resource path, empty for a plain colour
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    Plain plain = Plain::None;
    // Nine-slice edges at this multiple of the sprite's own (a small button's thinner rim).
    float sliceScale = 1.0f;
    // Counts for hit testing (a touch here is a touch on the UI).
    bool raycastTarget = true;
};

}  // namespace engine
