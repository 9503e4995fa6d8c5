/*
 * Swaps the sky's textures on a private copy of the sky material, so that the changes are not
 * written to the material it came from. PostInitialize makes the copy and puts it on the game
 * camera; ChangeSkybox, which resets and triggers both go through, writes to it, and
 * OnApplicationQuit gives the camera its own material back. Initialize must run before
 * PostInitialize, since the first change reads the default set it stores.
 */
#include "presentation/effects/CSkyboxManager.h"

#include <fmt/format.h>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "presentation/camera/CCameraManager.h"
#include "world/level/CTriggerSkybox.h"

namespace zandrel {

namespace {

using engine::Log;

}  // namespace

void CSkyboxManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSkyboxManager::Initialize");
    currentSkyboxTexture = defaultSkyboxTexture;
}

// Tries the camera manager's camera, then one under the scene's camera object, then the renderer's
// main camera. May return none, so callers check.
engine::Camera* CSkyboxManager::gameCamera() const {
    if (game && game->CameraManager && game->CameraManager->GameCamera)
        return game->CameraManager->GameCamera.get();
    if (game && game->sceneRoots.CameraObject) {
        if (auto* camera =
                game->sceneRoots.CameraObject->GetComponentInChildren<engine::Camera>(true))
            return camera;
    }
    auto* render = world().GetSystem<engine::RenderSystem>();
    return render ? render->mainCamera() : nullptr;
}

void CSkyboxManager::PostInitialize() {
    engine::TraceCall(*this, "CSkyboxManager::PostInitialize");
    engine::Camera* camera = gameCamera();
    if (!camera) {
        Log::Error("CSkyboxManager::PostInitialize(), no game camera: the sky stays as it is");
        return;
    }
    // May be empty; OnApplicationQuit puts back this same value, so such a camera shows the
    // scene's sky again.
    originalSkybox = camera->skybox;
    // A camera without a sky of its own shows the scene's; the copy starts from that.
    auto* render = world().GetSystem<engine::RenderSystem>();
    const std::shared_ptr<engine::Material> source = originalSkybox ? originalSkybox
                                                     : render       ? render->settings().skybox
                                                                    : nullptr;
    currentSkybox = source ? source->Clone() : std::make_shared<engine::Material>("Skybox");
    camera->skybox = currentSkybox;
    // Both texture slots get the default set here, as Initialize made it the current one.
    ChangeSkybox(defaultSkyboxTexture);
}

void CSkyboxManager::OnBeginRun() {}

void CSkyboxManager::OnEndRun() {}

void CSkyboxManager::ChangeSkybox(const SkyboxTexture& newTexture) {
    if (!currentSkybox) return;  // before PostInitialize there is no copy to change
    currentSkybox->SetFloat("_Blend", 0.0f);
    currentSkyboxTexture.SetTex1(*currentSkybox);
    newTexture.SetTex2(*currentSkybox);
    currentSkybox->SetFloat("_Blend", 1.0f);
}

void CSkyboxManager::ResetSkybox() {
    ChangeSkybox(defaultSkyboxTexture);
}

void CSkyboxManager::TriggeredChangeSkybox(CTriggerSkybox& trigger) {
    engine::TraceCall(*this, "CSkyboxManager::TriggeredChangeSkybox");
    // Half a set would blank the sky: keep the one shown.
    if (!trigger.newSkybox.IsSet()) {
        Log::Errorf("CSkyboxManager::TriggeredChangeSkybox(), incomplete set on {}: {}",
                    trigger.gameObject().name(), trigger.newSkybox.ToString());
        return;
    }
    ChangeSkybox(trigger.newSkybox);
}

void CSkyboxManager::OnApplicationQuit() {
    if (!game) return;
    // Restores only while the camera still holds the copy, so a sky put there by other code since
    // is kept.
    if (engine::Camera* camera = gameCamera(); camera && camera->skybox == currentSkybox)
        camera->skybox = originalSkybox;
}

}  // namespace zandrel
