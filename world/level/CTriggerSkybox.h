#pragma once

#include "engine/Component.h"
#include "presentation/effects/CSkyboxManager.h"

namespace zandrel {

// A skybox change volume (tag "skybox"): its set is shown at once when entered.
class CTriggerSkybox : public engine::Component {
public:
    CSkyboxManager::SkyboxTexture newSkybox;
};

}  // namespace zandrel
