#pragma once

#include "engine/Component.h"

namespace zandrel {

// A skybox change volume (tag "skybox").
class CTriggerSkybox : public engine::Component {
public:
    int newSkybox = 0;
};

}  // namespace zandrel
