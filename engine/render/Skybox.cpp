/*
 * Makes a new material at each enabling, from three textures or a gradient, and hands it to the
 * camera on the same object or else to the scene's settings. Fields changed later show only after
 * the next enabling.
 */
#include "engine/render/Skybox.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Skybox::OnEnable() {
    RenderSystem* render = world().GetSystem<RenderSystem>();
    material_ = std::make_shared<Material>(gameObject().name());
    // One empty path is enough to choose the gradient.
    if (!side.empty() && !up.empty() && !down.empty()) {
        auto load = [&](const std::string& path) {
            return RenderSystem::TextureFor(world(), path);
        };
        material_->SetTexture("_SideTex", load(side));
        material_->SetTexture("_UpTex", load(up));
        material_->SetTexture("_DownTex", load(down));
        material_->SetFloat("_Blend", 0.0f);
    } else {
        material_->SetColor("_SkyColor", skyColor);
        material_->SetColor("_HorizonColor", horizonColor);
        material_->SetColor("_GroundColor", groundColor);
        material_->SetFloat("_Exponent", exponent);
    }
    if (Camera* camera = GetComponent<Camera>()) {
        // The scene's own sky is left untouched here.
        camera->skybox = material_;
    } else if (render) {
        render->settings().skybox = material_;
    }
}

}  // namespace engine
