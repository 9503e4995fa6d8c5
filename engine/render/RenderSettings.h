#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

// Scene-wide lighting and atmosphere: the three ambient colours (sky above,
// equator, ground below, blended by a surface's facing), fog, and the sky.
struct RenderSettings {
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    Vector4 ambientSkyColor{0.52f, 0.58f, 0.68f, 1.0f};
    Vector4 ambientEquatorColor{0.38f, 0.40f, 0.42f, 1.0f};
    Vector4 ambientGroundColor{0.20f, 0.19f, 0.17f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Vector4 fogColor{0.6f, 0.7f, 0.8f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 50.0f;
    float fogEndDistance = 300.0f;
    // The sky of cameras that have none of their own; none: the cameras' background colour.
    std::shared_ptr<Material> skybox;
};

}  // namespace engine
