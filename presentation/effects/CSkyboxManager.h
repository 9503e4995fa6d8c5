#pragma once

#include <memory>

#include "engine/Component.h"

namespace engine {
class Texture;
}

namespace zandrel {

class CGame;
class CTriggerSkybox;

// The sky of the current area.
class CSkyboxManager : public engine::Component {
public:
    // The three textures of one skybox set.
    class SkyboxTexture {
    public:
        std::shared_ptr<const engine::Texture> side;
        std::shared_ptr<const engine::Texture> up;
        std::shared_ptr<const engine::Texture> down;

        // All three are there.
        bool IsSet() const { return side && up && down; }
    };

    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // --- world markers ---
    void TriggeredChangeSkybox(CTriggerSkybox& trigger);
};

}  // namespace zandrel
