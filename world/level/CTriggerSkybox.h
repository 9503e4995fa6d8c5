#pragma once

#include "engine/Component.h"
#include "world/level/CSkyboxTexture.h"

namespace zandrel {

// A skybox change volume (tag "skybox"): its set is shown at once when entered.
class CTriggerSkybox : public engine::Component {
public:
    CSkyboxTexture newSkybox;
};

}  // namespace zandrel
