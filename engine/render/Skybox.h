#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

// A sky made in a template: a gradient (`skyColor`, `horizonColor`,
// `groundColor`, `exponent`) or a box of three textures (`side`, `up`,
// `down`). On a camera's object it is that camera's sky, elsewhere the
// scene's (RenderSettings::skybox). The material is built when enabled.
class Skybox : public Component {
public:
    Vector4 skyColor{0.28f, 0.50f, 0.85f, 1.0f};
    Vector4 horizonColor{0.80f, 0.86f, 0.92f, 1.0f};
    Vector4 groundColor{0.35f, 0.33f, 0.30f, 1.0f};
    float exponent = 1.5f;       // higher keeps the horizon colour nearer the horizon
    std::string side, up, down;  // texture resource paths; all three make a box

    const std::shared_ptr<Material>& material() const { return material_; }
    void OnEnable() override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
