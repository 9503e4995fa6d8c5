#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A sprite or a plain colour; a filled image shows `fillAmount` of itself.
class UiImage : public Component {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    std::string sprite;  // resource path, empty for a plain colour
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
};

}  // namespace engine
