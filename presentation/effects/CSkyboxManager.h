#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Camera;
class Material;
class Texture;
}  // namespace engine

namespace zandrel {

class CGame;
class CTriggerSkybox;

// The sky of the current area. The game camera shows a private copy of its
// sky material, whose second texture set is swapped for each area and shown
// through the material's blend; the first set keeps the default.
class CSkyboxManager : public engine::Component {
public:
    // The three textures of one skybox set.
    class SkyboxTexture {
    public:
        std::shared_ptr<const engine::Texture> side;
        std::shared_ptr<const engine::Texture> up;
        std::shared_ptr<const engine::Texture> down;

        SkyboxTexture() = default;
        SkyboxTexture(std::shared_ptr<const engine::Texture> side,
                      std::shared_ptr<const engine::Texture> up,
                      std::shared_ptr<const engine::Texture> down);

        // All three are there.
        bool IsSet() const { return side && up && down; }
        // Into "_SideTex", "_UpTex", "_DownTex".
        void SetTex1(engine::Material& material) const;
        // Into "_SideTex_2", "_UpTex_2", "_DownTex_2".
        void SetTex2(engine::Material& material) const;
        void LoadTex1(const engine::Material& material);
        void LoadTex2(const engine::Material& material);
        std::string ToString() const;
    };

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
    // A skybox volume's set; an incomplete one keeps the sky as it is.
    void TriggeredChangeSkybox(CTriggerSkybox& trigger);

    void OnApplicationQuit() override;

private:
    engine::Camera* gameCamera() const;
};

}  // namespace zandrel
