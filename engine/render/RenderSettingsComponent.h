#pragma once

#include "engine/Component.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// A scene's lighting and fog, written into the renderer's settings when
// enabled (template "RenderSettings"). The sky comes from a Skybox.
class RenderSettingsComponent : public Component {
public:
    RenderSettings settings;

    void OnEnable() override;
};

}  // namespace engine
