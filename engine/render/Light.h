#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A light. The renderer lights the scene with the brightest enabled
// directional light (the sun), shining along its object's +z.
class Light : public Component {
public:
    enum class Type { Directional, Point };
    enum class Shadows { None, Hard, Soft };

    Type type = Type::Directional;
    Vector4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    Shadows shadows = Shadows::Soft;
    float shadowStrength = 0.8f;  // 1: shadowed surfaces get ambient light only

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
