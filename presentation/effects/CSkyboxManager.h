#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "world/level/CSkyboxTexture.h"
#include "world/level/ISkybox.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace zandrel {

class CGame;

// The sky of the current area. The game camera shows a private copy of its
// sky material, whose second texture set is swapped for each area and shown
// through the material's blend; the first set keeps the default.
class CSkyboxManager : public engine::Component, public ISkybox {
public:
    using SkyboxTexture = CSkyboxTexture;

    SkyboxTexture defaultSkyboxTexture;  // the set shown at start-up (scene data)
    CGame* game = nullptr;
    std::shared_ptr<engine::Material> currentSkybox;   // the copy the camera shows
    std::shared_ptr<engine::Material> originalSkybox;  // the camera's own, put back at quit
    SkyboxTexture currentSkyboxTexture;                // the first slots' set: the default

    void Initialize(CGame& game);
    // Gives the game camera its private copy of the sky, showing the default set.
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Shows `newTexture` at once; the first slots keep the default set.
    void ChangeSkybox(const SkyboxTexture& newTexture);
    void ResetSkybox();
    void TriggeredChangeSkybox(CTriggerSkybox& trigger) override;

    void OnApplicationQuit() override;

private:
    engine::Camera* gameCamera() const;
};

}  // namespace zandrel
