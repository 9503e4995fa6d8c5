#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A text label standing in the world (a prop's counter, a sign), centred
// on its object and turned to face the camera, in the UI's display face
// with a dark edge so it reads against any ground.
class TextMesh : public Component {
public:
    std::string text;
    Vector4 color{1.0f};
    float characterSize = 0.5f;  // world units per line

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
