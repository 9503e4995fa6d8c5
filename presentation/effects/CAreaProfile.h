#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/render/Light.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/effects/CSceneLightingProfile.h"
#include "presentation/effects/CSkyboxManager.h"

namespace zandrel {

// The look and background sound of one area (shop, streets, subways, rooftops, clouds).
class CAreaProfile {
public:
    std::string Name;                             // for the reader; the game never reads it
    engine::Ref<engine::Light> DirectionalLight;  // the area's sun
    float ShadowDistanceOverride = -1.0f;         // m; 0 or less: the quality preset's
    CSceneLightingProfile SceneLighting;
    // 0 keeps the ambience playing.
    CSoundManager::eAmbienceSound AmbienceSound = static_cast<CSoundManager::eAmbienceSound>(0);
    CSkyboxManager::SkyboxTexture Skybox;  // shown only when complete
};

}  // namespace zandrel
