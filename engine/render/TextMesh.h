#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A text label standing in the world (a prop's counter), centred on its
// object. The renderer does not draw world text yet: the label keeps its
// text for when it does, and for tests.
class TextMesh : public Component {
public:
    std::string text;
    Vector4 color{1.0f};
    float characterSize = 0.5f;  // world units per line
};

}  // namespace engine
